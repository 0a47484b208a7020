/*
 * Draws one material from the list at start and writes it into the listed slots of each renderer
 * its entries resolve to; slot numbers outside a renderer's material list are skipped.
 */
#include "game/npc/MaterialRandomizer.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav {

void MaterialRandomizer::Start() {
    if (randomMaterials.empty()) return;
    matToApply = randomMaterials[static_cast<std::size_t>(kv::RT().random().Range(0, int(randomMaterials.size())))];
    for (const MeshRandomizer& m : meshes)
        for (kv::Renderer* renderer : m.SlotRenderers())
            for (int slot : m.materialIndex)
                if (slot >= 0 && std::size_t(slot) < renderer->sharedMaterials.size())
                    renderer->sharedMaterials[static_cast<std::size_t>(slot)] = matToApply;
}

}  // namespace kav
