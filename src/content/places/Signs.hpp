#pragma once
#include "content/data/ContentData.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"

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
// Which end of a board points the way, as a signpost's finger does.
enum class Arrow { None, Left, Right };
// A plain painted board with lettering: the yards' signs and the signposts.
kv::TextureRef PaintBoard(std::string_view text, kv::Color board, kv::Color ink, Arrow arrow = Arrow::None);
// A lettered board of width × height metres standing in its parent at position, facing -z before
// its yaw; seen from the front only, so a caller backs it with something solid.
kv::GameObject* AddBoard(kv::GameObject* parent, std::string_view text, kv::Color board, kv::Color ink,
                         kv::Vector3 position, float yaw, float width, float height, Arrow arrow = Arrow::None);
// A desktop on a monitor: a wallpaper, a row of app icons and a taskbar.
kv::TextureRef PaintDesktop();

}  // namespace kav::content
