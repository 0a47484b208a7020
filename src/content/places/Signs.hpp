#pragma once
#include "content/data/ContentData.hpp"
#include "engine/render/Texture.hpp"

#include <string_view>

namespace kav::content {

class Picture;

// A shop's emblem in ink on a round plate of paper, centred at (cx, cy) with radius r in pixels.
void DrawEmblem(Picture& p, Emblem e, float cx, float cy, float r, kv::Color ink, kv::Color paper);
// A painted shop sign: a board in the shop's sign colour with a trim border, its emblem at both
// ends and a band left clear in the middle for the name.
kv::TextureRef PaintShopSign(const ShopFront& shop);
// The cafe's own sign: a night-blue board with a glowing rim, a monitor at each end and the
// cafe's name (repainted when the player names the cafe).
kv::TextureRef PaintCafeSign(std::string_view name = "WARNET");
// A desktop on a monitor: a wallpaper, a row of app icons and a taskbar.
kv::TextureRef PaintDesktop();
// A poster for the cafe's walls, picked by number.
kv::TextureRef PaintPoster(int which);

}  // namespace kav::content
