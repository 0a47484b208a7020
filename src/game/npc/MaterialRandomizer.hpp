#pragma once
#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"
#include "game/npc/MaterialSlots.hpp"

#include <vector>

namespace kav {

// Puts one drawn material on chosen slots of its renderers, once at start. Unlike the colour
// randomizers it gives those renderers materials of their own.
class MaterialRandomizer final : public kv::Component {
public:
    using MeshRandomizer = MeshSlots;
    std::vector<MeshRandomizer> meshes;
    std::vector<kv::MaterialRef> randomMaterials;
    kv::MaterialRef matToApply;

    void Start() override;
};

}  // namespace kav
