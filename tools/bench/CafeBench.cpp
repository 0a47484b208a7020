// The game's own cafe with a returning player's save: twenty seats with customers at play and 500
// or 2,000 placed items (Step/0: the cafe bare). Step/N is one frame of rules and physics without
// drawing, told in floors; FrameLowCafe a whole drawn frame of the busiest view inside, on Low
// (FrameLowCafeAllDrawn the same with nothing hidden by walls);
// FirstFrameCafe the first frame on High once it has loaded; LoadCafe is the time from the scene
// change to a cafe whose items are all back.
#include "CafeRig.hpp"
#include "Floor.hpp"
#include "FrameMeasure.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

using namespace kv;
using kv::bench::CafeRig;

namespace {

constexpr int kWidth = CafeRig::kWidth, kHeight = CafeRig::kHeight;
constexpr float kFrame = CafeRig::kFrame;

void Step(benchmark::State& state) {
    CafeRig rig;
    if (std::string error = rig.Start(static_cast<int>(state.range(0))); !error.empty())
        return state.SkipWithError(error.c_str());
    if (!rig.EnterCafe()) return state.SkipWithError("the cafe never finished loading");
    rig.FillSeats(120);
    const double floor = bench::FloorSeconds(*rig.renderer, *rig.gl, kWidth, kHeight);
    // The seats in play at the quietest frame: the bench holds all of them throughout.
    int busyMin = rig.BusySeats();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        rig.FrameUndrawn();
        busyMin = std::min(busyMin, rig.BusySeats());
    }
    const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                         static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["floors"] = frame / floor;
    const kav::GameManager* gm = kav::GameManager::Instance();
    state.counters["items"] = gm && gm->KaveloItemParent ? gm->KaveloItemParent->childCount() : 0;
    state.counters["seats"] = gm ? static_cast<double>(gm->computers.size()) : 0;
    state.counters["busy_seats"] = rig.BusySeats();
    state.counters["busy_seats_min"] = busyMin;
}

// `drawHidden` draws what the walls hide too, to show what hiding it saves.
void CafeFrame(benchmark::State& state, bool drawHidden) {
    CafeRig rig;
    if (std::string error = rig.Start(500); !error.empty()) return state.SkipWithError(error.c_str());
    if (!rig.EnterCafe()) return state.SkipWithError("the cafe never finished loading");
    rig.FillSeats(120);
    rig.StandInside();
    rig.rt.Service<RenderSettings>().quality = QualityLevel::Low;
    rig.rt.Service<RenderSettings>().cullByRooms = !drawHidden;
    bench::MeasureFrames(state, rig.rt, *rig.renderer, *rig.gl);
    state.counters["items"] = rig.placed;
}

void FrameLowCafe(benchmark::State& state) { CafeFrame(state, false); }
void FrameLowCafeAllDrawn(benchmark::State& state) { CafeFrame(state, true); }

// The first frame on High once the full cafe is back, from FrameLowCafe's corner, and the next.
void FirstFrameCafe(benchmark::State& state) {
    bench::FrameTime first, next;
    for (auto _ : state) {
        state.PauseTiming();
        {
            CafeRig rig;
            if (std::string error = rig.Start(500); !error.empty()) return state.SkipWithError(error.c_str());
            if (!rig.EnterCafe()) return state.SkipWithError("the cafe never finished loading");
            rig.StandInside();
            rig.rt.Service<RenderSettings>().quality = QualityLevel::High;
            const bench::FrameTime a = bench::FirstFrameMs(rig.rt, *rig.renderer, *rig.gl);
            const bench::FrameTime b = bench::FirstFrameMs(rig.rt, *rig.renderer, *rig.gl);
            first = {first.wallMs + a.wallMs, first.mainCpuMs + a.mainCpuMs};
            next = {next.wallMs + b.wallMs, next.mainCpuMs + b.mainCpuMs};
            state.counters["warmed_states"] = rig.renderer->warmedStates();
        }
        state.ResumeTiming();
    }
    bench::ReportFirstFrames(state, first, next);
}

void LoadCafe(benchmark::State& state) {
    CafeRig rig;
    if (std::string error = rig.Start(500); !error.empty()) return state.SkipWithError(error.c_str());
    for (auto _ : state)
        if (!rig.EnterCafe()) return state.SkipWithError("the cafe never finished loading");
    state.counters["items"] = rig.placed;
}

// The same 50 s of play at every run, so that two builds time the same frames.
BENCHMARK(Step)->Arg(0)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK(FrameLowCafe)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FrameLowCafeAllDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FirstFrameCafe)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadCafe)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

namespace kv::bench {

int WriteCafeShots(const std::string& dir) {
    CafeRig rig;
    if (std::string error = rig.Start(500); !error.empty()) {
        fmt::print(stderr, "{}\n", error);
        return 1;
    }
    if (!rig.EnterCafe()) return 1;
    rig.FillSeats(120);
    rig.StandInside();
    for (QualityLevel q : {QualityLevel::Low, QualityLevel::High})
        for (bool night : {false, true}) {
            kav::content::SetTimeOfDay(night ? kav::content::kLateEvening : kav::content::kNoon);
            rig.rt.Service<RenderSettings>().quality = q;
            for (int i = 0; i < 3; ++i) {
                rig.rt.Frame(kFrame);
                rig.renderer->Render(kWidth, kHeight);
            }
            const std::string path = fmt::format("{}/cafe-{}-{}.png", dir, q == QualityLevel::High ? "high" : "low",
                                                 night ? "night" : "day");
            if (!rig.renderer->ReadPixels(kWidth, kHeight).WritePng(path)) return 1;
            fmt::print("wrote {}\n", path);
        }
    return 0;
}

}  // namespace kv::bench
