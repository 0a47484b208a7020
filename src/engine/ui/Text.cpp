#include "engine/ui/Text.hpp"

#include "engine/scene/Runtime.hpp"
#include "engine/ui/Fonts.hpp"

#include <fmt/format.h>

namespace kv::ui {

// Laid out with a colour no tag can give, so that untagged glyphs take the text's colour at draw time.
static constexpr Color kUntagged{-1, -1, -1, 1};

TextStyle Text::style() const {
    Fonts& fonts = runtime().Service<Fonts>();
    TextStyle s;
    s.font = font ? font : fonts.text();
    s.fallbacks = fonts.fallbacks();
    s.size = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.wrap = wrap;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    return s;
}

const TextLayoutResult& Text::Layout(float glyphScale, bool render) const {
    Rect r = rectTransform().rect();
    TextStyle s = style();
    // Colour is applied at draw time, so only what moves glyphs is in the key.
    std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", static_cast<const void*>(s.font.get()),
                                  s.size, int(s.alignment), s.wrap, s.richText, s.lineSpacing, s.bestFit, s.minSize,
                                  s.maxSize, r.width, r.height, glyphScale, render);
    key += text_;
    if (key != layoutKey_) {
        s.color = kUntagged;
        layout_ = LayoutText(text_, s, {r.width, r.height}, glyphScale, render);
        layoutKey_ = std::move(key);
    }
    return layout_;
}

Vector2 Text::preferredSize() const {
    TextStyle s = style();
    s.wrap = false;
    s.bestFit = false;
    auto r = LayoutText(text_, s, {1e6f, 1e6f}, 1, false);
    return {r.bounds.width, r.lineCount > 0 ? r.bounds.height : 0};
}

void Text::Populate(UiMesh& mesh, float glyphScale) {
    if (text_.empty()) return;
    const TextLayoutResult& l = Layout(glyphScale);
    Rect r = rectTransform().rect();
    Color base = drawColor();
    if (shadowColor.a > 0) {
        Color shade{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * base.a};
        for (const LaidGlyph& g : l.glyphs)
            if (!g.colorGlyph)
                mesh.Quad(
                    {r.x + g.quad.x + shadowOffset.x, r.y + g.quad.y + shadowOffset.y, g.quad.width, g.quad.height},
                    g.uv, shade, g.page, true);
    }
    for (const LaidGlyph& g : l.glyphs) {
        Rect q{r.x + g.quad.x, r.y + g.quad.y, g.quad.width, g.quad.height};
        // Tagged colours replace the text's colour but keep its alpha and tint.
        Color c = g.colorGlyph
                      ? Color(1, 1, 1, base.a)
                      : Color(g.color.r * tint().r, g.color.g * tint().g, g.color.b * tint().b, g.color.a * base.a);
        if (!g.colorGlyph && g.color.r < 0) c = base;
        mesh.Quad(q, g.uv, c, g.page, !g.colorGlyph);
    }
}

}  // namespace kv::ui
