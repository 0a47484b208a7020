/*
 * Rasterises simple shapes, gradients, patterns and text into an RGBA byte image in memory. Curved
 * and slanted shapes describe themselves as a signed distance, which Shape turns into a coverage
 * for each pixel; gradients and stripes work on whole pixels instead. Both end in Blend, which
 * clips to the image and mixes with what is there, so the order of calls decides what lies on top.
 * Fill overwrites instead of blending, and Letter hands the image to the text renderer.
 */
#include "content/kit/Picture.hpp"

#include "content/kit/Palette.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/TextImage.hpp"

#include <algorithm>
#include <cmath>

namespace kav::content {

using kv::Color;

Picture::Picture(int width, int height, Color fill) {
    // Sized by hand: the image's own constructor belongs to the renderer's library.
    image_.width = std::max(1, width);
    // Sizes below one become one, so there is always a pixel to write to.
    image_.height = std::max(1, height);
    // Four bytes per pixel. The casts come before the multiplication so that a large image is not
    // counted in int.
    image_.rgba.resize(static_cast<std::size_t>(image_.width) * static_cast<std::size_t>(image_.height) * 4);
    Fill(fill);
}

kv::TextureRef Picture::ToTexture(std::string name, kv::TextureFilter filter, kv::TextureWrap wrap) const {
    auto t = std::make_shared<kv::Texture>(image_, filter, wrap);
    t->name = std::move(name);
    return t;
}

namespace {
// Clamping comes before the conversion, so 1.2 becomes 255 rather than wrapping round. Rounding
// takes 0.5 to 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(kv::math::Clamp01(v) * 255.0f)); }
}  // namespace

// Writes alpha too, which lets it return the picture to clear; blending a clear colour would
// change nothing.
void Picture::Fill(Color c) {
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) {
            std::uint8_t* p = image_.at(x, y);
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = Byte(c.a);
        }
}

// Source-over mixing for colours not multiplied by their alpha, hence the division by the
// resulting alpha. On a clear pixel the new colour goes in at full strength with alpha a;
// half-covering white over opaque black gives 128 and stays opaque. Pixels outside the image are
// ignored, so callers need not clip.
void Picture::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    const float a = kv::math::Clamp01(c.a * coverage);
    if (a <= 0) return;
    std::uint8_t* p = image_.at(x, y);
    const float da = float(p[3]) / 255.0f;
    const float oa = a + da * (1 - a);
    auto mix = [&](std::uint8_t dst, float src) {
        return oa > 0 ? Byte((src * a + float(dst) / 255.0f * da * (1 - a)) / oa) : std::uint8_t{0};
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = Byte(oa);
}

// Fills where the signed distance (pixels, negative inside) is below zero, smoothing one pixel.
template <class Distance>
void Picture::Shape(float x0, float y0, float x1, float y1, Color c, Distance&& distance) {
    // One pixel is added on each side because smoothing reaches past the exact outline, and the
    // range is then cut to the image.
    const int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
    const int ix1 = std::min(image_.width - 1, int(std::ceil(x1)) + 1);
    const int iy1 = std::min(image_.height - 1, int(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            const float d = distance(float(x) + 0.5f, float(y) + 0.5f);
            // A pixel whose centre is on the edge gets half coverage; it is full from half a pixel
            // inside and none from half a pixel outside.
            const float cover = kv::math::Clamp01(0.5f - d);
            if (cover > 0) Blend(x, y, c, cover);
        }
}

void Picture::RoundedRect(float x, float y, float w, float h, float radius, Color c) {
    // The radius stops at half the shorter side: a 10 by 4 box asked for 5 gets 2 and ends in half
    // circles. Width and height must not be negative, or the clamp's bounds would cross.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    Shape(x, y, x + w, y + h, c, [&](float px, float py) {
        // Measured from an inner box shrunk by r, folded into one quadrant by symmetry. Outside
        // that box the hypot gives the distance, inside it the larger negative offset does, and
        // taking off r moves the edge back out.
        const float qx = std::fabs(px - cx) - (w * 0.5f - r), qy = std::fabs(py - cy) - (h * 0.5f - r);
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

void Picture::Ellipse(float cx, float cy, float rx, float ry, Color c) {
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](float px, float py) {
        const float nx = (px - cx) / rx, ny = (py - cy) / ry;
        const float k = std::hypot(nx, ny);
        // Exact for a circle, an estimate for an ellipse. With radii 10 and 5, a point one pixel
        // beyond the long end measures 0.5, so the edge is softer there. Neither radius may be
        // zero.
        return (k - 1.0f) * std::min(rx, ry);
    });
}

void Picture::Line(float x0, float y0, float x1, float y1, float thickness, Color c) {
    const float hx = x1 - x0, hy = y1 - y0;
    // The floor keeps the division valid when both ends coincide; t is then 0 and the line becomes
    // a round dot.
    const float len2 = std::max(hx * hx + hy * hy, 1e-6f);
    const float half = thickness * 0.5f;
    Shape(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half, c,
          [&](float px, float py) {
              // The nearest point is held between the two ends, which gives the line round caps.
              const float t = kv::math::Clamp01(((px - x0) * hx + (py - y0) * hy) / len2);
              return std::hypot(px - (x0 + hx * t), py - (y0 + hy * t)) - half;
          });
}

void Picture::Gradient(float x, float y, float w, float h, Color from, Color to, bool vertical) {
    for (int py = std::max(0, int(y)); py < std::min(image_.height, int(std::ceil(y + h))); ++py)
        for (int px = std::max(0, int(x)); px < std::min(image_.width, int(std::ceil(x + w))); ++px) {
            // Taken at pixel centres, so over 4 pixels t is 0.125, 0.375, 0.625 and 0.875, and
            // neither end colour appears pure.
            const float t = vertical ? (float(py) + 0.5f - y) / h : (float(px) + 0.5f - x) / w;
            Blend(px, py, kv::Lerp(from, to, t), 1);
        }
}

void Picture::RadialGradient(float cx, float cy, float r, Color centre, Color rim) {
    for (int py = std::max(0, int(cy - r)); py < std::min(image_.height, int(std::ceil(cy + r))); ++py)
        for (int px = std::max(0, int(cx - r)); px < std::min(image_.width, int(std::ceil(cx + r))); ++px) {
            const float t = std::hypot(float(px) + 0.5f - cx, float(py) + 0.5f - cy) / r;
            // Pixels in the square's corners beyond the radius keep what they had.
            if (t <= 1) Blend(px, py, kv::Lerp(centre, rim, t), 1);
        }
}

void Picture::Stripes(float x, float y, float w, float h, float band, Color a, Color b, bool diagonal) {
    for (int py = std::max(0, int(y)); py < std::min(image_.height, int(std::ceil(y + h))); ++py)
        for (int px = std::max(0, int(x)); px < std::min(image_.width, int(std::ceil(x + w))); ++px) {
            // Stepping one pixel sideways moves 0.7071 of a pixel across a diagonal band, so
            // `band` is measured square to the stripe. Diagonals count from the image's corner and
            // so line up between boxes; upright bands count from the box's left edge.
            const float u = diagonal ? float(px + py) * 0.7071f : float(px) - x;
            Blend(px, py, int(std::floor(u / band)) % 2 == 0 ? a : b, 1);
        }
}

bool Picture::Letter(std::string_view text, float x, float y, float w, float h, float size, Color c, bool display) {
    auto& fonts = kv::RT().Service<kv::ui::Fonts>();
    kv::ui::TextStyle style;
    style.font = display ? fonts.display() : fonts.text();
    style.fallbacks = fonts.fallbacks();
    style.color = c;
    style.alignment = kv::ui::TextAnchor::MiddleCenter;
    style.wrap = false;
    style.richText = false;
    style.bestFit = true;
    style.maxSize = size;
    style.minSize = 1;  // a long text gets small rather than spill out of its box
    // The lettering's area counts from the image's lower left.
    return kv::ui::DrawText(image_, text, style, kv::Rect{x, float(image_.height) - (y + h), w, h});
}

void Picture::Tiles(float cell, float grout, Color tile, Color groutColor, float alternate) {
    Fill(groutColor);
    // Rounded up so that part tiles cover the far edges: 100 pixels at a cell of 32 take 4 tiles,
    // the last one cut by the image's border. The cell must be above zero.
    const int nx = int(std::ceil(float(image_.width) / cell)), ny = int(std::ceil(float(image_.height) / cell));
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const Color c = ((i + j) % 2 == 0) ? tile : Shade(tile, alternate);
            // Insetting by half the grout leaves a full line between neighbours and half a line at
            // the border, which the next repeat completes when the image is a whole number of
            // cells.
            RoundedRect(float(i) * cell + grout * 0.5f, float(j) * cell + grout * 0.5f, cell - grout, cell - grout,
                        grout, c);
        }
}

}  // namespace kav::content
