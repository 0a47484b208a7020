#pragma once
#include "engine/core/Math.hpp"
#include "engine/ui/Font.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kv::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    FontRef font;
    std::vector<FontRef> fallbacks;  // tried in order for code points the font lacks
    float size = 24;                 // units of the area
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;  // <color=#RRGGBB>…</color>; off shows tags as written
    float lineSpacing = 1;
    bool bestFit = false;  // the largest size from maxSize down to minSize that fits the area
    float minSize = 10;
    float maxSize = 40;
};

struct LaidGlyph {
    Rect quad;  // area units, origin at the area's lower left
    Rect uv;
    TextureRef page;
    bool colorGlyph = false;
    Color color;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    float size = 0;  // the size used (bestFit picks it)
    int lineCount = 0;
    Rect bounds;    // of the lines' boxes, in area units
    Vector2 caret;  // the pen after the last character, on its line's baseline
    float caretHeight = 0;
    bool fits = true;  // every line fits the area's width and the lines its height
};

// A run of code points with the colour that tags gave them.
struct StyledChar {
    char32_t codepoint;
    Color color;
};
std::vector<StyledChar> ParseRichText(std::string_view utf8, Color base, bool richText);

// Lays text out in an area of the given size; `pixelScale` is pixels per area unit, at which the
// glyphs are rendered so that they stay sharp.
TextLayoutResult LayoutText(std::string_view utf8, const TextStyle& style, Vector2 area, float pixelScale = 1,
                            bool render = true);

}  // namespace kv::ui
