/*
 * Adds one step to the configured quest per interaction; without a quest manager nothing happens.
 */
#include "game/story/OnTriggerAddQuestProgress.hpp"

#include "game/quests/QuestManager.hpp"

namespace kav {

void OnTriggerAddQuestProgress::Execute() {
    if (QuestManager* quests = QuestManager::Instance()) quests->AddQuestProgress(questIDToAddProgress, 1);
}

}  // namespace kav
