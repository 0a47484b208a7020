/*
 * Assembles the pause panel, the guidebook and the settings panel as siblings on one canvas and
 * returns their scripts. Most buttons call straight into PauseMenuScript, which is also handed the
 * balance and version texts. An OverlayLock on the pause root watches the other two panels and
 * stills the pause controls while either is open.
 */
#include "content/screens/PauseScreen.hpp"

#include "content/screens/Guidebook.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "content/screens/OverlayLock.hpp"
#include "content/screens/PanelMotion.hpp"
#include "content/screens/SettingsPanel.hpp"
#include "content/screens/WalletHud.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/SceneChanger.hpp"
#include "game/menus/GuidebookMenuScript.hpp"
#include "game/menus/PauseMenuScript.hpp"
#include "game/menus/SettingsScript.hpp"

namespace kav::content {

using namespace theme;
using kv::GameObject;
using kv::ui::RectTransform;

namespace {

constexpr float kWidth = 640, kHeight = 520;
constexpr float kMargin = 44, kGap = 16;
// The inner width is 640 - 2 * 44 = 552 and a half column is (552 - 16) / 2 = 268. The right
// column therefore starts at 44 + 268 + 16 = 328 and ends at 596, which leaves the same margin of
// 44.
constexpr float kInner = kWidth - 2 * kMargin;
constexpr float kHalf = (kInner - kGap) / 2;

// From the panel's upper left corner: x right, y down.
Slot At(float x, float y, float w, float h) { return {{0, 1}, {x, -y}, {w, h}}; }

}  // namespace

PauseScreen BuildPauseScreen(GameObject* canvas, const PauseSetup& setup) {
    GameObject* root = GameObject::Create("PauseMenu", canvas, false);
    root->AddComponent<RectTransform>()->Stretch();
    auto* pause = root->AddComponent<PauseMenuScript>();
    root->AddComponent<SceneChanger>()->sceneName = setup.mainMenuScene;

    GameObject* backdrop = GameObject::Create("Backdrop", root);
    backdrop->AddComponent<RectTransform>()->Stretch({-400, -400}, {-400, -400});
    backdrop->AddComponent<kv::ui::Image>()->color = UiColors().backdrop;

    GameObject* panel = Panel(root, "Panel", {{0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}});
    // This group is for the lock below, which switches its interactable flag. FadeMotion gives the
    // root a group of its own, so fading and locking don't share one.
    auto* controls = panel->AddComponent<kv::ui::CanvasGroup>();
    Say(TitleBar(panel, ""), {"Paused", "Jeda dulu"});

    // The four balances, two by two, each with its coin.
    Say(Label(panel, "WalletLabel", "", At(kMargin, 80, kInner, 28), TextRole::Small), {"Your wallet", "Dompetmu"});
    pause->moneyText = WalletChip(panel, Balance::Money, At(kMargin, 112, kHalf, 48));
    pause->specialPointText = WalletChip(panel, Balance::Special, At(kMargin + kHalf + kGap, 112, kHalf, 48));
    pause->goldText = WalletChip(panel, Balance::Gold, At(kMargin, 172, kHalf, 48));
    pause->wpText = WalletChip(panel, Balance::Wp, At(kMargin + kHalf + kGap, 172, kHalf, 48));

    Say(PrimaryButton(panel, "Resume", "", At(kMargin, 248, kInner, 64)), {"Resume", "Lanjut main"})
        ->onClick.Add(pause, &PauseMenuScript::Resume);
    Say(SecondaryButton(panel, "Save", "", At(kMargin, 328, kHalf, 56)), {"Save", "Simpan"})
        ->onClick.Add(pause, &PauseMenuScript::Save);
    Say(SecondaryButton(panel, "Settings", "", At(kMargin + kHalf + kGap, 328, kHalf, 56)), {"Settings", "Pengaturan"})
        ->onClick.Add(pause, &PauseMenuScript::OpenSettings);
    // Kept in a variable because its handler needs the guidebook, which is built further down.
    kv::ui::Button* guide = SecondaryButton(panel, "Guidebook", "", At(kMargin, 398, kHalf, 56));
    Say(guide, {"Guidebook", "Buku panduan"});
    Say(SecondaryButton(panel, "MainMenu", "", At(kMargin + kHalf + kGap, 398, kHalf, 56)), {"Main menu", "Menu utama"})
        ->onClick.Add(pause, &PauseMenuScript::GoToMainMenu);
    pause->versionText = Label(panel, "Version", "", At(kMargin, kHeight - 46, kInner, 28), TextRole::Small,
                               kv::ui::TextAnchor::MiddleRight);
    pause->anims = {FadeMotion(root), PopMotion(panel)};

    PauseScreen screen;
    screen.pause = pause;
    // The guidebook and then the settings are created after the pause root, so as later children
    // of the canvas they lie over it.
    screen.guidebook = BuildGuidebook(canvas);
    // The handler holds a Ref and checks it on each click, so a guidebook that is gone makes the
    // click do nothing.
    guide->onClick.Add(pause, [book = kv::Ref<GuidebookMenuScript>(screen.guidebook)] {
        if (GuidebookMenuScript* b = book.get()) b->OpenMenu();
    });
    screen.settings = BuildSettingsPanel(canvas, setup.link);

    auto* lock = root->AddComponent<OverlayLock>();
    // The lock covers the panel's controls only, and it sits on the pause root, so it runs while
    // the pause menu is active.
    lock->screen = controls;
    lock->overlays = {kv::Ref<GameObject>(&screen.settings->gameObject()),
                      kv::Ref<GameObject>(&screen.guidebook->gameObject())};
    return screen;
}

}  // namespace kav::content
