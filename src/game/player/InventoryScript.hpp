#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <array>

namespace kv {
class GameObject;
}

namespace kav {

class HotbarButtonScript;

// The hotbar: eight hand slots, the first MaxUsableSlots usable, one selected.
class InventoryScript final : public kv::Component {
public:
    static constexpr int kSlotCount = 8;

    std::array<kv::Ref<kv::GameObject>, kSlotCount> handItems;
    kv::Ref<kv::GameObject> hotbar;
    std::array<kv::Ref<HotbarButtonScript>, kSlotCount> hotbarButtons;
    kv::SpriteRef itemWithoutImageSprite;
    kv::Color _colorHotBarInactive{1, 1, 1, 0.5f};

    int MaxUsableSlots() const { return _maxUsableSlots; }
    void SetMaxUsableSlots(int value);  // at most 8; shows the first that many slot buttons
    int CurrSelectedItemIdx() const { return _currSelectedItemIdx; }
    void SetCurrSelectedItemIdx(int v) { _currSelectedItemIdx = v; }

    kv::GameObject* SwitchItem(int idx);
    void AssignCurrentlyHeldItem(kv::GameObject* item);
    void RemoveCurrentlyHeldItem();
    void SetPickedUpObjectProperties(kv::GameObject* obj);
    void RestoreObjectPropertiesAndLayers(kv::GameObject* obj, bool restoreToDefaultLayer);
    // The hotbar's re-created objects, one per slot (an entry may be null).
    void LoadKaveloObjectsInHand(const std::array<kv::GameObject*, kSlotCount>& loadedObj);
    int NextItem() const;
    int PrevItem() const;
    void SetActiveHotbar(bool isActive);

    void Awake() override;

private:
    int _maxUsableSlots = 2;
    int _currSelectedItemIdx = 0;
};

}  // namespace kav
