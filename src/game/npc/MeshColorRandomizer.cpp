/*
 * Picks a colour by type, keeps it and paints the slots with it; a follower then copies the kept
 * colour from a randomizer in its list. The follower waits for the end of the frame, so
 * randomizers that start in the same frame have drawn by then.
 */
#include "game/npc/MeshColorRandomizer.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/RandomColorManager.hpp"

namespace kav {

void MeshColorRandomizer::SetColor() {
    const RandomColorManager* palettes = nullptr;
    if (GameManager* gm = GameManager::Instance()) palettes = gm->randomColorManager.get();
    switch (type) {
        case ColorType::Custom:
            if (!customColors.empty())
                _colorToApply =
                    customColors[static_cast<std::size_t>(kv::RT().random().Range(0, int(customColors.size())))];
            break;
        case ColorType::Hair:
            if (palettes) _colorToApply = palettes->GetRandomHairColor();
            break;
        case ColorType::Skin:
            if (palettes) _colorToApply = palettes->GetRandomSkinColor();
            break;
    }
    // Runs even when nothing was drawn: with no palettes or an empty custom list, the slots get
    // the colour already held.
    for (int slot : materialIndex) SetSlotColor(slot, _colorToApply);
}

kv::Routine MeshColorFollower::Follow() {
    co_await kv::WaitForEndOfFrame();
    for (const kv::Ref<MeshColorRandomizer>& r : colorRandomizers) {
        const MeshColorRandomizer* from = r.get();
        if (!from || !from->gameObject().activeSelf()) continue;
        for (int slot : materialIndex) SetSlotColor(slot, from->ColorToApply());
        co_return;
    }
}

}  // namespace kav
