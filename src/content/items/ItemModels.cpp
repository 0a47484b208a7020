/*
 * Turns a model name into a finished mesh with collision boxes, mass and anchors, and caches it
 * per Runtime. On a cache miss FindItemModel runs the named builder, drops hidden faces, builds
 * the mesh and its coarser copies, then fits the screen's uvs on each of them. AddScreen,
 * AddChairAnchors and BeginGlow are helpers that write into the same ItemModelParts a builder
 * fills.
 */
#include "content/items/ItemModels.hpp"

#include "engine/scene/Runtime.hpp"

#include <map>
#include <set>

namespace kav::content {

namespace {

ItemModelBuilder BuilderOf(std::string_view name) {
    for (auto family : {SeatPartModels, ThemedPartModels, ConsoleModels, DecorationModels, DecorItemModels, JailModels,
                        StaffItemModels, StoryItemModels})
        for (const NamedModel& m : family())
            if (m.name == name) return m.build;
    return nullptr;
}

// The screen's wallpaper spans its glass from the top left: its uv runs 0..1 across it.
void FitScreen(kv::Mesh& mesh, kv::Vector2 screen) {
    if (mesh.submeshes.size() <= kScreenSlot || screen.x <= 0) return;
    // Triangles share corners, so indices repeat; the set makes sure a vertex is scaled once. On a
    // 0.33 by 0.24 screen the bottom right uv (0.33, 0.24) becomes (1, 0) and the top left (0, 0)
    // becomes (0, 1).
    std::set<std::uint32_t> glass(mesh.submeshes[kScreenSlot].begin(), mesh.submeshes[kScreenSlot].end());
    for (std::uint32_t i : glass) {
        kv::Vector2& uv = mesh.vertices[i].uv;
        uv = {uv.x / screen.x, 1 - uv.y / screen.y};
    }
}

struct ModelCache {
    std::map<std::string, ItemModel, std::less<>> models;
};

}  // namespace

void AddScreen(ItemModelParts& m, kv::Vector3 topLeft, float width, float height) {
    m.mesh.SetSlot(kScreenSlot);
    m.screen = {width, height};
    m.mesh.Grid(topLeft, {width, 0, 0}, {0, -height, 0}, 1, 1, kv::Color::White());
    m.mesh.SetSlot(0);
}

void AddChairAnchors(ItemModelParts& m) {
    m.points = {{"SitPosition", {0, 0, 0}},
                {"BocahSMPSitPosition", {0, 0, 0}},
                {"BocahPos1", {-0.6f, 0, -0.35f}},
                {"BocahPos2", {0.6f, 0, -0.35f}}};
}

void BeginGlow(ItemModelParts& m, kv::Color glow) {
    m.mesh.SetSlot(kGlowSlot);
    m.glow = glow;
}

bool HasItemModel(std::string_view name) { return BuilderOf(name) != nullptr; }

const ItemModel* FindItemModel(std::string_view name) {
    auto& cache = kv::RT().Statics<ModelCache>().models;
    if (auto it = cache.find(name); it != cache.end()) return &it->second;
    ItemModelBuilder build = BuilderOf(name);
    if (!build) return nullptr;
    ItemModelParts parts;
    build(parts);
    // Keys sunk in their shells, legs in their seats: every material of an item is opaque.
    parts.mesh.DropHiddenFaces();
    // The entry is made only after a builder was found, so an unknown name leaves nothing behind.
    // Map nodes do not move, so pointers handed out earlier survive later insertions.
    ItemModel& m = cache[std::string(name)];
    m.mesh = parts.mesh.Build("Items/" + std::string(name));
    FitScreen(*m.mesh, parts.screen);
    // Twenty seats of keys, legs and knobs: far off, their bevels and facets are under a pixel.
    AddFarCopies(*m.mesh, [&](MeshBuilder& b) {
        // This run of the builder is kept for its mesh alone; its boxes, points and colours are
        // dropped.
        ItemModelParts far;
        far.mesh = b;
        build(far);
        far.mesh.DropHiddenFaces();
        b = std::move(far.mesh);
    });
    for (kv::Mesh* far = m.mesh->coarse.get(); far; far = far->coarse.get()) FitScreen(*far, parts.screen);
    m.boxes = std::move(parts.boxes);
    m.mass = parts.mass;
    m.screen = parts.screen;
    m.glow = parts.glow;
    m.points = std::move(parts.points);
    return &m;
}

}  // namespace kav::content
