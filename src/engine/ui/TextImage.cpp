/*
 * Lays text out at one pixel per unit, then reads each glyph's texels from its atlas page and
 * blends them onto the target on the CPU.
 */
#include "engine/ui/TextImage.hpp"

namespace kv::ui {

namespace {

// Source-over blending with straight alpha: the colour sum is divided by the new alpha, so a fully
// transparent target takes the source colour undarkened.
void BlendPixel(std::uint8_t* dst, const float src[4]) {
    float a = src[3];
    if (a <= 0) return;
    float da = float(dst[3]) / 255.0f;
    float out = a + da * (1 - a);
    for (int c = 0; c < 3; ++c) {
        float d = float(dst[c]) / 255.0f;
        float v = out > 0 ? (src[c] * a + d * da * (1 - a)) / out : 0;
        dst[c] = std::uint8_t(math::Clamp01(v) * 255.0f + 0.5f);
    }
    dst[3] = std::uint8_t(math::Clamp01(out) * 255.0f + 0.5f);
}

}  // namespace

bool DrawText(kv::Image& target, std::string_view utf8, const TextStyle& style, Rect area) {
    if (!style.font || target.width <= 0 || target.height <= 0) return false;
    TextLayoutResult l = LayoutText(utf8, style, {area.width, area.height}, 1);
    for (const LaidGlyph& g : l.glyphs) {
        const kv::Image& page = g.page->image();
        // Glyphs sit on whole pixels at scale 1, so each target pixel maps to one atlas texel.
        int x0 = int(std::lround(area.x + g.quad.x)), y0 = int(std::lround(area.y + g.quad.y));
        int w = int(std::lround(g.quad.width)), h = int(std::lround(g.quad.height));
        int u0 = int(std::lround(g.uv.x * float(page.width)));
        // uv runs upward while page rows run downward: uv.y 0.25 and height 0.25 on a page 256
        // high start at row 128.
        int vTop = int(std::lround((1.0f - (g.uv.y + g.uv.height)) * float(page.height)));
        for (int y = 0; y < h; ++y) {
            // For a target 100 high, y0 = 10 and h = 5, the glyph's top row lands on 85 and its
            // bottom row on 89.
            int ty = target.height - 1 - (y0 + (h - 1 - y));  // rows from the top
            if (ty < 0 || ty >= target.height) continue;
            for (int x = 0; x < w; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= target.width) continue;
                const std::uint8_t* t = page.at(std::min(u0 + x, page.width - 1), std::min(vTop + y, page.height - 1));
                float src[4];
                if (g.colorGlyph) {
                    for (int c = 0; c < 4; ++c) src[c] = float(t[c]) / 255.0f;
                    src[3] *= g.color.a;
                } else {
                    src[0] = g.color.r, src[1] = g.color.g, src[2] = g.color.b;
                    // A plain glyph's page holds coverage in its first channel, which scales the
                    // alpha.
                    src[3] = float(t[0]) / 255.0f * g.color.a;
                }
                BlendPixel(target.at(tx, ty), src);
            }
        }
    }
    return true;
}

}  // namespace kv::ui
