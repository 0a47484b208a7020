/*
 * Draws one texture and prints that same one on each listed slot; an empty list leaves the slots
 * as they are.
 */
#include "game/npc/MeshTextureRandomizer.hpp"

#include "engine/scene/Runtime.hpp"

namespace kav {

void MeshTextureRandomizer::SetTexture() {
    if (textures.empty()) return;
    const kv::TextureRef& drawn = textures[static_cast<std::size_t>(kv::RT().random().Range(0, int(textures.size())))];
    for (int slot : materialIndex) SetSlotTexture(slot, drawn);
}

}  // namespace kav
