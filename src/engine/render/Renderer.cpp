/*
 * Keeps a renderer's materials and property blocks by slot, tells the RenderRegistry when a
 * renderer is switched on or off or gets a new first material, and works out the world bounds of
 * meshes and sprites. The vectors of own copies and slot blocks grow only when written, so readers
 * check a slot against their size first.
 */
#include "engine/render/Renderer.hpp"

#include "engine/render/RenderRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace kv {

void Renderer::SetSharedMaterial(MaterialRef m) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(m);
    // The new material is shared again, so the next material(0) clones it instead of handing out
    // the shared one.
    if (!ownCopy_.empty()) ownCopy_[0] = false;
    if (isActiveAndEnabled()) RT().Service<RenderRegistry>().changed.push_back(this);
}

MaterialRef Renderer::material(std::size_t slot) {
    if (slot >= sharedMaterials.size()) return nullptr;
    if (ownCopy_.size() < sharedMaterials.size()) ownCopy_.resize(sharedMaterials.size(), false);
    if (!ownCopy_[slot] && sharedMaterials[slot]) {
        sharedMaterials[slot] = sharedMaterials[slot]->Clone();
        ownCopy_[slot] = true;
    }
    return sharedMaterials[slot];
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& b, std::size_t slot) {
    if (slotBlocks_.size() <= slot) slotBlocks_.resize(slot + 1);
    slotBlocks_[slot] = b;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, std::size_t slot) const {
    out = slot < slotBlocks_.size() && slotBlocks_[slot] ? *slotBlocks_[slot] : MaterialPropertyBlock{};
}

const MaterialPropertyBlock& Renderer::propertyBlock(std::size_t slot) const {
    return slot < slotBlocks_.size() && slotBlocks_[slot] ? *slotBlocks_[slot] : block_;
}

void Renderer::OnEnable() {
    auto& reg = RT().Service<RenderRegistry>();
    RenderRegistry::Add(reg.renderers, this);
    reg.changed.push_back(this);
    if (isStatic) ++reg.staticVersion;
}

void Renderer::OnDisable() {
    auto& reg = RT().Service<RenderRegistry>();
    RenderRegistry::Remove(reg.renderers, this);
    // A renderer that is off must not stay listed as changed, or the list could keep a pointer to
    // one already destroyed.
    RenderRegistry::Remove(reg.changed, this);
    if (isStatic) ++reg.staticVersion;
}

MeshFilter* MeshRenderer::filter() const { return GetComponent<MeshFilter>(); }

Bounds MeshRenderer::bounds() const {
    MeshFilter* f = filter();
    if (!f || !f->mesh) return {transform().position(), {0, 0, 0}};
    return f->mesh->bounds().Transformed(transform().localToWorld());
}

Bounds SpriteRenderer::bounds() const {
    Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
    // The box is centred away from the origin by the pivot: size 2 by 1 with pivot (0, 0) gives
    // centre (1, 0.5).
    Vector3 c{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
    Bounds local{c, {size.x * 0.5f, size.y * 0.5f, 0.01f}};
    return local.Transformed(transform().localToWorld());
}

}  // namespace kv
