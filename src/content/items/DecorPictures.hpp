#pragma once
#include "engine/render/Texture.hpp"

#include <string_view>

namespace kav::content {

// The pictures of posters and paintings, painted in code: each id its own picture.
enum class PictureShape { Square, Portrait, Landscape };

// What a poster shows. `magic` ones are the hidden paintings a special poster reveals; a rare
// picture wears a gilt border.
struct PosterArt {
    std::string_view id;
    PictureShape shape;
    int motif;
    kv::Color a, b, c;  // its three colours
    std::string_view title;
    bool rare = false;
};

kv::TextureRef PaintPoster(const PosterArt& art);
// The cover a special poster shows until it is placed: wrapped in paper, a question mark on it.
kv::TextureRef PaintSpecialCover();
// A disc's printed label.
kv::TextureRef PaintDiscLabel(kv::Color a, kv::Color b, std::string_view title);
// Floor paints: tiling pictures of one metre.
enum class FloorPattern { Planks, Checker, Terrazzo, Grass, Pebbles, Sand, Moss };
kv::TextureRef PaintFloor(FloorPattern pattern, kv::Color a, kv::Color b);

}  // namespace kav::content
