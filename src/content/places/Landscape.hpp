#pragma once
#include "engine/render/Material.hpp"
#include "engine/scene/GameObject.hpp"

namespace kav::content {

// The ground of the street corner: the road with its markings, gutters, kerbs and pavements, the
// rice fields and palms around the town, hills all round and the volcano to the north, so that no
// view ends in a void or a bare plane.
kv::GameObject* BuildLandscape(kv::GameObject* parent);

// The town's paving stones, for pavements, lanes and the square.
kv::MaterialRef PavingMaterial();

// The road's cross-section, in metres of z from its centre line.
inline constexpr float kRoadHalf = 4.0f;
inline constexpr float kRoadDrop = 0.18f;  // the road lies below the pavement by a kerb
inline constexpr float kPavementEdge = 6.5f;
inline constexpr float kStreetHalfLength = 44.0f;  // the pavements run out to the town's edge
// The first town, inside its edge: the player walks nowhere else.
inline constexpr float kTownHalfWidth = 44.0f, kTownSouth = -20.0f, kTownNorth = 80.0f;
// The back of the cafe's row, where the town's ground behind it begins.
inline constexpr float kRowBack = 17.0f;

}  // namespace kav::content
