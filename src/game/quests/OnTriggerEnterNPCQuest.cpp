/*
 * Passes the player's talk on to the linked quest giver and clears the player's trigger event
 * through the game manager, doing nothing where a link is missing.
 */
#include "game/quests/OnTriggerEnterNPCQuest.hpp"

#include "game/cafe/GameManager.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/quests/NPCQuestScript.hpp"

namespace kav {

void OnTriggerEnterNPCQuest::Execute() {
    if (NPCQuestScript* quest = questScript.get()) quest->InteractQuestNPC();
}

void OnTriggerEnterNPCQuest::Disable() {
    if (GameManager* gm = GameManager::Instance())
        if (PlayerInteractScript* interact = gm->playerInteractScript.get()) interact->ClearTriggerEvent();
}

}  // namespace kav
