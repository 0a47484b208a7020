// The developer's panel of the cafe, only in developer mode: F1 frees the pointer and shows the
// cheat buttons, F1 again puts them away.
#include "content/cafe/CafeScene.hpp"
#include "content/cafe/DevPanelKey.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Props.hpp"
#include "content/places/BuildDemoScene.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/platform/Application.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/cafe/CheatController.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/SceneChanger.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kav::content {

namespace {

// One row of the panel: the caption in both languages and what a click does. The member function
// pointers in the table convert to this std::function because it takes the CheatController as its
// first argument, so a cheat with no parameters needs no lambda.
struct Cheat {
    LanguageTexts label;
    std::function<void(CheatController&)> press;
};

std::vector<Cheat> Cheats() {
    using C = CheatController;
    // The order here is the order on screen, filled left to right and then down. A new row needs
    // no other edit, since the panel's height and the button places are worked out from the list's
    // size.
    return {
        {{"Claim all staff quests", "Klaim semua quest staf"}, &C::ClaimmAllNPC},
        {{"Shaman 2 quests +1", "Quest dukun 2 +1"}, &C::CheatShaman2},
        {{"Chapter 1 quests +1", "Quest bab 1 +1"}, &C::CheatQuest},
        {{"Claim chapter 1", "Klaim bab 1"}, &C::CheatAllQuestClear},
        {{"Chapter 2 quests +1", "Quest bab 2 +1"}, &C::CheatQuest2},
        {{"Claim chapter 2", "Klaim bab 2"}, &C::CheatAllQuest2Clear},
        {{"Chapter 3 quests +1", "Quest bab 3 +1"}, &C::CheatQuest3},
        {{"Claim chapter 3", "Klaim bab 3"}, &C::CheatAllQuest3Clear},
        {{"Chapter 4 quests +1", "Quest bab 4 +1"}, &C::CheatQuest4},
        {{"Claim chapter 4", "Klaim bab 4"}, &C::CheatAllQuest4Clear},
        {{"Customer quests +25", "Quest pelanggan +25"}, &C::CheatQuestCustomer},
        {{"Teleport quests +25", "Quest teleport +25"}, &C::CheatQuestTeleport},
        {{"Clock +1 hour", "Jam +1"}, &C::CheatTime},
        {{"Money, Sp, Gold, Wp", "Uang, Sp, Gold, Wp"}, &C::CheatMoney},
    };
}

constexpr float kColumn = 290, kRow = 46, kTop = 70;

}  // namespace

void AddDevTools(CafeScene& scene) {
    // Outside developer mode nothing is built at all, neither the buttons nor the key component at
    // the end.
    if (!kv::RT().Service<kv::Application>().developerMode()) return;
    kv::ui::Canvas* canvas = theme::MakeScreenCanvas("CheatPanel", 30);
    GameObject* root = &canvas->gameObject();
    root->SetActive(false);
    root->transform().SetParent(&scene.root->transform(), false);
    auto* cheats = root->AddComponent<CheatController>();

    const std::vector<Cheat> list = Cheats();
    // Two extra buttons plus one to round an odd count up: 14 cheats give (14 + 3) / 2 = 8 rows
    // for 16 buttons, and a height of 70 + 46 * 8 + 16 = 454.
    const int rows = int(list.size() + 3) / 2;  // the table's cheats, the power cut and the demo
    const float height = kTop + kRow * float(rows) + 16;
    GameObject* panel = theme::Panel(root, "CheatButtons", {{0, 0.5f}, {16, 0}, {2 * kColumn + 30, height}});
    panel->SetActive(false);
    cheats->cheatButtons = panel;
    Say(theme::TitleBar(panel, "", 56), {"Developer  (F1 closes)", "Pengembang  (F1 menutup)"});
    // Slots hang from the panel's top left corner, so y goes negative downwards. Slot 5 is the
    // right column of the third row: x = 15 + 290 = 305, y = -(70 + 46 * 2) = -162.
    auto place = [&](int i) {
        const float x = 15 + kColumn * float(i % 2), y = -(kTop + kRow * float(i / 2));
        return theme::Slot{{0, 1}, {x, y}, {kColumn - 10, kRow - 8}};
    };
    int i = 0;
    for (const Cheat& c : list) {
        kv::ui::Button* b = theme::SecondaryButton(panel, "Cheat" + std::to_string(i), "", place(i));
        Say(b, c.label);
        // The callable is copied into the handler because the list is a local that is gone when a
        // button is clicked.
        b->onClick.Add(cheats, [cheats, press = c.press] { press(*cheats); });
        ++i;
    }
    // Beside the table's cheats: a power cut on demand, for the fuse box.
    kv::ui::Button* cut = theme::PrimaryButton(panel, "CheatPowerCut", "", place(i));
    Say(cut, {"Cut the power", "Matikan listrik"});
    cut->onClick.Add(cheats, [] {
        if (GameManager* gm = GameManager::Instance()) gm->SetIsMatiLampu(true);
    });
    // And the way into the building demo, the cafe saved first.
    auto* changer = root->AddComponent<SceneChanger>();
    changer->sceneName = kBuildDemoScene;
    kv::ui::Button* demo = theme::PrimaryButton(panel, "BuildingDemo", "", place(i + 1));
    Say(demo, {"Building demo", "Demo bangunan"});
    demo->onClick.Add(cheats, [changer = kv::Ref<SceneChanger>(changer)] {
        // Saving has to come before the scene change, which leaves this cafe behind.
        if (GameManager* gm = GameManager::Instance()) gm->SaveAll();
        if (changer) changer->ChangeScene();
    });

    auto* key = scene.managers->AddComponent<DevPanelKey>();
    key->panel = root;
    // Read once, here: the game manager must already be in the scene with its PlayerScript set, or
    // the key starts without a player.
    if (scene.gameManager) key->player = scene.gameManager->PlayerScript;
}

}  // namespace kav::content
