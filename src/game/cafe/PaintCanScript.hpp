#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <string>

namespace kv {
class MeshRenderer;
}

namespace kav {

class PaintableWallScript;
class PaintDataItem;

// On paint cans: the paint id, shown on the can's two tinted materials. Touching a surface that
// takes its paint applies it and uses the can up; a can whose id names no paint paints nothing.
class PaintCanScript final : public kv::Component {
public:
    kv::Ref<kv::MeshRenderer> paintCanMesh;
    int materialIdxColor = 0;
    int materialIdxTexture = 1;
    bool isUsed = false;

    const std::string& PaintID() const { return _paintID; }
    void SetPaintID(std::string id);  // and refreshes the look
    void SetPaintData();
    // The contact rule, also reached by tests: true when the surface took the paint.
    bool PaintOn(PaintableWallScript& wall);

    void Start() override;
    void OnCollisionEnter(const kv::Collision& c) override;

private:
    std::string _paintID;
};

// Tints a can's colour and texture slots by a paint, as cans and the racks' displayed cans show it.
void TintPaintCan(kv::MeshRenderer& mesh, int materialIdxColor, int materialIdxTexture, const PaintDataItem& paint);

}  // namespace kav
