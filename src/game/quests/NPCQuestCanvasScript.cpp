/*
 * Switches a quest giver's canvas between its offer marker and its description bubble, and keeps
 * the bubble current through the quest manager's events. SetQuestOnProgress stores the quest id
 * and subscribes; the two handlers then ignore events for other quests.
 */
#include "game/quests/NPCQuestCanvasScript.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/LanguageText.hpp"
#include "game/quests/QuestManager.hpp"

#include <fmt/format.h>

namespace kav {

using namespace kv;

namespace {
void Show(const Ref<GameObject>& g, bool shown) {
    if (GameObject* o = g.get()) o->SetActive(shown);
}
}  // namespace

void NPCQuestCanvasScript::SetQuestAvailable() {
    Show(availableQuestMarker, true);
    Show(questDescriptionBubble, false);
}

// The argument refers to the count, not the canvas: true swaps the counted view for the image-only
// one.
void NPCQuestCanvasScript::ShowProgressObjects(bool hidden) {
    Show(onProgress, !hidden);
    Show(onProgressImageOnly, hidden);
    Show(completed, false);
}

void NPCQuestCanvasScript::SetQuestOnProgress(const std::string& id) {
    QuestManager* quests = QuestManager::Instance();
    Show(availableQuestMarker, false);
    Show(questDescriptionBubble, true);
    const bool hidden = quests->IsHideQuestProgress(id);
    ShowProgressObjects(hidden);
    // Set before the calls below, because UpdateProgress and QuestFinished return early for an id
    // that is not the stored one.
    _questID = id;
    if (LanguageText* desc = descText.get()) {
        if (const LanguageTexts* texts = quests->GetQuestDescriptions(id)) desc->stringText = *texts;
        desc->UpdateCurrentLanguage();
    }
    const SpriteRef sprite = quests->GetQuestIcon(id);
    for (const Ref<ui::Image>& r : icon)
        if (ui::Image* image = r.get()) image->sprite = sprite;
    if (quests->IsQuestComplete(id)) {
        QuestFinished(id);
    } else {
        UpdateProgress(id);
        ShowProgressObjects(hidden);
    }
    // Removing first keeps one subscription per event when this runs again for the next quest;
    // otherwise each event would be handled several times.
    quests->OnAddProgress.Remove(this, &NPCQuestCanvasScript::UpdateProgress);
    quests->OnAddProgress.Add(this, &NPCQuestCanvasScript::UpdateProgress);
    quests->OnQuestFinish.Remove(this, &NPCQuestCanvasScript::QuestFinished);
    quests->OnQuestFinish.Add(this, &NPCQuestCanvasScript::QuestFinished);
}

void NPCQuestCanvasScript::UpdateProgress(const std::string& id) {
    if (id != _questID) return;
    QuestManager* quests = QuestManager::Instance();
    const QuestData* data = quests->GetQuestData(id);
    ui::Text* text = progressText.get();
    if (!data || !text) return;
    // The g format drops trailing zeros, so a maximum of 10.0 with progress 3 reads "3/10".
    text->SetText(fmt::format("{}/{:g}", data->CurrentProgress, quests->GetMaxProgress(*data)));
}

void NPCQuestCanvasScript::QuestFinished(const std::string& id) {
    if (id != _questID) return;
    Show(onProgress, false);
    Show(onProgressImageOnly, false);
    Show(completed, true);
}

}  // namespace kav
