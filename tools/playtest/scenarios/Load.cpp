// Starting from whatever the data folder holds: nothing, a save, or a damaged save with its backup.
// The save is ready before the main menu offers play, play opens the cafe, and the game quits in
// order; whatever was saved on the way out reads back as the game's state.
#include "Menus.hpp"
#include "Scenario.hpp"
#include "content/Content.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace kv::playtest {

namespace {

using kav::SaveLoadDataManager;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Describe(const kav::PlayerSaveData& r, bool newPlayer) {
    if (newPlayer)
        std::printf("  a new player with Lp%.0f\n", double(r.Money));
    else
        std::printf("  a returning player with Lp%.0f, last saved %s\n", double(r.Money),
                    r.timeStamp.value_or("on an unknown day").c_str());
}

}  // namespace

void PlayLoad(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    auto& saves = rt.Service<kav::SaveSystem>();
    const std::filesystem::path mainFile = saves.GetPath(SaveLoadDataManager::PLAYER_FILE_NAME);
    const std::string before = Contents(mainFile);
    const bool newPlayer = !saves.IsFileExist(SaveLoadDataManager::PLAYER_FILE_NAME) &&
                           !saves.IsFileExist(SaveLoadDataManager::PLAYER_FILE2_NAME);

    SaveLoadDataManager* manager = SaveLoadDataManager::Instance();  // as the game makes it at start
    OpenMainMenu(t);
    t.Step("the save is ready", 2, [&] { return manager->Done(); });
    Describe(manager->playerSaveData(), newPlayer);
    // The menu speaks the record's language; the save notice shows until a player has closed it once.
    const bool english = manager->GetLanguage() == kav::Language::English;
    t.Play(0.5f);
    if (rt.Find("MainMenu/SaveNotice/Panel")) {
        ClickButton(t, english ? "Got it" : "Oke, paham");
        t.Step("the save notice closes", 2, [&] { return rt.Find("MainMenu/SaveNotice") == nullptr; });
    }
    PlayFromMenu(t, english ? "Play" : "Main");
    t.Play(10);

    rt.Quit();  // as closing the window quits: pending saves go out and are waited for
    if (Contents(mainFile) == before) {
        std::printf("  nothing was saved on the way out\n");
        return;
    }
    std::optional<kav::PlayerSaveData> saved = saves.Load(SaveLoadDataManager::PLAYER_FILE_NAME);
    if (!saved || *saved != manager->playerSaveData())
        throw Playtest::Failed{"quitting", "the save written on the way out is not the game's state"};
    std::printf("  the game's state was saved on the way out\n");
}

}  // namespace kv::playtest
