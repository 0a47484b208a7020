/*
 * Returns a random palette entry for skin or hair; Range must leave out its upper bound, or the
 * index could pass the end.
 */
#include "game/npc/RandomColorManager.hpp"

#include "engine/scene/Runtime.hpp"

namespace kav {

namespace {
kv::Color Draw(const std::vector<kv::Color>& palette) {
    if (palette.empty()) return {1, 1, 1, 1};
    return palette[static_cast<std::size_t>(kv::RT().random().Range(0, int(palette.size())))];
}
}  // namespace

kv::Color RandomColorManager::GetRandomSkinColor() const { return Draw(skinColors); }
kv::Color RandomColorManager::GetRandomHairColor() const { return Draw(hairColors); }

}  // namespace kav
