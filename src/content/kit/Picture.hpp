#pragma once
#include "engine/render/Texture.hpp"

#include <string>
#include <string_view>

namespace kav::content {

// Paints an image from shapes: shop signs, posters, screens, floor tiles. Pixels, origin at the
// top left; edges are smoothed by coverage and colours blend over what is there.
class Picture {
public:
    Picture(int width, int height, kv::Color fill = kv::Color::Clear());

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const kv::Image& image() const { return image_; }
    kv::TextureRef ToTexture(std::string name, kv::TextureFilter filter = kv::TextureFilter::Trilinear,
                             kv::TextureWrap wrap = kv::TextureWrap::Repeat) const;

    void Fill(kv::Color c);
    void Rect(float x, float y, float w, float h, kv::Color c) { RoundedRect(x, y, w, h, 0, c); }
    void RoundedRect(float x, float y, float w, float h, float radius, kv::Color c);
    void Ellipse(float cx, float cy, float rx, float ry, kv::Color c);
    void Circle(float cx, float cy, float r, kv::Color c) { Ellipse(cx, cy, r, r, c); }
    void Line(float x0, float y0, float x1, float y1, float thickness, kv::Color c);
    // Top to bottom, or left to right.
    void Gradient(float x, float y, float w, float h, kv::Color from, kv::Color to, bool vertical = true);
    // From the centre colour out to the rim colour, clear beyond the rim when rim is clear.
    void RadialGradient(float cx, float cy, float r, kv::Color centre, kv::Color rim);
    // Diagonal or upright bands of two colours, each band `band` pixels wide.
    void Stripes(float x, float y, float w, float h, float band, kv::Color a, kv::Color b, bool diagonal);
    // Letters text centred in a box (pixels from the top left), at the largest size up to `size`
    // that fits, in the display face or the plain one. False when no face could be loaded.
    bool Letter(std::string_view text, float x, float y, float w, float h, float size, kv::Color c,
                bool display = true);
    // Square tiles of `cell` pixels with grout lines between, every other tile shaded by `alternate`.
    void Tiles(float cell, float grout, kv::Color tile, kv::Color groutColor, float alternate = 0);

private:
    void Blend(int x, int y, kv::Color c, float coverage);
    template <class Distance>
    void Shape(float x0, float y0, float x1, float y1, kv::Color c, Distance&& distance);

    kv::Image image_;
};

}  // namespace kav::content
