#pragma once
#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class Renderer;
}

namespace kav {

// Puts one drawn material on chosen slots of its renderers, once at start.
class MaterialRandomizer final : public kv::Component {
public:
    struct MeshRandomizer {
        kv::Ref<kv::Renderer> mesh;
        std::vector<int> materialIndex;
    };
    std::vector<MeshRandomizer> meshes;
    std::vector<kv::MaterialRef> randomMaterials;
    kv::MaterialRef matToApply;

    void Start() override;
};

}  // namespace kav
