/*
 * Finds the player through the GameManager anew on each call, so no pointer is kept between calls.
 */
#include "game/npc/CafePlayer.hpp"

#include "game/cafe/GameManager.hpp"
#include "game/player/PlayerScript.hpp"

namespace kav {

kv::Transform* CafePlayerTransform() {
    GameManager* gm = GameManager::Instance();
    ::kav::PlayerScript* player = gm ? gm->PlayerScript.get() : nullptr;
    return player ? &player->transform() : nullptr;
}

}  // namespace kav
