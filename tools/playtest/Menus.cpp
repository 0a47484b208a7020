/*
 * Works the menus by the words on their buttons, as a player reads them, and then looks for named
 * scene objects to see that the click took effect. ClickButton is the common path: it waits for a
 * button that bears the label, can be used and has nothing over its middle. PlayPreparedCafe joins
 * the pieces in the order they need: the save is written, the menu opened, its notice closed, and
 * the cafe played until it has loaded.
 */
#include "Menus.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <vector>

namespace kv::playtest {

namespace {

// The words on a button: its texts joined, key caps aside.
bool Reads(const ui::Button& button, std::string_view label) {
    std::vector<ui::Text*> texts;
    button.gameObject().GetComponentsInChildren(texts, false);
    // One text has to equal the label whole, so a key cap beside it does no harm, and "Play" does
    // not match a button reading "Play again".
    for (const ui::Text* t : texts)
        if (t->text() == label) return true;
    return false;
}

// Nothing lies over the middle of the object: a click there reaches it.
bool Uncovered(Playtest& t, const GameObject& go) {
    Rect r = t.ScreenRectOf(go);
    if (r.width <= 0) return false;
    // The hit may be a child of the object, such as its label, so the parents are climbed. Ending
    // on null means that nothing was hit or that something else lies on top.
    const GameObject* hit = t.runtime().Service<ui::EventSystem>().Raycast({r.x + r.width / 2, r.y + r.height / 2});
    while (hit && hit != &go) hit = hit->parentObject();
    return hit != nullptr;
}

}  // namespace

GameObject* FindButton(Runtime& rt, std::string_view label) {
    for (GameObject* root : rt.AllRootObjects()) {
        std::vector<ui::Button*> buttons;
        root->GetComponentsInChildren(buttons, false);
        for (ui::Button* b : buttons)
            if (b->IsInteractable() && Reads(*b, label)) return &b->gameObject();
    }
    return nullptr;
}

void ClickButton(Playtest& t, std::string_view label, float limitSeconds) {
    GameObject* button = nullptr;
    t.Step("the button '" + std::string(label) + "' shows", limitSeconds, [&] {
        // Looked up again on each poll, so the pointer clicked below comes from the poll that
        // found it uncovered.
        button = FindButton(t.runtime(), label);
        return button && Uncovered(t, *button);
    });
    t.Click(*button);
    t.Play(0.1f);
}

void OpenMainMenu(Playtest& t) {
    Runtime& rt = t.runtime();
    rt.LoadScene("MainMenu");
    t.Step("the main menu shows its title", 2, [&] { return rt.Find("MainMenu/Title") != nullptr; });
}

void CloseSaveNotice(Playtest& t) {
    Runtime& rt = t.runtime();
    t.Step("the save notice shows", 2, [&] { return rt.Find("MainMenu/SaveNotice/Panel") != nullptr; });
    ClickButton(t, "Oke, paham");
    t.Step("the save notice closes", 2, [&] { return rt.Find("MainMenu/SaveNotice") == nullptr; });
}

void OpenSettings(Playtest& t) {
    ClickButton(t, "Pengaturan");
    t.Step("the settings panel opens", 2, [&] { return t.runtime().Find("MainMenu/Settings/Panel") != nullptr; });
}

void SwitchLanguage(Playtest& t, const std::string& to) {
    Runtime& rt = t.runtime();
    const bool english = to == "English";
    // The button bears the language in use, not the one it leads to: to reach English, "Bahasa
    // Indonesia" is clicked. Any `to` other than "English" means Indonesian.
    ClickButton(t, english ? "Bahasa Indonesia" : "English");
    t.Step("the settings speak " + to, 2, [&] {
        GameObject* title = rt.Find("MainMenu/Settings/Panel/TitleBar/Title");
        auto* text = title ? title->GetComponent<ui::Text>() : nullptr;
        return text && text->text() == (english ? "Settings" : "Pengaturan");
    });
}

void CloseSettings(Playtest& t) {
    GameObject* done = nullptr;
    t.Step("the settings panel has a close button", 2, [&] {
        // Found by its path and not by its words, so it works in either language.
        done = t.runtime().Find("MainMenu/Settings/Panel/Done");
        return done != nullptr;
    });
    t.Click(*done);
    t.Step("the settings panel closes", 2, [&] { return t.runtime().Find("MainMenu/Settings") == nullptr; });
}

void PlayFromMenu(Playtest& t, std::string_view label) {
    Runtime& rt = t.runtime();
    ClickButton(t, label);
    t.Step("the cafe shows", 10, [&] {
        // The scene and the player must exist before the fade is looked at. With no manager or no
        // cover there is nothing to wait for, and the step passes.
        if (rt.sceneName(rt.activeScene()) != "street" || !rt.Find("Player")) return false;
        auto* ui = kav::UIUtilityManager::HasInstance() ? kav::UIUtilityManager::Instance() : nullptr;
        ui::CanvasGroup* cover = ui ? ui->fadeTransitionCG.get() : nullptr;
        return !cover || !cover->gameObject().activeInHierarchy();
    });
}

void WaitForTheCafeToLoad(Playtest& t) {
    t.Step("the cafe has loaded", 10,
           [] { return kav::GameManager::HasInstance() && kav::GameManager::Instance()->IsFinishLoading; });
}

void PlaySavedCafe(Playtest& t) {
    auto* manager = kav::SaveLoadDataManager::Instance();
    // The save must be ready before its language is read, as that picks the label to click.
    t.Step("the save is ready", 2, [&] { return manager->Done(); });
    PlayFromMenu(t, manager->GetLanguage() == kav::Language::English ? "Play" : "Main");
    WaitForTheCafeToLoad(t);
}

void PlayPreparedCafe(Playtest& t, const PreparedCafe& cafe) {
    WritePreparedSave(t.runtime(), cafe);
    OpenMainMenu(t);
    CloseSaveNotice(t);
    PlaySavedCafe(t);
}

}  // namespace kv::playtest
