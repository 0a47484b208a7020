#pragma once
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "game/npc/MaterialSlots.hpp"

#include <vector>

namespace kav {

// Prints one drawn texture on an NPC's slots once, when it starts: a shirt's pattern, a face.
class MeshTextureRandomizer final : public kv::Component, public MeshSlots {
public:
    std::vector<kv::TextureRef> textures;

    void SetTexture();

    void Start() override { SetTexture(); }
};

}  // namespace kav
