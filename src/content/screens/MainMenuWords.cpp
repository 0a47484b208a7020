/*
 * Keeps theme-built texts in the current language. Say puts a Bilingual on the text's own object,
 * and that component listens to the save manager's language event while it is enabled.
 */
#include "content/screens/MainMenuWords.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/SaveLoadDataManager.hpp"

namespace kav::content {

void Bilingual::OnEnable() {
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    if (!save) return;
    Show(save->GetLanguage());
    save->onLanguagedChanged.Add(this, &Bilingual::Show);
}

void Bilingual::OnDisable() {
    if (SaveLoadDataManager::HasInstance())
        SaveLoadDataManager::Instance()->onLanguagedChanged.Remove(this, &Bilingual::Show);
}

void Bilingual::Refresh() {
    if (SaveLoadDataManager::HasInstance()) Show(SaveLoadDataManager::Instance()->GetLanguage());
}

void Bilingual::Show(Language lang) {
    if (kv::ui::Text* t = text.get(); t && !texts.empty()) t->SetText(TextFor(texts, lang));
}

kv::ui::Text* Say(kv::ui::Text* text, LanguageTexts texts) {
    if (!text) return nullptr;
    auto* words = text->gameObject().AddComponent<Bilingual>();
    words->texts = std::move(texts);
    words->text = text;
    // If OnEnable already ran inside AddComponent, texts was still empty and Show skipped it, so
    // the words are put in here.
    words->Refresh();
    return text;
}

kv::ui::Button* Say(kv::ui::Button* button, LanguageTexts texts) {
    if (!button) return nullptr;
    // The words live at Face/Label. If either is absent, a null goes to the overload above, which
    // does nothing, and the button is still returned.
    kv::Transform* face = button->transform().Find("Face");
    kv::Transform* label = face ? face->Find("Label") : nullptr;
    Say(label ? label->gameObject().GetComponent<kv::ui::Text>() : nullptr, std::move(texts));
    return button;
}

}  // namespace kav::content
