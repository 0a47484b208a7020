/*
 * Tests one layer's bit in a mask, turning a name into its number first.
 */
#include "game/core/CheckLayerInLayerMask.hpp"

#include "engine/scene/Runtime.hpp"

namespace kav::CheckLayerInLayerMask {

// The & 31 keeps the shift in range: layer 34 tests bit 2.
bool CheckLayer(kv::LayerMask layerMask, int layer) { return (layerMask.bits >> (layer & 31)) & 1u; }

bool CheckLayerName(kv::LayerMask layerMask, std::string_view layerName) {
    return CheckLayer(layerMask, kv::RT().layers().NameToLayer(layerName));
}

}  // namespace kav::CheckLayerInLayerMask
