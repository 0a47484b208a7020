#include "game/shop/ShopInstance.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
kv::Transform* ShopInstance::GetRandomSpawner() { return nullptr; }
void ShopInstance::SetSpecialItemPurchased(int) {}
}  // namespace kav
