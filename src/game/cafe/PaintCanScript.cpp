/*
 * Shows a paint on a can and spends the can on the first surface that accepts it. The paint is
 * looked up by id in DataManager both for the look and for painting, so no record is held here. A
 * collision with a tagged surface leads to PaintOn, which applies the paint, credits the quest and
 * then destroys the can.
 */
#include "game/cafe/PaintCanScript.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/cafe/PaintableWallScript.hpp"
#include "game/cafe/WallManager.hpp"
#include "game/items/DataManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/quests/QuestIds.hpp"
#include "game/quests/QuestManager.hpp"

#include <algorithm>

namespace kav {

namespace {

// Reads the slot's block before changing it, so properties that the callback doesn't set survive
// the write back. A negative index skips the slot.
template <class Paint>
void PaintSlot(kv::MeshRenderer& mesh, int idx, Paint paint) {
    if (idx < 0) return;
    const auto slot = static_cast<std::size_t>(idx);
    kv::MaterialPropertyBlock block;
    mesh.GetPropertyBlock(block, slot);
    paint(block);
    mesh.SetPropertyBlock(block, slot);
}

}  // namespace

void TintPaintCan(kv::MeshRenderer& mesh, int materialIdxColor, int materialIdxTexture, const PaintDataItem& paint) {
    PaintSlot(mesh, materialIdxColor,
              [&](kv::MaterialPropertyBlock& b) { b.SetColor(kv::MaterialProperty::Color, paint.color); });
    PaintSlot(mesh, materialIdxTexture, [&](kv::MaterialPropertyBlock& b) {
        // White replaces any tint already in the block, such as one from an earlier wall paint or
        // from the call above when both indexes name the same slot.
        if (paint.type == PaintType::Floor) {
            b.SetTexture(kv::MaterialProperty::MainTexture, paint.tex);
            b.SetColor(kv::MaterialProperty::Color, kv::Color::White());
        } else {
            b.SetColor(kv::MaterialProperty::Color, paint.color);
        }
    });
}

void PaintCanScript::SetPaintID(std::string id) {
    _paintID = std::move(id);
    SetPaintData();
}

// An unknown id or an absent registry leaves the can looking as it did.
void PaintCanScript::SetPaintData() {
    const DataManager* registry = DataManager::Instance();
    const PaintDataItemRef paint = registry ? registry->GetPaintData(_paintID) : nullptr;
    if (paint && paintCanMesh) TintPaintCan(*paintCanMesh, materialIdxColor, materialIdxTexture, *paint);
}

bool PaintCanScript::PaintOn(PaintableWallScript& wall) {
    // A can may touch a second surface before it is gone; the flag keeps that contact from
    // painting too.
    if (isUsed) return false;
    const DataManager* registry = DataManager::Instance();
    const PaintDataItemRef paint = registry ? registry->GetPaintData(_paintID) : nullptr;
    if (!paint) return false;
    // Colour goes on either kind of surface, a texture only where isPaintWithTexture is set.
    if (paint->type == PaintType::Wall) {
        wall.ApplyPaint(paint->color, _paintID);
    } else if (wall.isPaintWithTexture) {
        wall.ApplyPaint(paint->tex, _paintID);
    } else {
        return false;  // a plain wall takes no texture, and the can stays whole
    }
    if (!wall.isPaintWithTexture && paint->type == PaintType::Wall && QuestManager::HasInstance()) {
        // Progress follows the number of times the wall's id is listed: an unlisted wall adds
        // nothing, an id listed twice adds two.
        const auto n =
            std::count(WallManager::QUEST_WALLS_ID.begin(), WallManager::QUEST_WALLS_ID.end(), wall.WallID());
        for (long i = 0; i < n; ++i) QuestManager::Instance()->AddQuestProgress(QuestIds::QUEST_STORY_3_ID, 1);
    }
    isUsed = true;
    if (auto* pickable = GetComponent<PickablesScript>()) pickable->SpawnDestroyParticle(false);
    kv::Destroy(&gameObject());
    return true;
}

void PaintCanScript::Start() { SetPaintData(); }

void PaintCanScript::OnCollisionEnter(const kv::Collision& c) {
    if (!c.collider) return;
    kv::GameObject& other = c.collider->gameObject();
    if (!other.CompareTag(PaintableWallScript::kTag)) return;
    if (auto* wall = other.GetComponent<PaintableWallScript>()) PaintOn(*wall);
}

}  // namespace kav
