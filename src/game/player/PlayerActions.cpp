// The player's input each frame, interact and the punch with its dispatch by what it hits.
#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/PaintRackScript.hpp"
#include "game/core/AudioManager.hpp"
#include "game/npc/BocahNPCScript.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/NPCTuyulScript.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/police/PoliceSystemManager.hpp"
#include "game/shop/GenericBuyableItemInteractables.hpp"
#include "game/story/ChapterScript.hpp"
#include "game/story/StoryBoss.hpp"
#include "game/story/chapter1/PintuKaveloMusangScript.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace kav {

using kv::GameObject;
using kv::Key;

namespace {
// The position in the array is the slot index, so Alpha1 selects slot 0 and Alpha8 slot 7.
constexpr std::array<Key, InventoryScript::kSlotCount> kSlotKeys{Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4,
                                                                 Key::Alpha5, Key::Alpha6, Key::Alpha7, Key::Alpha8};

void Play(std::string_view clip) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayAudio(clip);
}
}  // namespace

void PlayerScript::HandleInput() {
    const kv::Input& in = kv::RT().Service<kv::Input>();
    // At time scale 0 the game stands still, so the player's actions and the tablet key are
    // ignored.
    if (kv::RT().time().timeScale != 0) {
        if (in.GetKeyDown(throwKey)) ThrowHeldObj();
        if (in.GetKeyDown(interactKey)) Interact();
        if (punchKey != Key::None && in.GetKeyDown(punchKey)) Punch();
        for (int i = 0; i < InventoryScript::kSlotCount; ++i)
            if (in.GetKeyDown(kSlotKeys[std::size_t(i)])) StartSwitchItem(i);
        if (inventoryScript) {
            // The wheel down steps to the next slot, up to the previous one.
            if (in.mouseScroll() < 0) StartSwitchItem(inventoryScript->NextItem());
            if (in.mouseScroll() > 0) StartSwitchItem(inventoryScript->PrevItem());
        }
        if (in.GetKeyDown(Key::Tab)) ToggleTabletMenu(!isTabletOpen);
    }
    // Read outside the time check, or a paused game could not be resumed with the same key.
    if (in.GetKeyDown(Key::Escape))
        if (GameManager* gm = GameManager::Instance()) gm->PauseGame(!gm->IsPaused());
}

void PlayerScript::Interact() {
    // A chapter's skippable line takes the interact before anything else, frozen player or not.
    if (SkipStoryDialogue()) return;
    // No interaction while an item is being handled, or while the tablet is open or moving.
    if (!canPickupThrowSwitch || isTabletOpen || _IsInTabletAnim) return;
    // With an item in hand the current trigger comes first and placing the item second. Either way
    // the method ends here, so nothing else is picked up.
    if (heldObj) {
        if (_playerInteractScript && _playerInteractScript->CurrentTriggerEvent())
            _playerInteractScript->Interact();
        else if (objPlacerScript)
            objPlacerScript->PlaceGhostObject();
        return;
    }
    // CastLookRay leaves its result in hit, which is read only after the call succeeds.
    if (CastLookRay() && hit.collider && hit.collider->gameObject().layer() == _pickablesLayer) {
        // Other objects of the layer do nothing, not even the current interactable.
        GameObject& target = hit.collider->gameObject();
        const std::string& tag = target.tag();
        if (std::find(pickableTags.begin(), pickableTags.end(), tag) != pickableTags.end())
            StartRoutine(Pickup());
        else if (tag == PaintRackScript::kTag) {
            if (auto* rack = target.GetComponent<PaintRackScript>()) rack->InteractPaint();
        } else if (tag == GenericBuyableItemInteractables::kTag) {
            if (auto* stand = target.GetComponent<GenericBuyableItemInteractables>()) stand->BuyItem();
        }
        return;
    }
    // Reached only with empty hands and no object of the pickables layer in view.
    if (_playerInteractScript) _playerInteractScript->Interact();
}

// Starts the animation only. The clip's events then call PunchSwingSound, HitEvent and ReadyToHit
// through AnimEventScript, so the blow lands when the clip says, not at the key press.
void PlayerScript::Punch() {
    if (heldObj || isTabletOpen || !readyToHit) return;
    if (_playerInteractScript && _playerInteractScript->HasEntered()) return;
    // Stays false until the clip's ReadyToHit event, so repeated presses cannot restart the punch.
    // A punch clip without that event would block all later punches.
    readyToHit = false;
    if (handsAnim) handsAnim->SetTrigger("punch");
}

void PlayerScript::PunchSwingSound() {
    static const std::array<std::string, 2> kSwings{"punchSwing1", "punchSwing2"};
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayAudio(kSwings);
}

void PlayerScript::ReadyToHit() { readyToHit = true; }

namespace {
bool IsBossTag(std::string_view tag) {
    return tag == "BossMajek" || tag == "BossSisar" || tag == "BossMeon" || tag == "BossHitap" || tag == "BossBigfoot";
}
}  // namespace

// Dispatched by the tag of what the blow lands on. Other tags take nothing, not even a sound.
void PlayerScript::HitEvent() {
    // Checked again because time has passed since Punch: an item may have reached the hand in
    // between.
    if (heldObj || !canPickupThrowSwitch) return;
    // The ray is cast at the moment of the blow, so it strikes what the player looks at now, not
    // what was in view when the punch began.
    if (!CastLookRay() || !hit.collider) return;
    GameObject& target = hit.collider->gameObject();
    // Anything on another layer is ignored, even if its tag is one of those below.
    if (target.layer() != _interactableNPCLayer) return;
    if (target.CompareTag("Bomber") || target.CompareTag("Hantu")) {
        // A target without this component loses no health, but the blow still gets its effect and
        // sound.
        auto* health = target.GetComponent<HealthController>();
        GameManager* gm = GameManager::Instance();
        if (gm && gm->IsOnePunch) {
            // The one-punch blow has its own sound and flash in place of the usual ones.
            if (health) health->ReduceHealth(100);
            Play("drama");
            if (hitEffectOnePunch) hitEffectOnePunch->SetActive(true);
            // Leaves before the shared ending, or the usual effect and punch sound would play on
            // top.
            return;
        }
        if (health) health->ReduceHealth(1);
    } else if (target.CompareTag("Bocah")) {
        // The kid, like the other characters below, decides for itself what a blow does; only the
        // tag and component are checked here.
        if (auto* kid = target.GetComponent<BocahNPCScript>()) kid->BocahDipukulKabur();
    } else if (target.CompareTag("Tuyul")) {
        if (auto* tuyul = target.GetComponent<NPCTuyulScript>()) tuyul->Hit();
    } else if (target.CompareTag("CustomerKabur")) {
        if (auto* customer = target.GetComponent<CustomerNPCScript>()) customer->DitonjokPasKabur();
    } else if (target.CompareTag("PintuMusang")) {
        // The one-punch upgrade is for people: the door always takes one point.
        if (auto* door = target.GetComponent<PintuKaveloMusangScript>()) door->HitDoor(1);
    } else if (IsBossTag(target.tag())) {
        if (auto* boss = target.GetComponent<StoryBoss>()) boss->DitonjokPlayer();
    } else if (target.CompareTag("Polisi")) {
        GameManager* gm = GameManager::Instance();
        // Adds one to the running count for each blow; the police manager holds the number, so it
        // does not start over with each punch.
        if (PoliceSystemManager* police = gm ? gm->policeManager.get() : nullptr)
            police->SetPoliceHitCount(police->PoliceHitCount() + 1);
    } else {
        // Skips the effect and sound below, which are shared by the branches that accept the blow.
        return;
    }
    // The effect keeps its template's own rotation.
    if (GameObject* effect = hitEffect ? kv::Instantiate(hitEffect) : nullptr)
        effect->transform().SetPosition(hit.point);
    // Outside the effect's condition, so the sound plays even when no hit effect is set.
    Play("punchHit");
}

}  // namespace kav
