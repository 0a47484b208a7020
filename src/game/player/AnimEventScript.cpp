/*
 * Turns named animation events into calls on the player that the game manager holds. The player is
 * looked up for each event, so one that comes while there is no manager or player is dropped.
 * Names must match exactly; others do nothing.
 */
#include "game/player/AnimEventScript.hpp"

#include "game/cafe/GameManager.hpp"
#include "game/player/PlayerScript.hpp"

namespace kav {

namespace {
PlayerScript* ThePlayer() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->PlayerScript.get() : nullptr;
}
}  // namespace

void AnimEventScript::PunchSwingSFX() {
    if (PlayerScript* p = ThePlayer()) p->PunchSwingSound();
}

void AnimEventScript::Hit() {
    if (PlayerScript* p = ThePlayer()) p->HitEvent();
}

void AnimEventScript::ReadyToHit() {
    if (PlayerScript* p = ThePlayer()) p->ReadyToHit();
}

void AnimEventScript::OnAnimationEvent(std::string_view name) {
    if (name == "PunchSwingSFX")
        PunchSwingSFX();
    else if (name == "Hit")
        Hit();
    else if (name == "ReadyToHit")
        ReadyToHit();
}

}  // namespace kav
