/*
 * Hides icons whose sprite has no texture yet; without a sprite the colour is left alone.
 */
#include "game/player/HotbarButtonScript.hpp"

#include "engine/ui/Image.hpp"

namespace kav {

void HotbarButtonScript::LateUpdate() {
    kv::ui::Image* icon = itemImage.get();
    if (!icon || !icon->sprite) return;
    icon->color.a = icon->sprite->texture ? 1.0f : 0.0f;
}

}  // namespace kav
