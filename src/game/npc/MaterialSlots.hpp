#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class Renderer;
class Transform;
}  // namespace kv

namespace kav {

// The material slots a look randomizer paints: on one renderer, or on a jointed body whose limbs
// each draw with a renderer of their own, all with one slot layout. Paint goes through each
// renderer's block for the slot, so that people made from one template share their materials.
struct MeshSlots {
    kv::Ref<kv::Renderer> mesh;          // used when set
    kv::Ref<kv::Transform> skinnedMesh;  // else every renderer below this, shown or not
    std::vector<int> materialIndex;

    std::vector<kv::Renderer*> SlotRenderers() const;
    void SetSlotColor(int slot, const kv::Color& color) const;
    void SetSlotTexture(int slot, const kv::TextureRef& texture) const;
};

}  // namespace kav
