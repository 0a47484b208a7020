#pragma once
#include "engine/scene/GameObject.hpp"

#include <string_view>

namespace kav::content {

// The cafe's shell and first furniture: the first room (door, windows, operator desk and a PC
// seat), the second room behind its wall, the name sign and the lamps that light both rooms at
// every hour. Walls ("Wall.*") and floors ("Floor.*") each own a material, so they can be painted.
kv::GameObject* BuildCafe(kv::GameObject* parent);

// Letters the cafe's name on its sign; false when the scene has no cafe sign.
bool PaintCafeName(std::string_view name);

}  // namespace kav::content
