#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

#include <memory>
#include <string>

namespace kv::ui {

// One glyph at one pixel size: where it sits against the pen (pixels, y up) and where it lies in
// its atlas page.
struct GlyphInfo {
    float advance = 0;
    Rect quad;  // relative to the pen on the baseline
    Rect uv;    // normalised, v up
    TextureRef page;
    bool color = false;  // an RGBA emoji; otherwise the page's red channel is coverage
};

struct FontMetrics {
    float ascender = 0;   // pixels above the baseline
    float descender = 0;  // negative, below it
    float lineHeight = 0;
};

// A font file with its glyphs rendered on demand, per pixel size, into atlas pages. Plain faces
// give coverage glyphs; colour faces (emoji) give RGBA glyphs scaled from their bitmap strike.
class Font {
public:
    // Null, with the reason logged and put in *error, when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    bool HasGlyph(char32_t codepoint) const;
    bool isColor() const;
    FontMetrics Metrics(int pixelSize) const;
    // The glyph of a code point, rendered into a page when `render`; null when the face lacks it.
    const GlyphInfo* Glyph(char32_t codepoint, int pixelSize, bool render = true) const;

private:
    Font() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string name_, path_;
};
using FontRef = std::shared_ptr<Font>;

}  // namespace kv::ui
