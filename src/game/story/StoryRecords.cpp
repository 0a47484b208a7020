/*
 * Finds story records by quest id with a linear scan shared by the typed lookups. Results point
 * into the caller's list, so they hold only while that list is neither changed nor destroyed.
 */
#include "game/story/StoryRecords.hpp"

#include "engine/scene/Transform.hpp"

namespace kav {

namespace {
template <class T>
const T* FirstOf(std::span<const T> list, std::string_view questID) {
    for (const T& r : list)
        if (r.questID == questID) return &r;
    return nullptr;
}
}  // namespace

const CutsceneStuff* FindCutscene(std::span<const CutsceneStuff> list, std::string_view questID) {
    return FirstOf(list, questID);
}
const MultiNPCCutsceneStuff* FindCutscene(std::span<const MultiNPCCutsceneStuff> list, std::string_view questID) {
    return FirstOf(list, questID);
}
kv::Transform* FindIdlePos(std::span<const NPCQuestIdlePosition> list, std::string_view questID) {
    const NPCQuestIdlePosition* p = FirstOf(list, questID);
    // Null has two meanings here: no record for the quest, or a record whose spot is empty.
    return p ? p->idlePos.get() : nullptr;
}
const QuestReward* FindReward(std::span<const QuestReward> list, std::string_view questID) {
    return FirstOf(list, questID);
}

}  // namespace kav
