// Kavelori: reads the command line, prepares the player's folder and settings, opens the window
// and plays until the player quits.
#include "AppOptions.hpp"
#include "GameLoop.hpp"
#include "content/Content.hpp"
#include "content/places/MainMenuScene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Fonts.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/store/SorvaniAdsManager.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

namespace {

// Gives exit code 1 for start-up failures, apart from the 2 that a command-line mistake returns.
int Fail(const std::string& line) {
    std::fprintf(stderr, "kavelori: %s\n", line.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    kv::AppOptions options;
    // The test is for a present value, not a non-zero one, so the 0 from --help also ends the
    // program here.
    if (auto code = kv::ParseAppOptions(argc, argv, options)) return *code;

    std::filesystem::path data =
        options.dataDir.empty() ? kv::DefaultDataFolder() : std::filesystem::path(options.dataDir);
    std::string error;
    if (!kv::PrepareDataFolder(data, &error)) return Fail(error);

    // Joins two 32-bit draws into one 64-bit seed. The first is widened before the shift, because
    // shifting a 32-bit value by 32 bits is undefined. The draws happen even when a seed was
    // given, as value_or evaluates its argument first.
    std::uint64_t seed = options.seed.value_or((std::uint64_t{std::random_device{}()} << 32) | std::random_device{}());
    std::unique_ptr<kv::Window> window;  // outlives the Runtime, whose renderer frees GL objects
    kv::Runtime rt(seed);
    kv::InstallSystemClocks(rt);
    auto& app = rt.Service<kv::Application>();
    app.SetPaths(data, options.cloudDir);
    app.SetDeveloperMode(options.dev);
    rt.Service<kv::StoredSettings>().Open(data / "settings.json");
    rt.Service<kav::SaveSystem>().Configure(data);
    rt.Service<kv::Input>().SetTouchMode(options.touch);

    kv::WindowOptions wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.fullscreen = options.fullscreen;
    wo.touch = options.touch;
    // Filled in only now, but declared before rt: locals are destroyed in reverse order, so the
    // window goes last.
    window = kv::Window::Open(wo, &error);
    if (!window) return Fail(error);
    // Needs the GL context of the window opened above, so the two steps cannot change places.
    if (!rt.Service<kv::RenderSystem>().Initialize(&error)) return Fail("no GLES 3.0: " + error);
    rt.Service<kv::SystemInfo>().graphicsDeviceName = window->glRenderer();
    if (std::string e; !rt.Service<kv::ui::Fonts>().LoadAll(&e)) return Fail(e);
    if (!kav::content::RegisterContent(rt)) return Fail("the game's data is broken: see the errors above");
    // Must follow RegisterContent, which adds the save manager's template with the new player's
    // record in it.
    kav::SaveLoadDataManager::Instance();  // the save is loaded before the first scene's first frame
    kav::SorvaniAdsManager::Instance();    // ads load while the player is still in the menu
    rt.LoadScene(kav::content::kMainMenuScene);
    kv::Log::Info("Kavelori {} on {}, seed {}, data in {}", app.version(), window->glRenderer(), seed, data.string());

    kv::RunGame(rt, *window);
    // Reached only when the loop ends normally; the failed starts above return without writing the
    // settings.
    rt.Service<kv::StoredSettings>().Save();
    return 0;
}
