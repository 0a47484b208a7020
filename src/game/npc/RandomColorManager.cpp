#include "game/npc/RandomColorManager.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
kv::Color RandomColorManager::GetRandomSkinColor() const { return {1, 1, 1, 1}; }
kv::Color RandomColorManager::GetRandomHairColor() const { return {1, 1, 1, 1}; }
}  // namespace kav
