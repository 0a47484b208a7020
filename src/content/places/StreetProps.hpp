#pragma once
#include "engine/scene/GameObject.hpp"

#include <vector>

namespace kav::content {

// Street furniture at true sizes, standing at its origin and facing +z before its yaw.
kv::GameObject* PlaceScooter(kv::GameObject* parent, kv::Vector3 position, float yaw, kv::Color body);
kv::GameObject* PlaceMeatballCart(kv::GameObject* parent, kv::Vector3 position, float yaw);
kv::GameObject* PlaceWaterTank(kv::GameObject* parent, kv::Vector3 position, kv::Color tank);
kv::GameObject* PlaceWashingLine(kv::GameObject* parent, kv::Vector3 position, float yaw);
kv::GameObject* PlaceBananaTree(kv::GameObject* parent, kv::Vector3 position, float yaw);
kv::GameObject* PlaceCoconutTree(kv::GameObject* parent, kv::Vector3 position, float yaw, float lean);
// A market stall: a table of household goods under a tarp on four poles, the seller's side +z.
kv::GameObject* PlaceStall(kv::GameObject* parent, kv::Vector3 position, float yaw, kv::Color tarp);
// Power poles along a line with their sagging wires; every `lampEvery`th pole carries a street
// lamp with its light.
kv::GameObject* PlacePowerLine(kv::GameObject* parent, const std::vector<kv::Vector3>& poles, int lampEvery);

}  // namespace kav::content
