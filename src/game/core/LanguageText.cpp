/*
 * Keeps a text's string matched to the saved language, listening for changes only while enabled.
 */
#include "game/core/LanguageText.hpp"

#include "game/save/SaveLoadDataManager.hpp"

namespace kav {

void LanguageText::ChangeLanguage(Language lang) {
    // An empty list leaves the shown text as it is.
    if (stringText.empty()) return;
    SetText(TextFor(stringText, lang));
}

void LanguageText::UpdateCurrentLanguage() {
    if (SaveLoadDataManager* save = SaveLoadDataManager::Instance()) ChangeLanguage(save->GetLanguage());
}

void LanguageText::OnEnable() {
    Text::OnEnable();
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    if (!save) return;
    // Changes made while disabled went unheard, so the language is read anew.
    ChangeLanguage(save->GetLanguage());
    save->onLanguagedChanged.Add(this, &LanguageText::ChangeLanguage);
}

void LanguageText::OnDisable() {
    Text::OnDisable();
    // HasInstance comes first so that disabling does not call Instance when there is no manager.
    if (SaveLoadDataManager::HasInstance())
        SaveLoadDataManager::Instance()->onLanguagedChanged.Remove(this, &LanguageText::ChangeLanguage);
}

}  // namespace kav
