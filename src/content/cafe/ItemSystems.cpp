#include "content/cafe/CafeScene.hpp"

// Placeholder body: the owner of this piece of the scene replaces it.
namespace kav::content {
void AddItemSystems(CafeScene&) {}
}  // namespace kav::content
