#pragma once
#include "engine/scene/Runtime.hpp"

namespace kav::content {

// The game's named layers: what the look ray picks up, what the punch hits, what carried objects
// and placement ghosts touch. Rules refer to them by name.
namespace layer {
inline constexpr int Pickables = 6;
inline constexpr int InteractableNPC = 7;
inline constexpr int NonCollision = 8;
inline constexpr int ObjectGhost = 9;
inline constexpr int Player = 10;
inline constexpr int Ground = 11;
inline constexpr int Wall = 12;
inline constexpr int Ceiling = 13;
inline constexpr int RaycastThrough = 14;
inline constexpr int SeatVolume = 15;  // a seat's parts volume: feels items only, no ray sees it
inline constexpr int Customer = 16;    // a visitor's body: the player bumps into it, furniture does not
inline constexpr int WirePanel = 17;   // the fuse box's flat panel, seen only by its own camera
}  // namespace layer

// Names the layers and sets which of them collide.
void DefineLayers(kv::Runtime& rt);

}  // namespace kav::content
