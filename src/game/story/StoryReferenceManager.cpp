/*
 * Switches end-of-chapter objects on or off to match the quests claimed in the quest book. For the
 * claim-driven lists it writes both states instead of only switching things on, so each run gives
 * the result for the claims at that moment.
 */
#include "game/story/StoryReferenceManager.hpp"

#include "engine/scene/GameObject.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/story/ChapterScript.hpp"

namespace kav {

void SetAllActive(const ObjectList& list, bool isActive) {
    for (const auto& go : list)
        if (go) go->SetActive(isActive);
}

void StoryReferenceManager::SkipDialogue() { SkipStoryDialogue(); }

// Start, not creation: the save's quests are in the book by then, whatever the creation order.
void StoryReferenceManager::Start() { RestoreChapterEndObjects(); }

void StoryReferenceManager::RestoreChapterEndObjects() {
    const QuestManager* quests = QuestManager::Instance();
    // Without a quest book each claim reads false, which puts the objects in their state before
    // the endings.
    auto claimed = [quests](std::string_view id) { return quests && quests->IsCompletedQuestClaimed(id); };
    const bool c2 = claimed("Chapter2-26");
    // An object in several of these lists ends with the state written last, so the order of the
    // calls matters.
    SetAllActive(ch2ObjectsToDeactivateWhenEndingTimelineStarts, !c2);
    SetAllActive(ch2ObjectsToActivateAfterEndingTimelineFinished, c2);
    SetAllActive(ch2ObjectsToDeactivateAfterEndingTimelineFinished, !c2);
    SetAllActive(objectsToActivateAfterQuest27, claimed("Chapter3-27"));
    // These three depend on no claim and are set the same way on each run.
    if (textSarahSiLambatLama) textSarahSiLambatLama->SetActive(true);
    if (textSarahSiLambatBaru) textSarahSiLambatBaru->SetActive(false);
    if (pintuRukoNonTrigger) pintuRukoNonTrigger->SetActive(true);
    const bool c3 = claimed("Chapter3-37");
    SetAllActive(ch3ObjectsToActivateAfterFinalQuest, c3);
    SetAllActive(ch3ObjectsToDeactivateAfterFinalQuest, !c3);
    const bool c4 = claimed("Chapter4-18");
    SetAllActive(ch4ObjectsToDeactivateWhenEndingTimelineStarts, !c4);
    SetAllActive(ch4ObjectsToActivateAfterEndingTimelineFinished, c4);
    SetAllActive(ch4ObjectsToDeactivateAfterEndingTimelineFinished, !c4);
}

}  // namespace kav
