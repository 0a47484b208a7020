/*
 * Drives the cafe's pause screen with key taps and button clicks, then reads the game's own state
 * to tell when each has taken effect. A result with a visible sign is waited for through
 * Playtest::Step, so a screen that does not respond ends the run under that step's name. Button
 * labels are made in the language in use at the moment of the click, because ClickButton finds a
 * button by its words. Resuming, saving, leaving and reading the guidebook start from an open
 * pause panel, so OpenPauseMenu has to run first.
 */
#include "Pause.hpp"

#include "Menus.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/GuidebookMenuScript.hpp"
#include "game/menus/PauseMenuScript.hpp"
#include "game/menus/SettingsScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <string>

namespace kv::playtest {

namespace {

using kav::Language;
using kav::LanguageTexts;

// Asked afresh on each call, so labels and picture names follow a language switch made halfway
// through the tour.
Language Lang() { return kav::SaveLoadDataManager::Instance()->GetLanguage(); }
std::string Say(const LanguageTexts& texts) { return kav::TextFor(texts, Lang()); }
std::string LangTag() { return Lang() == Language::English ? "en" : "id"; }

// The wait comes before the dereference: without it a scenario that gets here early would follow a
// null instance.
kav::GameManager& Hub(Playtest& t) {
    t.Step("the cafe has its game manager", 2, [] { return kav::GameManager::HasInstance(); });
    return *kav::GameManager::Instance();
}

// A null component counts as hidden, and so does one whose parent is switched off.
bool Shown(const kv::Component* c) { return c && c->gameObject().activeInHierarchy(); }

// Empty when there is no manager, no text object, or the text is switched off, so an old message
// on a hidden pop-up does not count.
std::string PopUpLine() {
    auto* ui = kav::UIUtilityManager::Instance();
    const ui::Text* line = ui ? ui->popUpText.get() : nullptr;
    return line && line->gameObject().activeInHierarchy() ? line->text() : std::string();
}

}  // namespace

void OpenPauseMenu(Playtest& t) {
    kav::GameManager& gm = Hub(t);
    t.player().Tap(Key::Escape);
    t.Step("the pause menu opens", 2, [&] { return gm.IsPaused() && Shown(gm.pauseMenu.get()); });
    t.Play(0.4f);  // the panel pops up on real time
}

void ResumeFromPause(Playtest& t) {
    kav::GameManager& gm = Hub(t);
    ClickButton(t, Say({"Resume", "Lanjut main"}));
    // The pause flag, the time scale and the panel must all be back, so the next step starts with
    // the game moving and nothing over it.
    t.Step("the game runs again", 2,
           [&] { return !gm.IsPaused() && t.runtime().time().timeScale == 1 && !Shown(gm.pauseMenu.get()); });
}

void SaveFromPause(Playtest& t) {
    ClickButton(t, Say({"Save", "Simpan"}));
    const std::string saved = Say(kav::PauseMenuScript::SAVING_FINISH);
    t.Step("the game says it was saved", 8, [&] { return PopUpLine() == saved; });
    t.SavePicture("pause-saved");
}

void LeaveToMainMenu(Playtest& t) {
    Runtime& rt = t.runtime();
    ClickButton(t, Say({"Main menu", "Menu utama"}));
    // The manager and its cover are looked up at each check, so no pointer is held across the
    // change to the menu. The title can exist while the cover still hides it, hence both tests; a
    // missing cover counts as lifted.
    t.Step("the main menu shows", 15, [&] {
        auto* ui = kav::UIUtilityManager::Instance();
        ui::CanvasGroup* cover = ui ? ui->fadeTransitionCG.get() : nullptr;
        return rt.Find("MainMenu/Title") != nullptr && (!cover || !cover->gameObject().activeInHierarchy());
    });
}

void ReadGuidebook(Playtest& t) {
    kav::GameManager& gm = Hub(t);
    ClickButton(t, Say({"Guidebook", "Buku panduan"}));
    kav::GuidebookMenuScript* book = gm.guidebookMenu.get();
    // Shown comes first because it also rejects a null book before its page index is read.
    t.Step("the guidebook opens on its first page", 2, [&] { return Shown(book) && book->currPageIdx == 0; });
    t.Play(0.4f);
    const int pages = static_cast<int>(book->pages.size());
    // Indices start at 0 and picture names at 1: three pages give pictures 1, 2 and 3 but only two
    // taps, as the loop leaves before turning past the last page.
    for (int i = 0; i < pages; ++i) {
        t.SavePicture("guidebook-" + std::to_string(i + 1) + "-" + LangTag());
        if (i + 1 == pages) break;
        t.player().Tap(Key::RightArrow);
        t.Step("the guidebook turns to page " + std::to_string(i + 2), 2, [&] { return book->currPageIdx == i + 1; });
    }
    ClickButton(t, Say({"Close", "Tutup"}));
    t.Step("the guidebook closes", 2, [&] { return !Shown(book); });
}

void TourPause(Playtest& t) {
    kav::GameManager& gm = Hub(t);
    OpenPauseMenu(t);
    for (int pass = 0; pass < 2; ++pass) {
        // Taken before the switch below, so both pictures of a pass carry the same language tag.
        const std::string lang = LangTag();
        t.SavePicture("pause-" + lang);
        ReadGuidebook(t);
        ClickButton(t, Say({"Settings", "Pengaturan"}));
        t.Step("the settings open over the pause menu", 2, [&] { return Shown(gm.settingsMenu.get()); });
        t.Play(0.4f);
        t.SavePicture("pause-settings-" + lang);
        // Only the first pass switches, so the second shows the other language and the game is
        // left in it.
        if (pass == 0) {
            // The language button reads the language in use; a press turns to the other.
            const Language before = Lang();
            ClickButton(t, before == Language::English ? "English" : "Bahasa Indonesia");
            t.Step("the game speaks the other language", 2, [&] { return Lang() != before; });
        }
        // Say runs after the switch: a first pass begun in English looks for "Tutup" here.
        ClickButton(t, Say({"Close", "Tutup"}));
        t.Step("the settings close", 2, [&] { return !Shown(gm.settingsMenu.get()); });
        t.Play(0.4f);  // the pause menu's buttons fade back in
    }
    ResumeFromPause(t);
}

}  // namespace kv::playtest
