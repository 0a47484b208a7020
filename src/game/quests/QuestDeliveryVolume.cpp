/*
 * Forwards what enters the volume to the giver's own handler, if one is set.
 */
#include "game/quests/QuestDeliveryVolume.hpp"

#include "game/quests/NPCQuestScript.hpp"

namespace kav {

void QuestDeliveryVolume::OnTriggerEnter(kv::Collider& other) {
    if (NPCQuestScript* g = giver.get()) g->OnTriggerEnter(other);
}

}  // namespace kav
