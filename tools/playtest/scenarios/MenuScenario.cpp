// The main menu as a new player meets it: the save notice, the settings in both languages, then
// play, which must end in the cafe.
#include "Menus.hpp"
#include "Scenario.hpp"
#include "content/Content.hpp"

namespace kv::playtest {

void PlayMenu(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    OpenMainMenu(t);
    CloseSaveNotice(t);
    OpenSettings(t);
    SwitchLanguage(t, "English");
    CloseSettings(t);
    PlayFromMenu(t, "Play");
}

// Pictures of the menu for the tour: the notice, the menu, the settings in Indonesian and English,
// the delete confirmation.
void TourMainMenu(Playtest& t) {
    OpenMainMenu(t);
    t.Play(0.5f);
    t.SavePicture("menu-save-notice");
    CloseSaveNotice(t);
    t.Play(0.3f);
    t.SavePicture("menu");
    OpenSettings(t);
    t.Play(0.3f);
    t.SavePicture("menu-settings-id");
    SwitchLanguage(t, "English");
    t.Play(0.3f);
    t.SavePicture("menu-settings-en");
    CloseSettings(t);
    t.Play(0.3f);
    t.SavePicture("menu-en");
    ClickButton(t, "Delete data");
    t.Play(0.3f);
    t.SavePicture("menu-delete-confirmation");
    ClickButton(t, "Cancel");
    t.Step("the confirmation closes", 2, [&] { return t.runtime().Find("MainMenu/DeleteConfirm") == nullptr; });
}

}  // namespace kv::playtest
