/*
 * Resolves which renderers a slot list applies to and paints a colour or a texture on one slot of
 * each. Both setters share a helper that handles the property blocks and differ only in the paint
 * step they hand it.
 */
#include "game/npc/MaterialSlots.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace kav {

namespace {

template <class Paint>
void PaintSlot(const MeshSlots& slots, int slot, Paint paint) {
    // A negative slot has to stop here, since the casts below would turn it into a huge index.
    if (slot < 0) return;
    kv::MaterialPropertyBlock block;
    for (kv::Renderer* r : slots.SlotRenderers()) {
        // Read before painting, so that what the block already holds, such as a texture, survives
        // a change of colour.
        r->GetPropertyBlock(block, static_cast<std::size_t>(slot));
        paint(block);
        r->SetPropertyBlock(block, static_cast<std::size_t>(slot));
    }
}

}  // namespace

std::vector<kv::Renderer*> MeshSlots::SlotRenderers() const {
    std::vector<kv::Renderer*> renderers;
    if (kv::Renderer* one = mesh.get())
        renderers.push_back(one);
    else if (kv::Transform* body = skinnedMesh.get())
        body->gameObject().GetComponentsInChildren(renderers, true);
    // Empty when neither reference is set; painting then does nothing.
    return renderers;
}

void MeshSlots::SetSlotColor(int slot, const kv::Color& color) const {
    PaintSlot(*this, slot, [&](kv::MaterialPropertyBlock& b) { b.SetColor(kv::MaterialProperty::Color, color); });
}

void MeshSlots::SetSlotTexture(int slot, const kv::TextureRef& texture) const {
    PaintSlot(*this, slot,
              [&](kv::MaterialPropertyBlock& b) { b.SetTexture(kv::MaterialProperty::MainTexture, texture); });
}

}  // namespace kav
