#pragma once
#include "engine/scene/GameObject.hpp"

namespace kav::content {

// Fixed furniture of the street and the cafe, at true sizes, standing at its local origin on the
// floor. What the player can buy and carry is an item (src/content/items).
kv::GameObject* PlaceStool(kv::GameObject* parent, kv::Vector3 position, kv::Color color);  // plastic, 0.45

}  // namespace kav::content
