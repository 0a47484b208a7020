#include "content/cafe/CafeScene.hpp"

#include "content/places/MainMenuScene.hpp"
#include "content/screens/PauseScreen.hpp"
#include "content/screens/Theme.hpp"
#include "content/screens/WalletHud.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/menus/GuidebookMenuScript.hpp"
#include "game/menus/PauseMenuScript.hpp"
#include "game/menus/SettingsScript.hpp"

namespace kav::content {

namespace {

// Draw orders of the cafe's screens: the HUD under everything, the pause screen over the desk's
// prompts and under the fader, the loader and the pop-ups.
constexpr int kHudSortOrder = 100;
constexpr int kPauseSortOrder = 800;

// A screen canvas that wakes with the scene.
kv::GameObject* SceneCanvas(kv::GameObject* root, const std::string& name, int sortingOrder) {
    kv::GameObject* go = kv::GameObject::Create(name, root, false);
    go->AddComponent<kv::ui::RectTransform>();
    go->AddComponent<kv::ui::Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<theme::FitReference>();
    go->SetActive(true);
    return go;
}

// The first object of that name anywhere below root, depth first.
kv::GameObject* FindBelow(kv::Transform& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        kv::Transform* child = root.GetChild(i);
        if (child->gameObject().name() == name) return &child->gameObject();
        if (kv::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void AddGameManager(CafeScene& scene) {
    kv::GameObject* managers = scene.managers;
    auto* gm = managers->AddComponent<GameManager>();
    scene.gameManager = gm;
    gm->mobileBalancingManager = managers->AddComponent<MobileBalancingManager>();
    gm->dayNightManager = scene.root->GetComponent<DayNightManager>();
    gm->UnlockWallKavelo = FindBelow(scene.root->transform(), "UnlockWallKavelo");
    gm->UnlockLampu = FindBelow(scene.root->transform(), "UnlockLampu");

    if (!scene.hud) scene.hud = SceneCanvas(scene.root, "HUD", kHudSortOrder);
    BuildWalletHud(scene.hud);

    kv::GameObject* pauseCanvas = SceneCanvas(scene.root, "PauseScreen", kPauseSortOrder);
    const PauseScreen pause = BuildPauseScreen(pauseCanvas, {kMainMenuScene, scene.data.channelLink});
    gm->pauseMenu = pause.pause;
    gm->settingsMenu = pause.settings;
    gm->guidebookMenu = pause.guidebook;
}

}  // namespace kav::content
