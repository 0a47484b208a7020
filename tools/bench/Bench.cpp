// Frame costs on the software rasteriser at 1280 x 720, against the floor: one clear and one
// full-screen textured quad. `--shots=DIR` writes pictures of the bench street instead,
// `--street-shots=DIR` of the game street's view, `--cafe-shots=DIR` of the full cafe's, `--census` lists where its
// triangles go and `--views[=DIR]` what other views of the street send.
#include "CafeRig.hpp"
#include "FrameMeasure.hpp"
#include "StreetScene.hpp"
#include "content/Content.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/UiBatch.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/store/GraphicsQualityUtil.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <unistd.h>

using namespace kv;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// A renderer on a headless context, and a save folder of its own: the game street's cafe saves.
struct Rig {
    std::unique_ptr<HeadlessGl> gl;
    Runtime rt{11};
    RenderSystem* renderer = nullptr;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("kv-bench-{}", ::getpid());
    Rig() {
        rt.MakeCurrent();
        rt.Service<kav::SaveSystem>().Configure(folder);
    }
    ~Rig() {
        rt.Service<kav::SaveSystem>().WaitForPendingWrites(kav::SaveSystem::kWaitMs);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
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
    state.counters["room_culled"] = s.roomCulled;
    state.counters["shadow_redraws"] = rig.renderer->shadowRedraws();
}

// Where a frame of the street is seen from: a spot, a step off it, and the way the eye looks.
struct StreetView {
    const char* spot;
    Vector3 offset;
    float yaw;
};
// The pavement near the street's east end, looking west: where the most of it was once in view.
const StreetView kBenchView{"StreetEast", {-4, 0.2f, 3}, -90};
// The heaviest of the views `--views` measures: the recycle yard's gate, looking east along the street.
const StreetView kYardGateView{"RecycleYardGate", {0, 0.2f, 0}, 300};

// The game's own street once its save has loaded, seen from a view. A player who chose the
// quality level keeps it.
bool EnterStreet(Rig& rig, QualityLevel quality, float night, const StreetView& view = kBenchView) {
    if (!kav::content::RegisterContent(rig.rt)) return false;
    rig.rt.Service<StoredSettings>().SetInt(kav::GraphicsQualityUtil::KEY_SUDAH_MEMILIH, 1);
    rig.rt.LoadScene("street");
    for (int i = 0; i < 600 && !(kav::GameManager::HasInstance() && kav::GameManager::Instance()->IsFinishLoading);
         ++i) {
        rig.rt.Frame(1.0f / 60.0f);
        rig.rt.Service<DrawQueue>().Clear();  // not drawn: the first frame draws one frame's canvases, not all of them
    }
    if (GameObject* player = rig.rt.Find("Player"))
        player->transform().SetPositionAndRotation(kav::content::StreetSpot(view.spot).position + view.offset,
                                                   math::Euler(0, view.yaw, 0));
    kav::content::SetTimeOfDay(night > 0 ? kav::content::kLateEvening : kav::content::kNoon);
    rig.rt.Service<RenderSettings>().quality = quality;
    return true;
}

void GameFrame(benchmark::State& state, QualityLevel quality, float night, const StreetView& view = kBenchView) {
    Rig rig;
    if (!rig.Start()) return state.SkipWithError("no GLES 3.0");
    if (!EnterStreet(rig, quality, night, view)) return state.SkipWithError("the content did not load");
    bench::MeasureFrames(state, rig.rt, *rig.renderer, *rig.gl);
}

// The first frame drawn once the street has loaded: every mesh and texture goes up, and the sun's
// shadow is drawn for the first time; what the warm-up did not compile during the load is compiled
// here. `before` runs once the street is in: frames at another quality, for a change in the
// settings. next_frame_ms is the frame after, which the first should come near.
void FirstFrame(benchmark::State& state, QualityLevel quality, const std::function<void(Rig&)>& before = {}) {
    bench::FrameTime first, next;
    int warmed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Rig rig;
            if (!rig.Start()) return state.SkipWithError("no GLES 3.0");
            if (!EnterStreet(rig, quality, 0)) return state.SkipWithError("the content did not load");
            if (before) before(rig);
            rig.rt.Service<RenderSettings>().quality = quality;
            warmed = rig.renderer->warmedStates();
            const bench::FrameTime a = bench::FirstFrameMs(rig.rt, *rig.renderer, *rig.gl);
            const bench::FrameTime b = bench::FirstFrameMs(rig.rt, *rig.renderer, *rig.gl);
            first = {first.wallMs + a.wallMs, first.mainCpuMs + a.mainCpuMs};
            next = {next.wallMs + b.wallMs, next.mainCpuMs + b.mainCpuMs};
        }
        state.ResumeTiming();
    }
    bench::ReportFirstFrames(state, first, next);
    state.counters["warmed_states"] = warmed;
}

void FirstFrameHigh(benchmark::State& s) { FirstFrame(s, QualityLevel::High); }
void FirstFrameLow(benchmark::State& s) { FirstFrame(s, QualityLevel::Low); }
// Played a while on Low, then High is chosen in the settings.
void FirstFrameAfterHigh(benchmark::State& s) {
    FirstFrame(s, QualityLevel::High, [](Rig& rig) {
        rig.rt.Service<RenderSettings>().quality = QualityLevel::Low;
        for (int i = 0; i < 10; ++i) bench::FirstFrameMs(rig.rt, *rig.renderer, *rig.gl);
    });
}

void FrameLow(benchmark::State& s) { GameFrame(s, QualityLevel::Low, 0); }
void FrameHigh(benchmark::State& s) { GameFrame(s, QualityLevel::High, 0); }
void FrameLowNight(benchmark::State& s) { GameFrame(s, QualityLevel::Low, 1); }
void FrameLowYardGate(benchmark::State& s) { GameFrame(s, QualityLevel::Low, 0, kYardGateView); }
// A busier street than the game has yet, for the room the finished town needs.
void HeavyStreetLow(benchmark::State& s) { Frame(s, QualityLevel::Low, 0); }
void HeavyStreetHigh(benchmark::State& s) { Frame(s, QualityLevel::High, 0); }

BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(FrameLow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FrameHigh)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FrameLowNight)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FrameLowYardGate)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HeavyStreetLow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HeavyStreetHigh)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FirstFrameHigh)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstFrameLow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstFrameAfterHigh)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// The game street's benchmark view at both qualities, by day and by night.
int WriteStreetShots(const std::string& dir) {
    for (QualityLevel q : {QualityLevel::Low, QualityLevel::High})
        for (float night : {0.0f, 1.0f}) {
            Rig rig;
            if (!rig.Start() || !EnterStreet(rig, q, night)) return 1;
            for (int i = 0; i < 3; ++i) {
                rig.rt.Frame(1.0f / 60.0f);
                rig.renderer->Render(kWidth, kHeight);
            }
            const std::string path = fmt::format("{}/game-street-{}-{}.png", dir,
                                                 q == QualityLevel::High ? "high" : "low", night > 0 ? "night" : "day");
            if (!rig.renderer->ReadPixels(kWidth, kHeight).WritePng(path)) return 1;
            fmt::print("wrote {}\n", path);
        }
    return 0;
}

// What the street's heaviest views send, at Low by day: each spot seen all round from the eye,
// for the bench's view to stay the heaviest, and what leaving out the hidden changes of them (it
// should be nothing). With a folder, a picture of each heaviest view.
int WriteViews(const std::string& dir) {
    Rig rig;
    if (!rig.Start() || !EnterStreet(rig, QualityLevel::Low, 0)) return 1;
    GameObject* player = rig.rt.Find("Player");
    if (!player) return 1;
    auto& settings = rig.rt.Service<RenderSettings>();
    int changed = 0;  // pixels that differ when nothing is left out, over every view
    auto measure = [&](Vector3 at, float yaw) {
        player->transform().SetPositionAndRotation(at, math::Euler(0, yaw, 0));
        for (int i = 0; i < 2; ++i) {
            rig.rt.Frame(1.0f / 60.0f);
            rig.renderer->Render(kWidth, kHeight);
        }
        const RenderSystem::Stats s = rig.renderer->stats();
        const Image picture = rig.renderer->ReadPixels(kWidth, kHeight);
        // Both again without the canvases, which a frame hands over for one drawing.
        rig.renderer->Render(kWidth, kHeight);
        const Image culled = rig.renderer->ReadPixels(kWidth, kHeight);
        settings.cullByRooms = settings.cullBehindWalls = settings.cullTurnedAway = false;
        rig.renderer->Render(kWidth, kHeight);
        const Image whole = rig.renderer->ReadPixels(kWidth, kHeight);
        settings.cullByRooms = settings.cullBehindWalls = settings.cullTurnedAway = true;
        for (std::size_t i = 0; i < whole.rgba.size(); i += 4)
            changed += !std::equal(whole.rgba.begin() + long(i), whole.rgba.begin() + long(i) + 3,
                                   culled.rgba.begin() + long(i));
        return std::pair(s, picture);
    };
    const RenderSystem::Stats s =
        measure(kav::content::StreetSpot(kBenchView.spot).position + kBenchView.offset, kBenchView.yaw).first;
    fmt::print("{:>8} tris {:>4} draws  the bench's view\n", s.triangles, s.drawCalls);
    for (const char* name :
         {"StreetEast", "StreetWest", "CafeDoor", "HouseholdStalls", "MeatballCart", "BusStopAcross",
          "TechnicianCorner", "Square", "PolicePostDoor", "LaneEast", "LaneWest", "RecycleYardGate", "RecycleYard"}) {
        const kav::content::Spot& spot = kav::content::StreetSpot(name);
        RenderSystem::Stats most;
        Image mostPicture;
        float mostYaw = 0;
        for (float yaw = 0; yaw < 360; yaw += 30) {
            auto [v, picture] = measure(spot.position + Vector3{0, 0.2f, 0}, yaw);
            if (v.triangles > most.triangles) most = v, mostYaw = yaw, mostPicture = std::move(picture);
        }
        fmt::print("{:>8} tris {:>4} draws  {} looking {:.0f}\n", most.triangles, most.drawCalls, name, mostYaw);
        if (!dir.empty() && !mostPicture.WritePng(fmt::format("{}/view-{}.png", dir, name))) return 1;
    }
    fmt::print("{} pixels in all differ when nothing hidden is left out\n", changed);
    return 0;
}

// Where the game street's triangles go: mesh renderers grouped by object name, heaviest first.
int WriteCensus() {
    Rig rig;  // no drawing: only its runtime and its save folder
    Runtime& rt = rig.rt;
    if (!kav::content::RegisterContent(rt)) return 1;
    rt.LoadScene("street");
    struct Group {
        int objects = 0;
        std::size_t triangles = 0;
        int isStatic = 0;
    };
    std::map<std::string, Group> groups;
    std::size_t total = 0;
    for (GameObject* root : rt.RootObjects(rt.activeScene())) {
        std::vector<MeshRenderer*> renderers;
        root->GetComponentsInChildren<MeshRenderer>(renderers, true);
        for (MeshRenderer* r : renderers) {
            const MeshFilter* f = r->filter();
            if (!f || !f->mesh) continue;
            // A part is known by its owner: "Mesh" of a cart is the cart.
            const GameObject* owner = r->gameObject().parentObject();
            std::string name = r->gameObject().name();
            if (owner) name = owner->name() + "/" + name;
            Group& g = groups[name];
            ++g.objects;
            g.triangles += f->mesh->triangleCount();
            g.isStatic += r->isStatic ? 1 : 0;
            total += f->mesh->triangleCount();
        }
    }
    std::vector<std::pair<std::string, Group>> sorted(groups.begin(), groups.end());
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second.triangles > b.second.triangles; });
    fmt::print("{:>8} triangles in all\n", total);
    for (const auto& [name, g] : sorted)
        fmt::print("{:>8} {:>4} objects {:>4} static  {}\n", g.triangles, g.objects, g.isStatic, name);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--shots=", 8) == 0)
            return WriteShots(argv[i] + 8);
        else if (std::strncmp(argv[i], "--street-shots=", 15) == 0)
            return WriteStreetShots(argv[i] + 15);
        else if (std::strncmp(argv[i], "--cafe-shots=", 13) == 0)
            return bench::WriteCafeShots(argv[i] + 13);
        else if (std::strcmp(argv[i], "--census") == 0)
            return WriteCensus();
        else if (std::strcmp(argv[i], "--views") == 0)
            return WriteViews("");
        else if (std::strncmp(argv[i], "--views=", 8) == 0)
            return WriteViews(argv[i] + 8);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
