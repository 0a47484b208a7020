// The police: a returning player names his cafe rudely at the desk and is arrested, fined and
// jailed; he quits during the arrest and in the cell and comes back to both; he pays a prisoner
// to get out, punches the duty officer three times and is jailed again, and leaves by an ad.
#include "Jail.hpp"
#include "Menus.hpp"
#include "Scenario.hpp"
#include "content/Content.hpp"
#include "game/save/SaveLoadDataManager.hpp"

namespace kv::playtest {

void PlayJail(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    WriteJailSave(rt, false, false);
    OpenMainMenu(t);
    auto* manager = kav::SaveLoadDataManager::Instance();
    t.Step("the save is ready", 3, [&] { return manager->Done(); });
    t.Play(0.5f);
    if (rt.Find("MainMenu/SaveNotice/Panel")) CloseSaveNotice(t);
    const bool english = manager->GetLanguage() == kav::Language::English;
    PlayFromMenu(t, english ? "Play" : "Main");
    WaitForTheCafeToLoad(t);

    RenameRudely(t);
    ReloadTheCafe(t);  // in the middle of the arrest: it starts again from its pop-up
    WatchTheArrest(t, "jail");
    ReloadTheCafe(t);  // in the cell: back in it
    t.Step("back in the cell after the reload", 6, [&] { return manager->playerSaveData().IsInJail; });
    t.Play(3.5f);
    PictureThePost(t);
    PayThePrisoner(t);
    t.SavePicture("jail-free");
    PunchTheDutyOfficer(t);
    EscapeByAd(t);
    t.SavePicture("jail-free-by-ad");
}

// The tour's stop at the police alone.
void PlayPolice(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourPolice(t);
}

}  // namespace kv::playtest
