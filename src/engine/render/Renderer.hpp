#pragma once
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/Component.hpp"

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

    MaterialRef sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void SetSharedMaterial(MaterialRef m);
    MaterialRef material(std::size_t slot = 0);

    void SetPropertyBlock(const MaterialPropertyBlock& b) { block_ = b; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // World-space bounds of what is drawn.
    virtual Bounds bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialPropertyBlock block_;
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
