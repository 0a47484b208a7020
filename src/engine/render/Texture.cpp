/*
 * Fills RGBA8 images with one colour, writes them as PNG and makes sprites that span a whole
 * texture.
 */
#include "engine/render/Texture.hpp"

#include "engine/core/Log.hpp"

#include <stb_image_write.h>

namespace kv {

namespace {
// Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.5, cut
// to 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

Image::Image(int w, int h, Color fill) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4) {
    const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, rgba.begin() + static_cast<long>(i));
}

bool Image::WritePng(const std::string& path) const {
    if (width <= 0 || height <= 0) {
        Log::Warning("Cannot write an empty image to {}", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Warning("Could not write {}", path);
        return false;
    }
    return true;
}

SpriteRef MakeSprite(TextureRef tex, std::string name, Vector4 border) {
    auto s = std::make_shared<Sprite>();
    // Must come before the move below, which leaves tex null; without a texture the rect stays
    // empty.
    if (tex) s->rect = {0, 0, float(tex->width()), float(tex->height())};
    s->texture = std::move(tex);
    s->border = border;
    s->name = std::move(name);
    return s;
}

}  // namespace kv
