// The look ray: what the player looks at colours the crosshair and names itself in the prompt.
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/cafe/PaintRackScript.hpp"
#include "game/core/LanguageText.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/menus/MoneyHUDDisplayScript.hpp"
#include "game/player/ITriggerEvent.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/shop/AudioDiscBuyableInteractables.hpp"
#include "game/story/OnTriggerPayMoney.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <algorithm>

namespace kav {

using kv::GameObject;

namespace {
// Green marks something to pick up, buy or interact with, red a character on the NPC layer; white
// is the neutral colour.
constexpr kv::Color kGreen{0, 1, 0, 1};
constexpr kv::Color kRed{1, 0, 0, 1};
}  // namespace

// Volumes are left to the player's sensor: the ray sees only what is solid, so a seat's volume
// over its table never hides the table.
bool PlayerScript::CastLookRay() {
    // The result goes into the member hit, which Pickup reads later to know what to take.
    return kv::Physics::Raycast(transform().position(), transform().forward(), hit, raycastDist, raycastLayers,
                                kv::QueryTriggerInteraction::Ignore);
}

void PlayerScript::SetCrosshair(kv::Color c) {
    if (crosshair) crosshair->color = c;
}

// Stores both languages and then refreshes the text, so the order matters: the refresh picks from
// the strings set just before.
void PlayerScript::ShowPrompt(const std::string& en, const std::string& id, kv::Color color) {
    if (!itemNameText) return;
    itemNameText->stringText = {en, id};
    itemNameText->color = color;
    itemNameText->UpdateCurrentLanguage();
}

// Picks one target per frame, in this order: a solid object on the pickables layer, an NPC, the
// trigger the player stands in, nothing. With an item in hand the first two drop out, but a
// trigger's prompt can still show.
void PlayerScript::UpdateLook() {
    // With an item in hand nothing is looked at: the placer's ghost shows where it goes.
    const bool looked = !heldObj && CastLookRay() && hit.collider;
    GameObject* obj = looked ? &hit.collider->gameObject() : nullptr;
    if (obj && obj->layer() == _pickablesLayer) {
        SetCrosshair(kGreen);
        // The prompt is built once per object, while the crosshair is set each frame. A name that
        // changes while being looked at therefore shows only after looking away and back.
        if (previouslyLookedAtObject == obj) return;
        if (std::find(pickableTags.begin(), pickableTags.end(), obj->tag()) != pickableTags.end()) {
            auto* pickable = obj->GetComponent<PickablesScript>();
            if (pickable && pickable->itemToPlace) {
                const BuildItem& item = *pickable->itemToPlace;
                ShowPrompt(item.itemNameEn, item.itemNameId, item.itemNameTextColor);
            }
        } else if (obj->CompareTag(PaintRackScript::kTag)) {
            if (auto* rack = obj->GetComponent<PaintRackScript>()) {
                ShowPrompt(rack->interactionNameEn, rack->interactionNameId, rack->itemNameTextColor);
                // The money display opens only when the priced object changes. A rack without data
                // is not remembered, so it opens nothing and leaves the record as it was.
                if (previouslyLookedAtBuyable.get() != obj && rack->data) {
                    if (moneyDisplay) moneyDisplay->AnimOpen(rack->data->moneyType(), false);
                    previouslyLookedAtBuyable = obj;
                }
            }
        } else if (obj->CompareTag(GenericBuyableItemInteractables::kTag)) {
            if (auto* stand = obj->GetComponent<GenericBuyableItemInteractables>()) ShowStandPrompt(*stand);
        }
        // Any other object of the layer keeps the prompt's text.
        if (itemNameAnim) itemNameAnim->AnimationOpen();
        previouslyLookedAtObject = obj;
        // Forgetting the trigger makes its prompt come back when the player looks away from this
        // object while still standing in the volume.
        previousInteractionTrigger.reset();
        return;
    }
    if (obj && obj->layer() == _interactableNPCLayer) {
        SetCrosshair(kRed);
        ClearItemName();
        return;
    }
    if (_playerInteractScript && _playerInteractScript->CurrentTriggerEvent()) {
        ShowInteractionTriggerName();
    } else {
        SetCrosshair(kv::Color::White());
        ClearItemName();
    }
}

void PlayerScript::ShowStandPrompt(GenericBuyableItemInteractables& stand) {
    ShowPrompt(stand.interactionNameEn, stand.interactionNameId, stand.itemNameTextColor);
    GameObject* obj = &stand.gameObject();
    if (previouslyLookedAtBuyable.get() != obj) {
        // The flag passed along tells whether the item has a WP price above zero. A stand with
        // disc data as well opens the display a second time, so the disc's money type is the one
        // that stays.
        if (const ShopItemPCRef& item = stand.shopItem) {
            if (moneyDisplay) moneyDisplay->AnimOpen(item->moneyType(), item->PriceWP() > 0);
            previouslyLookedAtBuyable = obj;
        }
        if (const auto* discs = dynamic_cast<const AudioDiscBuyableInteractables*>(&stand); discs && discs->audioData) {
            if (moneyDisplay) moneyDisplay->AnimOpen(discs->audioData->moneyType(), false);
            previouslyLookedAtBuyable = obj;
        }
    }
    // Lets a paying trigger open the display for its own price again after the player has looked
    // at this stand.
    previousInteractionTriggerBuyable.reset();
}

// Needs a current trigger event, which UpdateLook checks before calling; it is used here without
// another test.
void PlayerScript::ShowInteractionTriggerName() {
    SetCrosshair(kGreen);
    ITriggerEvent* current = _playerInteractScript->CurrentTriggerEvent();
    // ITriggerEvent is an interface and the remembered reference holds a Component, so the cast
    // crosses over to the component side of the same object.
    kv::Component* currentComponent = dynamic_cast<kv::Component*>(current);
    if (previousInteractionTrigger == currentComponent) return;
    ShowPrompt(current->InteractionNameEn(), current->InteractionNameId(), current->InteractionNameTextColor());
    if (itemNameAnim) itemNameAnim->AnimationOpen();
    previousInteractionTrigger = currentComponent;
    // Without this, looking back at the same object would take the early return in UpdateLook and
    // leave the trigger's name on screen.
    previouslyLookedAtObject.reset();
    // The paying interactables open the money display for their price's kind as they come;
    // every other one closes what a priced thing opened.
    if (auto* pay = dynamic_cast<OnTriggerPayMoney*>(currentComponent)) {
        if (previousInteractionTriggerBuyable.get() != currentComponent) {
            if (moneyDisplay) moneyDisplay->AnimOpen(pay->type, false);
            previousInteractionTriggerBuyable = currentComponent;
        }
    } else if (moneyDisplay && (CheckReference(previouslyLookedAtBuyable) != 0 ||
                                CheckReference(previousInteractionTriggerBuyable) != 0)) {
        moneyDisplay->AnimClose();
    }
    // Reset only after the check above has read it. The next look at the same stand or rack then
    // opens the display anew.
    previouslyLookedAtBuyable.reset();
}

// Closes the prompt once: a prompt already closed and at rest is left alone.
void PlayerScript::ClearItemName() {
    // Runs every frame with nothing to show, so it has to be cheap and must not restart the
    // closing animation. With nothing remembered it goes on only when the prompt rests at full
    // scale 1, which means it is still open. A remembered object that was destroyed gives -1, not
    // 0, and so still closes its prompt.
    if (CheckReference(previouslyLookedAtObject) == 0 && CheckReference(previousInteractionTrigger) == 0) {
        if (!itemNameText || (itemNameAnim && itemNameAnim->IsAnimating())) return;
        if (itemNameText->transform().localScale() != kv::Vector3{1, 1, 1}) return;
    }
    if (itemNameAnim) itemNameAnim->AnimationClose();
    // Closes the money display only if a priced thing was remembered, so a display opened by
    // something else is left alone here.
    if (moneyDisplay &&
        (CheckReference(previouslyLookedAtBuyable) != 0 || CheckReference(previousInteractionTriggerBuyable) != 0))
        moneyDisplay->AnimClose();
    previouslyLookedAtObject.reset();
    previousInteractionTrigger.reset();
    previouslyLookedAtBuyable.reset();
    previousInteractionTriggerBuyable.reset();
}

}  // namespace kav
