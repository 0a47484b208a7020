#include "content/cafe/CafeScene.hpp"
#include "content/items/DecorTables.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Props.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Renderer.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/PaintableWallScript.hpp"
#include "game/cafe/WallManager.hpp"
#include "game/items/DataManager.hpp"

#include <algorithm>

namespace kav::content {

namespace {

constexpr float kSurfaceDepth = 0.1f;  // the paint's collider reaches this far into the wall behind

struct Surface {
    const char* lining;  // the cafe's mesh of it
    const char* id;      // its id in saves
    const char* paint;   // the paint it starts in
    bool floor;
};
const Surface kSurfaces[]{
    {"Wall.West.First", "wall-kiri-1", kStartWallPaint, false},
    {"Wall.East.First", "wall-kanan-1", kStartWallPaint, false},
    {"Wall.Back.Second", "wall-belakang-2", kStartSecondRoomPaint, false},
    {"Wall.West.Second", "wall-kiri-2", kStartSecondRoomPaint, false},
    {"Wall.East.Second", "wall-kanan-2", kStartSecondRoomPaint, false},
    {"Floor.First", "lantai-1", "paint-white", true},
    {"Floor.Second", "lantai-2", "paint-white", true},
};

// A lining takes paint where a can touches it: a thin box on its face, standing into the wall so
// that it takes nothing from the room. The floors have their ground box already.
PaintableWallScript* MakePaintable(GameObject* lining, const Surface& s) {
    auto* mesh = lining->GetComponent<kv::MeshRenderer>();
    const auto* filter = lining->GetComponent<kv::MeshFilter>();
    if (!mesh || !filter || !filter->mesh) return nullptr;
    GameObject* holder = lining;
    if (!s.floor) {
        const kv::Bounds b = filter->mesh->bounds();
        const int thin = b.extents.x < b.extents.z ? 0 : 2;  // linings are upright: x or z is their depth
        Vector3 centre = b.center, size = b.extents * 2.0f;
        const float out = b.center[thin] < (thin == 0 ? 0.0f : 6.0f) ? -1.0f : 1.0f;  // away from the room's middle
        centre[thin] += out * kSurfaceDepth * 0.5f;
        size[thin] = kSurfaceDepth;
        holder = AddNode(lining, "PaintSurface");
        holder->SetLayer(layer::Wall);
        auto* box = holder->AddComponent<kv::BoxCollider>();
        box->center = centre;
        box->size = size;
    }
    holder->SetTag(std::string(PaintableWallScript::kTag));
    auto* wall = holder->AddComponent<PaintableWallScript>();
    wall->wallID = s.id;
    wall->wallMesh = mesh;
    wall->materialIdx = 0;
    wall->isPaintWithTexture = s.floor;
    if (s.floor) wall->appliedTexturePaintID = kStartFloorPaint;
    wall->appliedColorPaintID = s.paint;
    return wall;
}

}  // namespace

void AddDecorations(CafeScene& scene) {
    if (auto* registry = scene.managers->GetComponent<DataManager>()) FillDecorRegistry(*registry);
    for (const std::string& fault : CheckDecorPrices(Decor())) kv::Log::Error("{}", fault);
    GameManager* gm = scene.gameManager;
    if (!gm) return;
    auto* walls = gm->gameObject().AddComponent<WallManager>();
    kv::Transform* cafe = scene.root->transform().Find("Cafe");
    for (const Surface& s : kSurfaces) {
        kv::Transform* lining = cafe ? cafe->Find(s.lining) : nullptr;
        if (!lining) {
            kv::Log::Error("The cafe has no '{}' to paint", s.lining);
            continue;
        }
        if (PaintableWallScript* wall = MakePaintable(&lining->gameObject(), s)) walls->_walls.emplace_back(wall);
    }
    // The neighbours' quest walls, built with the street, are saved with the cafe's.
    std::vector<PaintableWallScript*> outside;
    if (kv::Transform* quest = scene.root->transform().Find("QuestWalls"))
        quest->gameObject().GetComponentsInChildren(outside, true);
    for (PaintableWallScript* w : outside) walls->_walls.emplace_back(w);
}

}  // namespace kav::content
