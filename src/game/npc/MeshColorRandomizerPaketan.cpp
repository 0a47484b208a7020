/*
 * Draws one colour set and paints its colours onto the slots, pairing them by index.
 */
#include "game/npc/MeshColorRandomizerPaketan.hpp"

#include "engine/scene/Runtime.hpp"

#include <algorithm>

namespace kav {

void MeshColorRandomizerPaketan::SetColors() {
    if (paketColors.empty()) return;
    colorsToApply = paketColors[static_cast<std::size_t>(kv::RT().random().Range(0, int(paketColors.size())))].colors;
    // The shorter list decides: three slots and two colours give 2.
    const std::size_t n = std::min(materialIndex.size(), colorsToApply.size());
    for (std::size_t i = 0; i < n; ++i) SetSlotColor(materialIndex[i], colorsToApply[i]);
}

}  // namespace kav
