#pragma once
#include "engine/render/Texture.hpp"

#include <span>
#include <string_view>

namespace kav::content {

// A quest's picture: a coin in the colour of the giver's chain, stamped with a glyph of what to do
// or bring. The quest table names the glyphs.
struct QuestIconLook {
    std::string_view name;
    char32_t glyph;  // an emoji of the installed fonts
};

std::span<const QuestIconLook> QuestIconLooks();
const QuestIconLook* FindQuestIcon(std::string_view name);

// Drawn once per Runtime for each name and coin; null for a name that is not a quest icon.
kv::SpriteRef QuestIconSprite(std::string_view name, kv::Color coin);

}  // namespace kav::content
