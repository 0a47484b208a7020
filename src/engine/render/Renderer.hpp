#pragma once
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/Component.hpp"

#include <optional>
#include <vector>

namespace kv {

class MeshFilter : public Component {
public:
    MeshRef mesh;
};

// Draws something with one material per slot. Materials are shared; `material(i)` makes this
// renderer's own copy the first time, as rules that tint one object expect.
class Renderer : public Component {
public:
    std::vector<MaterialRef> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;
    bool isStatic = false;    // never moves: its sun shadow is drawn once and cached
    bool blobShadow = false;  // a soft round shadow under it where there is no shadow map
    // Lit by the street's lamps wherever it stands, and seen from inside a walled room only through
    // its openings out: a building's outer shell, which faces outwards only.
    bool outdoors = false;

    MaterialRef sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void SetSharedMaterial(MaterialRef m);
    MaterialRef material(std::size_t slot = 0);

    // Overrides that leave the shared materials alone: the renderer's own for every slot, and a
    // slot's own, which replaces it for that slot.
    void SetPropertyBlock(const MaterialPropertyBlock& b) { block_ = b; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& b, std::size_t slot);
    void GetPropertyBlock(MaterialPropertyBlock& out, std::size_t slot) const;  // empty for a slot without
    const MaterialPropertyBlock& propertyBlock() const { return block_; }
    const MaterialPropertyBlock& propertyBlock(std::size_t slot) const;  // the one that draws the slot

    // World-space bounds of what is drawn.
    virtual Bounds bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialPropertyBlock block_;
    std::vector<std::optional<MaterialPropertyBlock>> slotBlocks_;
    std::vector<bool> ownCopy_;
};

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    MeshFilter* filter() const;
};

// A textured quad in the world (the wire panel, stickers, icons in the world).
class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::White();
    Vector2 size{1, 1};  // metres; the drawn size that rules may stretch
    bool flipX = false;
    int sortingOrder = 0;
    Bounds bounds() const override;
};

}  // namespace kv
