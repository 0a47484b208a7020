/*
 * Keeps the hand slots, the selected index and the hotbar's pictures in step. Picking up stores
 * the object in the selected slot and makes it inert; removing only clears the slot, and its
 * layers and seat come back through RestoreObjectPropertiesAndLayers. Loading fills the slots
 * directly and then raises slot 0's item through the player.
 */
#include "game/player/InventoryScript.hpp"

#include "engine/navigation/NavMeshObstacle.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Image.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/player/HotbarButtonScript.hpp"
#include "game/player/PlayerScript.hpp"

#include <vector>

namespace kav {

using kv::GameObject;

namespace {
constexpr std::string_view kTableTag = "Table";

// Covers the bodies of child objects too. RestoreRoutine does not undo this; it brings back only
// layers and the table's seat.
void SetKinematic(GameObject& obj) {
    std::vector<kv::Rigidbody*> bodies;
    obj.GetComponentsInChildren(bodies);
    for (kv::Rigidbody* rb : bodies) rb->isKinematic = true;
}

// A table carries its seat: the seat hides and stops blocking walkers while the table is carried.
void ShowTableSeat(GameObject& table, bool show) {
    if (auto* seat = table.GetComponentInChildren<ComputerSetScript>(true)) {
        // Told while the seat is still active, before it is hidden.
        if (!show) seat->TablePickedUp();
        seat->gameObject().SetActive(show);
    }
    if (auto* obstacle = table.GetComponentInChildren<kv::NavMeshObstacle>(true)) obstacle->SetEnabled(show);
}
}  // namespace

void InventoryScript::Awake() { SetMaxUsableSlots(2); }

void InventoryScript::Start() { SetHotbarBG(); }

void InventoryScript::SetMaxUsableSlots(int value) {
    // A value of 10 becomes 8, which keeps the slot loops within the arrays.
    _maxUsableSlots = value < kSlotCount ? value : kSlotCount;
    for (int i = 0; i < kSlotCount; ++i)
        if (HotbarButtonScript* b = hotbarButtons[std::size_t(i)].get()) b->gameObject().SetActive(i < _maxUsableSlots);
}

GameObject* InventoryScript::SwitchItem(int idx) {
    // The index goes straight into the slot arrays, so it must lie from 0 to 7.
    _currSelectedItemIdx = idx;
    SetHotbarBG();
    return handItems[std::size_t(idx)].get();
}

void InventoryScript::AssignCurrentlyHeldItem(GameObject* item) {
    handItems[std::size_t(_currSelectedItemIdx)] = item;
    SetSlotIcon(_currSelectedItemIdx, item);
    SetPickedUpObjectProperties(item);
}

void InventoryScript::RemoveCurrentlyHeldItem() {
    // Lets go of the reference only; the object itself lives on in the scene.
    handItems[std::size_t(_currSelectedItemIdx)].reset();
    SetSlotIcon(_currSelectedItemIdx, nullptr);
}

void InventoryScript::SetPickedUpObjectProperties(GameObject* obj) {
    if (!obj) return;
    const int nonCollision = kv::RT().layers().NameToLayer("NonCollision");
    obj->SetLayer(nonCollision);
    // Direct children only, the same depth that RestoreRoutine puts back.
    for (kv::Transform* child : obj->transform().children()) child->gameObject().SetLayer(nonCollision);
    if (obj->CompareTag(kTableTag)) ShowTableSeat(*obj, false);
    SetKinematic(*obj);
}

void InventoryScript::RestoreObjectPropertiesAndLayers(GameObject* obj, bool restoreToDefaultLayer) {
    StartRoutine(RestoreRoutine(obj, restoreToDefaultLayer));
}

kv::Routine InventoryScript::RestoreRoutine(kv::Ref<GameObject> obj, bool restoreToDefaultLayer) {
    // The object is held by a Ref across the wait, so one destroyed in the meantime is noticed by
    // the check that follows.
    co_await kv::WaitForFixedUpdate{};
    if (!obj) co_return;
    if (auto* pickable = obj->GetComponent<PickablesScript>()) {
        // A copy, so forcing the default layer below does not overwrite the layers the object
        // remembers.
        std::vector<int> layers = pickable->ObjLayers();
        if (restoreToDefaultLayer)
            for (int& l : layers) l = kv::Layers::kDefault;
        // An object that gained children since it was made leaves the new ones as they are.
        const auto& children = obj->transform().children();
        if (!layers.empty()) obj->SetLayer(layers[0]);
        // Entry 0 is the object and entry i its child i - 1: with layers {8, 9, 9} the object gets
        // 8 and its first two children 9.
        for (std::size_t i = 1; i < layers.size() && i - 1 < children.size(); ++i)
            children[i - 1]->gameObject().SetLayer(layers[i]);
    }
    if (obj->CompareTag(kTableTag)) ShowTableSeat(*obj, true);
}

void InventoryScript::LoadKaveloObjectsInHand(const std::array<GameObject*, kSlotCount>& loadedObj) {
    auto* player = GetComponent<PlayerScript>();
    for (int i = 0; i < kSlotCount; ++i) {
        GameObject* obj = loadedObj[std::size_t(i)];
        handItems[std::size_t(i)] = obj;
        if (!obj) continue;
        // Parented before the local pose is set, since positionOnCam and rotationOnCam are
        // relative to the held-item anchor.
        if (player && player->heldItemParent) obj->transform().SetParent(player->heldItemParent.get(), false);
        SetPickedUpObjectProperties(obj);
        if (auto* pickable = obj->GetComponent<PickablesScript>()) {
            obj->transform().SetLocalPosition(pickable->positionOnCam);
            obj->transform().SetLocalEulerAngles(pickable->rotationOnCam);
        }
        SetSlotIcon(i, obj);
        obj->SetActive(false);
    }
    // The scene starts with slot 0's item in hand, raised by the usual switch.
    if (handItems[0] && player) {
        // Selecting slot 1 first makes the move to slot 0 a real change of slot.
        _currSelectedItemIdx = 1;
        player->StartSwitchItem(0);
    }
}

int InventoryScript::NextItem() const {
    int next = _currSelectedItemIdx + 1;
    // With two usable slots, 0 leads to 1 and 1 back to 0.
    return next >= _maxUsableSlots ? 0 : next;
}

int InventoryScript::PrevItem() const {
    int prev = _currSelectedItemIdx - 1;
    return prev < 0 ? _maxUsableSlots - 1 : prev;
}

void InventoryScript::SetActiveHotbar(bool isActive) {
    if (hotbar) hotbar->SetActive(isActive);
}

void InventoryScript::SetHotbarBG() {
    for (int i = 0; i < kSlotCount; ++i) {
        HotbarButtonScript* b = hotbarButtons[std::size_t(i)].get();
        if (b && b->buttonBG)
            b->buttonBG->color = i == _currSelectedItemIdx ? kv::Color::White() : _colorHotBarInactive;
    }
}

void InventoryScript::SetSlotIcon(int idx, GameObject* item) {
    HotbarButtonScript* b = hotbarButtons[std::size_t(idx)].get();
    if (!b || !b->itemImage) return;
    kv::SpriteRef sprite;
    if (item) {
        auto* pickable = item->GetComponent<PickablesScript>();
        // An item with no placeable data gets the fallback picture, while an empty slot keeps the
        // empty sprite.
        sprite = pickable && pickable->itemToPlace ? pickable->itemToPlace->UiPicture : itemWithoutImageSprite;
    }
    b->itemImage->sprite = sprite;
    // White keeps the picture's own colours; alpha 0 stops an empty slot from showing as a blank
    // square.
    b->itemImage->color = {1, 1, 1, sprite ? 1.0f : 0.0f};
}

}  // namespace kav
