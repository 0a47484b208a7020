/*
 * Plays a short camera cutscene from one interaction. Execute starts the quest, retires the
 * trigger and stops the player's movement, then schedules two fades: the first switches the look
 * camera on, and the second, after duration, switches it off and gives movement back.
 */
#include "game/story/OnTriggerInteractCameraLook.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/QuestManager.hpp"

namespace kav {

using namespace kv;

namespace {

void Fade(std::function<void()> atBlack) {
    UIUtilityManager::Instance()->FadeTransition(std::move(atBlack), {}, 0.5f, 1, Ease::InSine, Ease::InCubic);
}

// Looked up afresh in each callback, since the player may be gone by the time a fade runs.
PlayerScript* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->PlayerScript.get() : nullptr;
}

}  // namespace

void OnTriggerInteractCameraLook::Start() {
    if (GameObject* cam = vCamLook.get()) cam->SetActive(false);
}

void OnTriggerInteractCameraLook::Execute() {
    if (QuestManager* quests = QuestManager::Instance()) quests->StartQuest(questID);
    AudioManager::Instance()->PlayAudio(audioToPlay);
    if (GameObject* t = trigger.get()) t->SetActive(false);
    GameManager* gm = GameManager::Instance();
    if (PlayerInteractScript* interact = gm ? gm->playerInteractScript.get() : nullptr) interact->ClearTriggerEvent();
    if (PlayerScript* player = Player()) player->SetPlayerCanMove(false, true, false);
    // The callbacks capture this Ref and not the component, so the second fade can restore the
    // player without relying on the component still existing.
    Ref<GameObject> cam = vCamLook;
    Fade([cam] {
        if (PlayerScript* player = Player()) player->DisableFirstPersonMasukInteraction(true, false, false);
        if (cam) cam->SetActive(true);
    });
    // Counted from the interaction, the first fade included.
    tween::DelayedCall(duration, [cam] {
        Fade([cam] {
            if (PlayerScript* player = Player()) {
                player->SetPlayerCanMove(true, true, false);
                player->DisableFirstPersonMasukInteraction(false, false, false);
            }
            if (cam) cam->SetActive(false);
        });
    });
}

}  // namespace kav
