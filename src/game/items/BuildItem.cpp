#include "game/items/BuildItem.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
bool BuildItem::isValid() const { return Prefab != nullptr; }
}  // namespace kav
