#pragma once
#include "engine/scene/GameObject.hpp"

namespace kav::content {

// Fixed furniture of the street and the cafe, at true sizes, standing at its local origin on the
// floor. What the player can buy and carry is an item (src/content/items).
// The cheapest seat as still props of the items' models: a desk, its screen, keys and mouse, the
// tower beside it and the chair at -z, for shows; it has none of a real seat's rules.
kv::GameObject* PlacePcSeat(kv::GameObject* parent, const char* name, kv::Vector3 position, float yaw);
kv::GameObject* PlaceStool(kv::GameObject* parent, kv::Vector3 position, kv::Color color);  // plastic, 0.45

}  // namespace kav::content
