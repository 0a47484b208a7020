#pragma once
#include "engine/render/Texture.hpp"

#include <vector>

namespace kav::content {

// What a seat's monitors show: a dark screen when the seat is off or idle, the cafe's login
// screen while a customer waits for his billing, and a desktop, a game and a browser in play.
struct SeatWallpapers {
    kv::SpriteRef off, waiting;
    std::vector<kv::SpriteRef> inUse;
};

// Painted once per Runtime.
const SeatWallpapers& Wallpapers();

}  // namespace kav::content
