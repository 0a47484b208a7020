/*
 * Runs separate passes over one chapter's lists and collects a line of text for each breach, so
 * one call reports them all instead of stopping at the first. It only reads the chapter, and the
 * same quest id can turn up in several lines.
 */
#include "game/story/StoryDataCheck.hpp"

#include "engine/scene/GameObject.hpp"
#include "game/story/ChapterScript.hpp"
#include "game/story/NPCMayorScript.hpp"

#include <algorithm>

namespace kav {

std::vector<std::string> StoryDataFaults(const ChapterScript& chapter) {
    std::vector<std::string> faults;
    auto fault = [&faults](const std::string& id, const char* what) { faults.push_back(id + ": " + what); };
    // Both lists are searched, because a quest's finishing cutscene may be of either kind.
    auto hasFinishing = [&chapter](const std::string& id) {
        return FindCutscene(chapter.finishQuestCutscenes, id) || FindCutscene(chapter.finishQuestMultiNPCCutscenes, id);
    };
    for (const QuestReward& r : chapter.questRewards) {
        if (hasFinishing(r.questID))
            fault(r.questID, "its reward waits for the finishing cutscene; pay it at the claim");
    }
    const auto& talkOnly = chapter.rules.talkOnly;
    for (const std::string& id : talkOnly)
        if (FindCutscene(chapter.startingQuestCutscenes, id) ||
            FindCutscene(chapter.startingQuestMultiNPCCutscenes, id))
            fault(id, "finishes at its start, so a starting cutscene would play after its finishing one");
    auto checkSingle = [&](const std::vector<CutsceneStuff>& list) {
        for (const CutsceneStuff& c : list) {
            // An empty reference and an object without the component give the same message; the
            // null test has to come first.
            const kv::GameObject* npc = c.npcToMove.get();
            if (!npc || !npc->GetComponent<NPCMayorScript>()) fault(c.questID, "the cutscene's NPC cannot speak");
        }
    };
    checkSingle(chapter.startingQuestCutscenes);
    checkSingle(chapter.finishQuestCutscenes);
    // none_of is also true for an empty list, so a record without NPCs is reported here too.
    for (const MultiNPCCutsceneStuff& c : chapter.startingQuestMultiNPCCutscenes)
        if (std::ranges::none_of(c.NPCPositions, &MultiNPCCutscenePos::isQuestNPC))
            fault(c.questID, "no NPC of the starting cutscene is marked as its giver");
    // Reported per line: two lines without a speaker name the quest twice.
    for (const auto* list : {&chapter.startingQuestMultiNPCCutscenes, &chapter.finishQuestMultiNPCCutscenes})
        for (const MultiNPCCutsceneStuff& c : *list)
            for (const MultiNPCCutsceneDialogue& line : c.dialogues)
                if (!line.talkingNPC) fault(c.questID, "a line has no speaker");
    return faults;
}

}  // namespace kav
