/*
 * Carries wall and floor paint between the save data and the surfaces in the scene. Loading
 * matches records to surfaces by wallID and applies paint through the registry; saving asks each
 * surface for its record. Loading also moves an older single id into the newer fields.
 */
#include "game/cafe/WallManager.hpp"

#include "game/cafe/PaintableWallScript.hpp"
#include "game/items/DataManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

namespace kav {

namespace {

// A saved id that names no paint leaves the surface as it is.
void LoadColour(PaintableWallScript& wall, const DataManager& registry, const std::string& id) {
    if (const auto colour = registry.GetPaintColor(id)) wall.ApplyPaint(*colour, id);
}

void LoadTexture(PaintableWallScript& wall, const DataManager& registry, const std::string& id) {
    // Tests for the paint itself, not its texture, because ApplyPaint would record even an unknown
    // id when given a null texture.
    if (registry.GetPaintData(id)) wall.ApplyPaint(registry.GetPaintTexture(id), id);
}

}  // namespace

void WallManager::LoadWallPaint() {
    if (!SaveLoadDataManager::HasInstance()) return;
    const DataManager* registry = DataManager::Instance();
    if (!registry) return;
    for (SavedWallPaintData& saved : SaveLoadDataManager::Instance()->playerSaveData().ListSavedWallPaintData) {
        PaintableWallScript* wall = nullptr;
        for (const kv::Ref<PaintableWallScript>& w : _walls)
            if (w && w->WallID() == saved.wallID) {
                wall = w.get();
                break;
            }
        // Skipped before the older id is moved, so a record without a surface stays as it was.
        if (!wall) continue;
        // An older save kept one id: a floor's texture, a wall's colour.
        if (saved.appliedPaintID && !saved.appliedPaintID->empty()) {
            (wall->isPaintWithTexture ? saved.appliedTexturePaintID : saved.appliedColorPaintID) =
                *saved.appliedPaintID;
            // Emptied so that a later load can't put the old id over a newer choice.
            saved.appliedPaintID = "";
        }
        if (wall->isPaintWithTexture) LoadTexture(*wall, *registry, saved.appliedTexturePaintID);
        LoadColour(*wall, *registry, saved.appliedColorPaintID);
    }
}

void WallManager::SaveWallPaint() {
    std::vector<SavedWallPaintData> list;
    list.reserve(_walls.size());
    for (const kv::Ref<PaintableWallScript>& w : _walls)
        if (w) list.push_back(w->GetSavedWallPaintData());
    SaveLoadDataManager::Instance()->SavePaintWall(std::move(list), false);
}

}  // namespace kav
