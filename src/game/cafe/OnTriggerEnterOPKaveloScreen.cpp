/*
 * Flips the player between the desk camera and the usual view, asking the player for the current
 * state instead of keeping its own.
 */
#include "game/cafe/OnTriggerEnterOPKaveloScreen.hpp"

#include "game/cafe/GameManager.hpp"
#include "game/player/PlayerScript.hpp"

namespace kav {

void OnTriggerEnterOPKaveloScreen::Execute() {
    GameManager* gm = GameManager::Instance();
    ::kav::PlayerScript* player = gm ? gm->PlayerScript.get() : nullptr;
    if (!player) return;
    player->ChangeCameraKavelo(!player->IsOnKaveloCamera(), true);
}

}  // namespace kav
