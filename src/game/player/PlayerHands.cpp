// The hands: picking an item up, switching slots, throwing, and the hand side of placing.
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/items/PosterController.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"

#include <vector>

namespace kav {

using kv::GameObject;

namespace {
// Sound is optional here: with no AudioManager instance the clip is skipped and the hand action
// goes on.
void Play(std::string_view clip) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayAudio(clip);
}

// Hands the placer both the item to place and the object itself, then enables it. An object
// without a PickablesScript leaves the placer as it was, so callers that swap items stop it first.
void SetPlacer(ObjectPlacer* placer, GameObject& obj) {
    auto* pickable = obj.GetComponent<PickablesScript>();
    if (!placer || !pickable) return;
    placer->SetObjectToPlace(pickable->itemToPlace, &obj);
    placer->SetEnabled(true);
}

void StopPlacer(ObjectPlacer* placer) {
    if (!placer) return;
    placer->Toggle(false);
    placer->SetEnabled(false);
}
}  // namespace

void PlayerScript::ShowHoldingButtons(bool holding) {
    if (mainInteractButton) mainInteractButton->SetActive(!holding);
    if (holdingObjButtons) holdingObjButtons->SetActive(holding);
}

// Each move cancels the one before on the same transform, so only the latest one arrives.
void PlayerScript::MoveHands(float y, std::function<void()> onArrive) {
    kv::Transform* hands = Hands();
    // With no hands to move, the callback runs at once, because callers hang the next step of a
    // switch or the release of the hand lock on it.
    if (!hands) {
        if (onArrive) onArrive();
        return;
    }
    kv::tween::Kill(hands);
    auto t = kv::tween::MoveLocalY(*hands, y, handMoveDur).SetOwner(this);
    if (onArrive) t.OnComplete(std::move(onArrive));
}

void PlayerScript::MoveAnchor(float y, std::function<void()> onArrive) {
    if (!heldItemParent) {
        if (onArrive) onArrive();
        return;
    }
    kv::tween::Kill(heldItemParent.get());
    auto t = kv::tween::MoveLocalY(*heldItemParent, y, handMoveDur).SetOwner(this);
    if (onArrive) t.OnComplete(std::move(onArrive));
}

void PlayerScript::ReleaseHandLock() {
    // Runs at the end of a pickup or switch. The placer is only toggled on while something is
    // held, so ending on an empty slot just opens the lock.
    canPickupThrowSwitch = true;
    if (heldObj && objPlacerScript) objPlacerScript->Toggle(true);
}

// Takes whatever the last look ray left in hit, so it depends on UpdateLook having cast it. The
// lock closes here and opens again when the move to the camera pose completes; until then
// switching and throwing are refused.
kv::Routine PlayerScript::Pickup() {
    if (!canPickupThrowSwitch || !hit.collider) co_return;
    GameObject& obj = hit.collider->gameObject();
    ShowHoldingButtons(true);
    canPickupThrowSwitch = false;
    Play("pickup");
    MoveHands(handDownY);
    // From here on UpdateLook stops casting the look ray, since it does so only with empty hands.
    heldObj = &obj;
    if (inventoryScript) inventoryScript->AssignCurrentlyHeldItem(&obj);
    SetPlacer(objPlacerScript.get(), obj);
    auto* pickable = obj.GetComponent<PickablesScript>();
    if (heldItemParent) obj.transform().SetParent(heldItemParent.get(), true);
    // An object without a PickablesScript comes to rest at the anchor's origin, unrotated.
    kv::Vector3 pos = pickable ? pickable->positionOnCam : kv::Vector3{0, 0, 0};
    kv::Vector3 rot = pickable ? pickable->rotationOnCam : kv::Vector3{0, 0, 0};
    kv::tween::MoveLocal(obj.transform(), pos, pickupObjAnimDur).SetOwner(this).OnComplete([this] {
        ReleaseHandLock();
    });
    kv::tween::RotateLocal(obj.transform(), rot, pickupObjAnimDur).SetOwner(this);
    co_await kv::WaitForEndOfFrame{};
}

// First half of a switch: puts away what is in hand, then lets SwitchItem bring up the new one.
// With N usable slots only 0 to N-1 are accepted, and the slot already selected is ignored.
void PlayerScript::StartSwitchItem(int idx) {
    if (!inventoryScript || idx < 0 || idx >= inventoryScript->MaxUsableSlots()) return;
    if (idx == inventoryScript->CurrSelectedItemIdx() || !canPickupThrowSwitch || !canSwitch) return;
    GameObject* next = inventoryScript->SwitchItem(idx);
    kv::Ref<GameObject> old = heldObj;
    if (!old && !next) return;  // between two empty slots only the highlight moves
    // Going from one item to another leaves the buttons alone; they change only when the hand goes
    // from empty to full or back.
    if (!old || !next) ShowHoldingButtons(next != nullptr);
    canPickupThrowSwitch = false;
    StopPlacer(objPlacerScript.get());
    // The callbacks run after a tween, so they hold Refs: an item destroyed meanwhile reads as
    // null, and SwitchItem then treats the slot as empty.
    kv::Ref<GameObject> nextRef = next;
    // Empty hands go down while the anchor moves to its put-away height, so the new item can rise
    // from there. A held item instead moves away itself and is hidden on arrival.
    if (!old) {
        MoveAnchor(heldItemMoveY);
        MoveHands(handDownY, [this, nextRef] { SwitchItem(nextRef.get()); });
    } else {
        MoveAnchor(heldItemMoveY, [this, old, nextRef] {
            if (old) old->SetActive(false);
            SwitchItem(nextRef.get());
        });
    }
}

// Second half of a switch. The lock opens when the last visible move ends: the hands rising for an
// empty slot, the anchor returning to 0 for an item.
void PlayerScript::SwitchItem(GameObject* newHeldObj) {
    if (!newHeldObj) {
        MoveHands(_initialHandsYPosition, [this] { ReleaseHandLock(); });
        MoveAnchor(0);
    } else {
        newHeldObj->SetActive(true);
        SetPlacer(objPlacerScript.get(), *newHeldObj);
        MoveAnchor(0, [this] { ReleaseHandLock(); });
    }
    heldObj = newHeldObj;
}

void PlayerScript::ThrowHeldObj() {
    if (!heldObj || !canPickupThrowSwitch) return;
    // Not steeply down, and not into something right in front.
    const float pitch = kv::math::Repeat(transform().eulerAngles().x, 360);
    // Repeat wraps the pitch into 0 to 360, so looking up counts down from 360. With the limit at
    // 60, a pitch of 75 is refused, while 60 and 330 (30 degrees up) still throw.
    if (pitch > disableThrowMaxXLookAngle && pitch <= 270) return;
    // The item is set down one unit ahead before it flies, so something closer than the check
    // distance would end up around it. A separate hit record keeps the look ray's result intact.
    if (kv::Physics::Raycast(transform().position(), transform().forward(), throwRayHit, disableThrowRaycastDist,
                             raycastLayers, kv::QueryTriggerInteraction::Ignore))
        return;
    GameObject* obj = heldObj.get();
    ShowHoldingButtons(false);
    Play("throw");
    MoveHands(_initialHandsYPosition);
    StopPlacer(objPlacerScript.get());
    obj->transform().SetPosition(transform().position() + transform().forward());
    // Items that are never saved land at the top level; the rest join the cafe's placed items.
    auto* flags = obj->GetComponent<EntityEnumFlag>();
    GameManager* gm = GameManager::Instance();
    // An object without flags counts as saved. A null parent, also used when there is no
    // GameManager, means the top level.
    kv::Transform* parent = gm && !(flags && flags->Has(EntityEnum::NoSave)) ? gm->KaveloItemParent.get() : nullptr;
    obj->transform().SetParent(parent, true);
    if (inventoryScript) inventoryScript->RemoveCurrentlyHeldItem();
    if (auto* body = obj->GetComponent<kv::Rigidbody>()) {
        // Must come before the force, since a kinematic body does not respond to forces.
        body->isKinematic = false;
        // Aims through the centre of the screen, or along the view when there is no camera. As an
        // impulse, the same throwForce gives a heavier body less speed: 10 on a mass of 2 adds 5.
        kv::Vector3 dir = mainCam ? mainCam->ViewportPointToRay({0.5f, 0.5f}).direction : transform().forward();
        body->AddForce(dir * throwForce, kv::ForceMode::Impulse);
    }
    if (inventoryScript) inventoryScript->RestoreObjectPropertiesAndLayers(obj, obj->CompareTag("BasketBall"));
    if (auto* pickable = obj->GetComponent<PickablesScript>()) pickable->Thrown();
    heldObj.reset();
}

void PlayerScript::PlaceObject(GameObject* placedObj, bool isKinematicAfterPlace) {
    ShowHoldingButtons(false);
    Play("place");
    MoveHands(_initialHandsYPosition);
    if (inventoryScript) inventoryScript->RestoreObjectPropertiesAndLayers(placedObj, false);
    // The bodies are found through heldObj, so this has to happen before the reset below. Every
    // rigidbody in its hierarchy gets the same kinematic setting.
    if (heldObj) {
        std::vector<kv::Rigidbody*> bodies;
        heldObj->GetComponentsInChildren(bodies);
        for (kv::Rigidbody* rb : bodies) rb->isKinematic = isKinematicAfterPlace;
    }
    if (auto* poster = placedObj ? placedObj->GetComponent<PosterController>() : nullptr) poster->Placed();
    if (inventoryScript) inventoryScript->RemoveCurrentlyHeldItem();
    heldObj.reset();
    StopPlacer(objPlacerScript.get());
}

}  // namespace kav
