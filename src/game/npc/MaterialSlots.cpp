#include "game/npc/MaterialSlots.hpp"

#include "engine/render/Renderer.hpp"

namespace kav {

void MaterialSlots::SetColor(int slot, const kv::Color& color) const {
    if (slot < 0) return;
    for (const kv::Ref<kv::Renderer>& r : renderers)
        if (kv::Renderer* renderer = r.get())
            if (kv::MaterialRef m = renderer->material(static_cast<std::size_t>(slot))) m->color = color;
}

void MaterialSlots::SetTexture(int slot, const kv::TextureRef& texture) const {
    if (slot < 0) return;
    for (const kv::Ref<kv::Renderer>& r : renderers)
        if (kv::Renderer* renderer = r.get())
            if (kv::MaterialRef m = renderer->material(static_cast<std::size_t>(slot))) m->mainTexture = texture;
}

}  // namespace kav
