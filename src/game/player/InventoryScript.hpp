#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"

#include <array>

namespace kv {
class GameObject;
}

namespace kav {

class HotbarButtonScript;

// The hotbar: eight hand slots, the first MaxUsableSlots usable, one selected. Carried objects
// are children of the player's held-item anchor, inert (no collisions, kinematic) and hidden
// unless selected; they leave the hotbar only by a throw or a placement.
class InventoryScript final : public kv::Component {
public:
    static constexpr int kSlotCount = 8;

    std::array<kv::Ref<kv::GameObject>, kSlotCount> handItems;
    kv::Ref<kv::GameObject> hotbar;
    std::array<kv::Ref<HotbarButtonScript>, kSlotCount> hotbarButtons;
    kv::SpriteRef itemWithoutImageSprite;
    kv::Color _colorHotBarInactive;  // set with the hotbar's look

    int MaxUsableSlots() const { return _maxUsableSlots; }
    // At most 8; shows exactly the first that many slot buttons. Unlocks only ever raise it.
    void SetMaxUsableSlots(int value);
    int CurrSelectedItemIdx() const { return _currSelectedItemIdx; }
    void SetCurrSelectedItemIdx(int v) { _currSelectedItemIdx = v; }

    // Selects slot idx and returns what it holds.
    kv::GameObject* SwitchItem(int idx);
    void AssignCurrentlyHeldItem(kv::GameObject* item);
    void RemoveCurrentlyHeldItem();
    void SetPickedUpObjectProperties(kv::GameObject* obj);
    // One physics step later, the layers the object had when made (or "Default" for all).
    void RestoreObjectPropertiesAndLayers(kv::GameObject* obj, bool restoreToDefaultLayer);
    // The hotbar's re-created objects, one per slot (an entry may be null).
    void LoadKaveloObjectsInHand(const std::array<kv::GameObject*, kSlotCount>& loadedObj);
    // The slot after and before the selected one, wrapping within the usable ones.
    int NextItem() const;
    int PrevItem() const;
    void SetActiveHotbar(bool isActive);

    void Awake() override;
    void Start() override;

private:
    void SetHotbarBG();
    void SetSlotIcon(int idx, kv::GameObject* item);
    kv::Routine RestoreRoutine(kv::Ref<kv::GameObject> obj, bool restoreToDefaultLayer);

    int _maxUsableSlots = 2;
    int _currSelectedItemIdx = 0;
};

}  // namespace kav
