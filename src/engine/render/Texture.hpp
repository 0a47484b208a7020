#pragma once
#include "engine/core/Math.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

// Pixels in memory, RGBA8, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    Image() = default;
    Image(int w, int h, Color fill = Color::Clear());
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    bool WritePng(const std::string& path) const;
};

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

// An image that the renderer uploads when first drawn and again after each change.
class Texture {
public:
    explicit Texture(Image img, TextureFilter f = TextureFilter::Trilinear, TextureWrap w = TextureWrap::Repeat)
        : image_(std::move(img)), filter_(f), wrap_(w) {}
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image& image() const { return image_; }
    Image& EditImage() {
        ++version_;
        return image_;
    }
    TextureFilter filter() const { return filter_; }
    TextureWrap wrap() const { return wrap_; }
    std::uint64_t version() const { return version_; }
    std::string name;

    // Renderer-owned GPU handle.
    mutable std::uint32_t gpuHandle = 0;
    mutable std::uint64_t gpuVersion = 0;

private:
    Image image_;
    TextureFilter filter_;
    TextureWrap wrap_;
    std::uint64_t version_ = 1;
};
using TextureRef = std::shared_ptr<Texture>;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A region of a texture, with a pivot and a nine-slice border (left, bottom, right, top, pixels).
struct Sprite {
    TextureRef texture;
    Rect rect;  // pixels, origin bottom-left of the texture
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{0, 0, 0, 0};
    float pixelsPerUnit = 100;
    std::string name;
};
using SpriteRef = std::shared_ptr<Sprite>;

SpriteRef MakeSprite(TextureRef tex, std::string name = {}, Vector4 border = {0, 0, 0, 0});

}  // namespace kv
