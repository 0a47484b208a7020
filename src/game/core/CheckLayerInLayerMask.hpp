#pragma once
#include "engine/scene/Layers.hpp"

#include <string_view>

namespace kav::CheckLayerInLayerMask {

// Whether the mask holds the layer, taken modulo 32 as a bit index (so -1 tests bit 31).
bool CheckLayer(kv::LayerMask layerMask, int layer);
// The same for a layer by name; a name that names no layer is layer -1.
bool CheckLayerName(kv::LayerMask layerMask, std::string_view layerName);

}  // namespace kav::CheckLayerInLayerMask
