#pragma once
#include "engine/render/Texture.hpp"

#include <string>

namespace kav {

// The shape of a poster or painting; random pictures are drawn per shape.
enum class PosterType { Square = 0, Portrait = 1, Landscape = 2 };

// One picture a poster can show.
struct PosterData {
    std::string _posterID = "poster-c-1";
    kv::TextureRef _posterSprite;

    const std::string& PosterID() const { return _posterID; }
    const kv::TextureRef& PosterTexture() const { return _posterSprite; }
};

}  // namespace kav
