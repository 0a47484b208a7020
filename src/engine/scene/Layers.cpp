/*
 * Keeps 32 layer names and finds layers by name or index; GetMask resolves each name through
 * NameToLayer, and a name not found adds no bit to the mask.
 */
#include "engine/scene/Layers.hpp"

namespace kv {

Layers::Layers() {
    names_[kDefault] = "Default";
    names_[1] = "TransparentFX";
    names_[kIgnoreRaycast] = "Ignore Raycast";
    names_[4] = "Water";
    names_[kUI] = "UI";
}

int Layers::NameToLayer(std::string_view name) const {
    for (int i = 0; i < 32; ++i)
        if (!names_[static_cast<std::size_t>(i)].empty() && names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    // The result is a reference, so an index outside 0..31 needs a string that outlives the call.
    static const std::string empty;
    return layer >= 0 && layer < 32 ? names_[static_cast<std::size_t>(layer)] : empty;
}

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask m;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) m = m | LayerMask::Of(l);
    return m;
}

}  // namespace kv
