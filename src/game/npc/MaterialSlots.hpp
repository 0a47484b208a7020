#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class Renderer;
}

namespace kav {

// The material slots a look randomizer paints: the same slot indices on every listed renderer,
// as a jointed person draws each body part with its own renderer sharing one slot layout. Each
// renderer gets its own copy of a painted slot's material; the shared one stays as it was.
struct MaterialSlots {
    std::vector<kv::Ref<kv::Renderer>> renderers;
    std::vector<int> materialIndex;

    void SetColor(int slot, const kv::Color& color) const;
    void SetTexture(int slot, const kv::TextureRef& texture) const;
};

}  // namespace kav
