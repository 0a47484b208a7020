/*
 * Paints one material slot of a surface and remembers the paint ids for saving. The colour and
 * texture overloads of ApplyPaint keep separate ids, so one surface can carry both, and the saved
 * record holds the two together.
 */
#include "game/cafe/PaintableWallScript.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "game/save/PlayerSaveData.hpp"

namespace kav {

namespace {

template <class Paint>
void PaintSlot(kv::MeshRenderer* mesh, int idx, Paint paint) {
    if (!mesh || idx < 0) return;
    const auto slot = static_cast<std::size_t>(idx);
    kv::MaterialPropertyBlock block;
    // Without this read, setting a colour would drop a texture set earlier in the block, and the
    // other way round.
    mesh->GetPropertyBlock(block, slot);
    paint(block);
    mesh->SetPropertyBlock(block, slot);
}

}  // namespace

void PaintableWallScript::ApplyPaint(const kv::Color& colour, std::string paintID) {
    PaintSlot(wallMesh.get(), materialIdx,
              [&](kv::MaterialPropertyBlock& b) { b.SetColor(kv::MaterialProperty::Color, colour); });
    appliedColorPaintID = std::move(paintID);
}

void PaintableWallScript::ApplyPaint(const kv::TextureRef& texture, std::string paintID) {
    // A null texture leaves the mesh as it was, though the id is still recorded.
    if (texture)
        PaintSlot(wallMesh.get(), materialIdx,
                  [&](kv::MaterialPropertyBlock& b) { b.SetTexture(kv::MaterialProperty::MainTexture, texture); });
    appliedTexturePaintID = std::move(paintID);
}

SavedWallPaintData PaintableWallScript::GetSavedWallPaintData() const {
    return SavedWallPaintData{wallID, appliedColorPaintID, appliedTexturePaintID, std::nullopt};
}

}  // namespace kav
