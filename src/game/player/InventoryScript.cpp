#include "game/player/InventoryScript.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void InventoryScript::SetMaxUsableSlots(int value) { _maxUsableSlots = value < kSlotCount ? value : kSlotCount; }
kv::GameObject* InventoryScript::SwitchItem(int) { return nullptr; }
void InventoryScript::AssignCurrentlyHeldItem(kv::GameObject*) {}
void InventoryScript::RemoveCurrentlyHeldItem() {}
void InventoryScript::SetPickedUpObjectProperties(kv::GameObject*) {}
void InventoryScript::RestoreObjectPropertiesAndLayers(kv::GameObject*, bool) {}
void InventoryScript::LoadKaveloObjectsInHand(const std::array<kv::GameObject*, kSlotCount>&) {}
int InventoryScript::NextItem() const { return 0; }
int InventoryScript::PrevItem() const { return 0; }
void InventoryScript::SetActiveHotbar(bool) {}
void InventoryScript::Awake() {}
}  // namespace kav
