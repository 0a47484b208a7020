#pragma once
#include "engine/render/Texture.hpp"
#include "engine/ui/TextLayout.hpp"

#include <string_view>

namespace kv::ui {

// Letters text onto pixels (posters, signs, cards): laid out in `area` (pixels, origin at the
// image's lower left) and blended over what is there. False when the style has no font.
bool DrawText(kv::Image& target, std::string_view utf8, const TextStyle& style, Rect area);

}  // namespace kv::ui
