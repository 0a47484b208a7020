/*
 * Shows random wallpapers on a monitor's screen slots and changes them on a timer. SetScreen
 * supplies the list and shows a pick at once; Update then counts frame time and picks again
 * whenever imgChangeDur is reached.
 */
#include "game/cafe/MonitorScreenScript.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav {

void MonitorScreenScript::SetScreen(const std::vector<kv::SpriteRef>& images) {
    // An empty list leaves the last picture on the screen, since ShowRandomWallpaper returns
    // early.
    wallpapers = images;
    ShowRandomWallpaper();
    timer = 0;
}

void MonitorScreenScript::Update() {
    if (wallpapers.size() <= 1) return;
    timer += kv::RT().time().deltaTime;
    if (timer < imgChangeDur) return;
    // The overshoot is dropped: 5.02 s against a limit of 5 restarts at 0, so a long frame causes
    // one change, not several.
    timer = 0;
    ShowRandomWallpaper();
}

// The wallpaper goes through each screen slot's property block, so every monitor of a kind keeps
// sharing its materials and the case and stand keep their look.
void MonitorScreenScript::ShowRandomWallpaper() {
    kv::Renderer* r = mesh.get();
    if (!r || wallpapers.empty()) return;
    for (int slot : screenMatIdx) {
        if (slot < 0 || static_cast<std::size_t>(slot) >= r->sharedMaterials.size()) {
            kv::Log::Warning("MonitorScreenScript: '{}' has no material slot {}", gameObject().name(), slot);
            continue;
        }
        // Drawn anew for each slot, so two slots may differ and a slot may get the same picture
        // again.
        const int pick = kv::RT().random().Range(0, static_cast<int>(wallpapers.size()));
        const kv::SpriteRef& image = wallpapers[static_cast<std::size_t>(pick)];
        // Read before writing, so the block's other properties survive.
        r->GetPropertyBlock(propBlock, static_cast<std::size_t>(slot));
        propBlock.SetTexture(kv::MaterialProperty::MainTexture, image ? image->texture : nullptr);
        r->SetPropertyBlock(propBlock, static_cast<std::size_t>(slot));
    }
}

// Read back from the renderer because the pick itself is not stored.
kv::TextureRef MonitorScreenScript::shownTexture() const {
    const kv::Renderer* r = mesh.get();
    if (!r || screenMatIdx.empty()) return nullptr;
    return r->propertyBlock(static_cast<std::size_t>(screenMatIdx.front()))
        .GetTexture(kv::MaterialProperty::MainTexture);
}

}  // namespace kav
