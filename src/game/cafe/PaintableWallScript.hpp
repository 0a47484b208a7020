#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <string>

namespace kv {
class MeshRenderer;
}

namespace kav {

struct SavedWallPaintData;

// One paintable surface of the cafe (tag "PaintableWall"): its id and the paints it wears, a
// colour and, where it takes textures, a texture.
class PaintableWallScript final : public kv::Component {
public:
    static constexpr std::string_view kTag = "PaintableWall";

    std::string wallID;
    std::string appliedColorPaintID;
    std::string appliedTexturePaintID;
    kv::Ref<kv::MeshRenderer> wallMesh;
    int materialIdx = 0;
    bool isPaintWithTexture = false;  // a floor: takes texture paints as well as colours

    const std::string& WallID() const { return wallID; }
    void SetWallID(std::string id) { wallID = std::move(id); }
    void ApplyPaint(const kv::Color& colour, std::string paintID);
    // A null texture keeps the picture but still records the id.
    void ApplyPaint(const kv::TextureRef& texture, std::string paintID);
    SavedWallPaintData GetSavedWallPaintData() const;
};

}  // namespace kav
