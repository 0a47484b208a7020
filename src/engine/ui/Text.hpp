#pragma once
#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextLayout.hpp"

#include <string>

namespace kv::ui {

// A UI text: UTF-8 with optional colour tags, wrapped and aligned in its rect, optionally shrunk
// to fit. Code points its font lacks come from the icon and emoji faces.
class Text : public Graphic {
public:
    FontRef font;  // null uses the plain text face
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    // A drop shadow under the letters keeps a HUD line readable over a bright scene; clear is none.
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{1.5f, -1.5f};

    const std::string& text() const { return text_; }
    // Rules set their texts every frame: the same text keeps its layout, and its canvas its geometry.
    virtual void SetText(std::string t) {
        if (t == text_) return;
        text_ = std::move(t);
        ++textVersion_;
    }

    // The style as laid out now, with the fallback faces filled in.
    TextStyle style() const;
    // The layout in this rect at a glyph scale (pixels per canvas unit), cached until it changes.
    const TextLayoutResult& Layout(float glyphScale, bool render = true) const;
    // The size of the text unwrapped, in canvas units.
    Vector2 preferredSize() const;

    void Populate(UiMesh& mesh, float glyphScale) override;

protected:
    bool AddOwnLook(UiLook& look) const override;

private:
    // What moves glyphs; the text itself by its version. Colour is applied at draw time.
    struct LayoutKey {
        const Font* font = nullptr;  // as set: null is the plain face, which never changes once loaded
        float size = 0, lineSpacing = 0, minSize = 0, maxSize = 0, width = 0, height = 0, glyphScale = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false, richText = false, bestFit = false, render = false;
        std::uint64_t text = 0;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };

    std::string text_;
    std::uint64_t textVersion_ = 0;
    mutable TextLayoutResult layout_;
    mutable LayoutKey layoutKey_;
    mutable bool laidOut_ = false;
};

}  // namespace kv::ui
