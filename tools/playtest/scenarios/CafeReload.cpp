// A returning player's cafe: a prepared save with seats, decorations and a hotbar. Entering the
// cafe brings every placed item back where it was saved and the hotbar slot for slot; quitting
// writes the same cafe back.
#include "Menus.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "content/Content.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <fmt/format.h>

namespace kv::playtest {

namespace {

using kav::KaveloObjectData;

constexpr float kSettled = 0.05f;  // metres an item may settle onto what it stands on

std::string IdOf(const GameObject& go) {
    const auto* p = go.GetComponent<kav::PickablesScript>();
    return p && p->itemToPlace ? p->itemToPlace->assetName : "";
}

// The cafe's placed items against a record's, in order: the same ids, each where it was.
void CompareItems(const std::string& step, const Transform& parent, const std::vector<KaveloObjectData>& saved) {
    if (static_cast<std::size_t>(parent.childCount()) != saved.size())
        throw Playtest::Failed{step, fmt::format("{} placed items, {} saved", parent.childCount(), saved.size())};
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const Transform& item = *parent.GetChild(static_cast<int>(i));
        const float off = math::Distance(item.position(), saved[i].ObjectPos);
        if (IdOf(item.gameObject()) != saved[i].ObjectID || off > kSettled)
            throw Playtest::Failed{step, fmt::format("item {} is a '{}' {:.2f} m from the saved '{}'", i,
                                                     IdOf(item.gameObject()), off, saved[i].ObjectID)};
    }
}

void CompareHotbar(const std::string& step, const kav::InventoryScript& inventory,
                   const std::vector<std::optional<KaveloObjectData>>& saved) {
    for (int i = 0; i < kav::InventoryScript::kSlotCount; ++i) {
        const GameObject* held = inventory.handItems[static_cast<std::size_t>(i)].get();
        const std::size_t slot = static_cast<std::size_t>(i);
        const std::string want = slot < saved.size() && saved[slot] ? saved[slot]->ObjectID : "";
        const std::string have = held ? IdOf(*held) : "";
        if (have != want)
            throw Playtest::Failed{step, fmt::format("hotbar slot {} holds '{}', not '{}'", i + 1, have, want)};
    }
}

}  // namespace

void PlayCafeReload(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    WritePreparedSave(rt, {.seats = 2, .items = 40, .hotbar = {"Mouse", "", "Keyboard"}});
    auto* manager = kav::SaveLoadDataManager::Instance();
    OpenMainMenu(t);
    t.Step("the save is ready", 2, [&] { return manager->Done(); });
    const kav::PlayerSaveData saved = manager->playerSaveData();
    std::printf("  a cafe of %zu placed items\n", saved.KaveloObjects.size());
    if (saved.KaveloObjects.size() < 12) throw Playtest::Failed{"the prepared save", "it holds too few items"};
    const bool english = manager->GetLanguage() == kav::Language::English;
    t.Play(0.5f);
    if (rt.Find("MainMenu/SaveNotice/Panel")) ClickButton(t, english ? "Got it" : "Oke, paham");
    PlayFromMenu(t, english ? "Play" : "Main");
    WaitForTheCafeToLoad(t);
    kav::GameManager* gm = kav::GameManager::Instance();
    t.Play(3);  // long enough for anything loose to fall or drift
    CompareItems("the placed items are back", *gm->KaveloItemParent, saved.KaveloObjects);
    const kav::PlayerScript* player = gm->PlayerScript.get();
    if (!player || !player->inventoryScript) throw Playtest::Failed{"the hotbar is back", "the player has no hotbar"};
    CompareHotbar("the hotbar is back", *player->inventoryScript, saved.KaveloHandObjects);
    t.SavePicture("cafe-reloaded");

    rt.Quit();  // closing the game saves the cafe and waits for the file
    std::optional<kav::PlayerSaveData> written =
        rt.Service<kav::SaveSystem>().Load(kav::SaveLoadDataManager::PLAYER_FILE_NAME);
    if (!written) throw Playtest::Failed{"quitting", "no save was written"};
    CompareItems("the cafe is saved as it stands", *gm->KaveloItemParent, written->KaveloObjects);
    CompareHotbar("the hotbar is saved as it stands", *player->inventoryScript, written->KaveloHandObjects);
}

}  // namespace kv::playtest
