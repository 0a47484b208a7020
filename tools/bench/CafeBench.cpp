// The game's own cafe with a returning player's save: twenty seats with customers at play and 500
// or 2,000 placed items (Step/0: the cafe bare). Step/N is one frame of rules and physics without
// drawing, told in floors; LoadCafe is the time from the scene change to a cafe whose items are
// all back.
#include "Floor.hpp"
#include "Saves.hpp"
#include "content/Content.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>

#include <unistd.h>

using namespace kv;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSeats = 20;

// The game as it runs: a renderer on a headless context, the machine's clocks (the load's budget
// reads the monotonic one) and a save folder of the bench's own.
struct CafeRig {
    std::unique_ptr<HeadlessGl> gl;
    Runtime rt{13};
    RenderSystem* renderer = nullptr;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("kv-cafe-bench-{}", ::getpid());

    std::string Start(int items) {
        std::string error;
        gl = HeadlessGl::Create(kWidth, kHeight, &error);
        if (!gl) return "no GLES 3.0: " + error;
        renderer = &rt.Service<RenderSystem>();
        if (!renderer->Initialize(&error)) return "no renderer: " + error;
        InstallSystemClocks(rt);
        const kav::PlayerSaveData record = playtest::PrepareCafeRecord({.seats = kSeats, .items = items, .everyKind = true});
        rt.MakeCurrent();
        rt.Service<kav::SaveSystem>().Configure(folder);
        if (!kav::content::RegisterContent(rt)) return "the content did not load";
        // The returning player's file, which the save manager reads when it starts.
        rt.Service<kav::SaveSystem>().Save(kav::SaveLoadDataManager::PLAYER_FILE_NAME, record);
        placed = static_cast<int>(record.KaveloObjects.size());
        return "";
    }
    ~CafeRig() {
        rt.Service<kav::SaveSystem>().WaitForPendingWrites(kav::SaveSystem::kWaitMs);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The scene change, then frames (drawn, as the black screen is) until the items are back.
    bool EnterCafe() {
        rt.LoadScene("street");
        for (int i = 0; i < 600; ++i) {
            rt.Frame(kFrame);
            renderer->Render(kWidth, kHeight);
            gl->Finish();
            if (kav::GameManager::HasInstance() && kav::GameManager::Instance()->IsFinishLoading) return true;
        }
        return false;
    }

    int BusySeats() const {
        int busy = 0;
        if (const kav::GameManager* gm = kav::GameManager::Instance())
            for (const auto& seat : gm->computers) busy += seat && seat->State() == kav::PCState::InUse;
        return busy;
    }
    // Customers come by themselves; the operator accepts every bill until the seats are all in use.
    void FillSeats(float limitSeconds) {
        for (float t = 0; t < limitSeconds && BusySeats() < kSeats; t += kFrame) {
            rt.Frame(kFrame);
            if (const kav::GameManager* gm = kav::GameManager::Instance())
                for (const auto& seat : gm->computers)
                    if (seat && seat->State() == kav::PCState::WaitBilling) seat->AcceptBilling();
        }
    }

    int placed = 0;
};

void Step(benchmark::State& state) {
    CafeRig rig;
    if (std::string error = rig.Start(static_cast<int>(state.range(0))); !error.empty())
        return state.SkipWithError(error.c_str());
    if (!rig.EnterCafe()) return state.SkipWithError("the cafe never finished loading");
    rig.FillSeats(120);
    const double floor = bench::FloorSeconds(*rig.renderer, *rig.gl, kWidth, kHeight);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) rig.rt.Frame(kFrame);
    const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                         static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["floors"] = frame / floor;
    const kav::GameManager* gm = kav::GameManager::Instance();
    state.counters["items"] = gm && gm->KaveloItemParent ? gm->KaveloItemParent->childCount() : 0;
    state.counters["seats"] = gm ? static_cast<double>(gm->computers.size()) : 0;
    state.counters["busy_seats"] = rig.BusySeats();
}

void LoadCafe(benchmark::State& state) {
    CafeRig rig;
    if (std::string error = rig.Start(500); !error.empty()) return state.SkipWithError(error.c_str());
    for (auto _ : state)
        if (!rig.EnterCafe()) return state.SkipWithError("the cafe never finished loading");
    state.counters["items"] = rig.placed;
}

BENCHMARK(Step)->Arg(0)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LoadCafe)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
