#include "engine/ui/Text.hpp"

#include "engine/scene/Runtime.hpp"
#include "engine/ui/Fonts.hpp"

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
    // Compared field by field, and the style made only on a change: this runs for every text
    // on every canvas each frame.
    const LayoutKey key{font.get(), fontSize,  lineSpacing, minSize,  maxSize, r.width, r.height,
                        glyphScale, alignment, wrap,        richText, bestFit, render,  textVersion_};
    if (!laidOut_ || !(key == layoutKey_)) {
        TextStyle s = style();
        s.color = kUntagged;
        layout_ = LayoutText(text_, s, {r.width, r.height}, glyphScale, render);
        layoutKey_ = key;
        laidOut_ = true;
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

// What the layout is made from, as its own cache keeps it, and the shadow.
bool Text::AddOwnLook(UiLook& look) const {
    look.Add(font.get());
    look.Add(textVersion_);
    look.Add(fontSize);
    look.Add(alignment);
    look.Add(wrap);
    look.Add(richText);
    look.Add(lineSpacing);
    look.Add(bestFit);
    look.Add(minSize);
    look.Add(maxSize);
    look.Add(shadowColor);
    look.Add(shadowOffset);
    return true;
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
