// Frame costs on the software rasteriser at 1280 x 720, against the floor: one clear and one
// full-screen textured quad. `--shots=DIR` first writes pictures of the bench street.
#include "StreetScene.hpp"
#include "content/Content.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/render/RenderSystem.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <string>

using namespace kv;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Rig {
    std::unique_ptr<HeadlessGl> gl;
    Runtime rt{11};
    RenderSystem* renderer = nullptr;
    bool Start() {
        std::string error;
        gl = HeadlessGl::Create(kWidth, kHeight, &error);
        if (gl) {
            renderer = &rt.Service<RenderSystem>();
            if (renderer->Initialize(&error)) return true;
        }
        fmt::print(stderr, "no renderer: {}\n", error);
        return false;
    }
};

void Floor(benchmark::State& state) {
    Rig rig;
    if (!rig.Start()) return state.SkipWithError("no GLES 3.0");
    for (auto _ : state) {
        rig.renderer->RenderFloor(kWidth, kHeight);
        rig.gl->Finish();
    }
}

void Frame(benchmark::State& state, QualityLevel quality, float night) {
    Rig rig;
    if (!rig.Start()) return state.SkipWithError("no GLES 3.0");
    bench::StreetScene scene = bench::BuildStreet(rig.rt);
    bench::SetTimeOfDay(rig.rt, night);
    rig.rt.Service<RenderSettings>().quality = quality;
    float t = 0;
    for (auto _ : state) {
        bench::AnimateStreet(rig.rt, t += 1.0f / 60.0f);
        rig.renderer->Render(kWidth, kHeight);
        rig.gl->Finish();
    }
    const auto& s = rig.renderer->stats();
    state.counters["scene_tris"] = scene.triangles;
    state.counters["objects"] = scene.objects;
    state.counters["drawn_tris"] = s.triangles;
    state.counters["draws"] = s.drawCalls;
    state.counters["culled"] = s.culled;
    state.counters["shadow_redraws"] = rig.renderer->shadowRedraws();
}

// The game's own street, seen from where the most of it is in view: the pavement near its east end,
// looking west.
void GameFrame(benchmark::State& state, QualityLevel quality, float night) {
    Rig rig;
    if (!rig.Start()) return state.SkipWithError("no GLES 3.0");
    if (!kav::content::RegisterContent(rig.rt)) return state.SkipWithError("the content did not load");
    rig.rt.LoadScene("street");
    if (GameObject* player = rig.rt.Find("Player")) {
        const kav::content::Spot& view = kav::content::StreetSpot("StreetEast");
        player->transform().SetPositionAndRotation(view.position + Vector3{-4, 0.2f, 3}, math::Euler(0, view.yaw, 0));
    }
    kav::content::SetNight(night);
    rig.rt.Service<RenderSettings>().quality = quality;
    for (auto _ : state) {
        rig.rt.Frame(1.0f / 60.0f);
        rig.renderer->Render(kWidth, kHeight);
        rig.gl->Finish();
    }
    const auto& s = rig.renderer->stats();
    state.counters["drawn_tris"] = s.triangles;
    state.counters["draws"] = s.drawCalls;
    state.counters["culled"] = s.culled;
    state.counters["shadow_redraws"] = rig.renderer->shadowRedraws();
}

void FrameLow(benchmark::State& s) { GameFrame(s, QualityLevel::Low, 0); }
void FrameHigh(benchmark::State& s) { GameFrame(s, QualityLevel::High, 0); }
void FrameLowNight(benchmark::State& s) { GameFrame(s, QualityLevel::Low, 1); }
// A busier street than the game has yet, for the room the finished town needs.
void HeavyStreetLow(benchmark::State& s) { Frame(s, QualityLevel::Low, 0); }
void HeavyStreetHigh(benchmark::State& s) { Frame(s, QualityLevel::High, 0); }

BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(FrameLow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FrameHigh)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FrameLowNight)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HeavyStreetLow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HeavyStreetHigh)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int WriteShots(const std::string& dir) {
    Rig rig;
    if (!rig.Start()) return 1;
    bench::BuildStreet(rig.rt);
    for (QualityLevel q : {QualityLevel::Low, QualityLevel::High})
        for (float night : {0.0f, 1.0f}) {
            bench::SetTimeOfDay(rig.rt, night);
            rig.rt.Service<RenderSettings>().quality = q;
            bench::AnimateStreet(rig.rt, 3);
            rig.renderer->Render(kWidth, kHeight);
            const std::string path = fmt::format("{}/street-{}-{}.png", dir, q == QualityLevel::High ? "high" : "low",
                                                 night > 0 ? "night" : "day");
            if (!rig.renderer->ReadPixels(kWidth, kHeight).WritePng(path)) return 1;
            fmt::print("wrote {}\n", path);
        }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--shots=", 8) == 0) return WriteShots(argv[i] + 8);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
