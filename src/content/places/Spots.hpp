#pragma once
#include "engine/core/Math.hpp"

#include <span>
#include <string_view>

namespace kav::content {

// A named place of the map. Rules and dialogue say "CafeDoor", never a coordinate.
struct Spot {
    std::string_view name;
    kv::Vector3 position;
    float yaw = 0;        // degrees; 0 faces +z (north, away from the road)
    bool walkTo = false;  // a place people walk to, so it must be reachable on foot from PlayerStart
};

// The street corner, laid out once: the road runs east-west along x, the cafe is on its north side.
std::span<const Spot> StreetSpots();
// The named spot; a missing name is logged as an error and gives the origin.
const Spot& StreetSpot(std::string_view name);

}  // namespace kav::content
