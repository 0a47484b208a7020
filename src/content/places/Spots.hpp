#pragma once
#include "engine/core/Math.hpp"

#include <span>
#include <string_view>

namespace kav::content {

// The town's quarters. Each has a landmark, and signposts point the way to it.
enum class Quarter { Cafe, MainStreet, Square, AlienAlley, Outskirts, SecondCity, Throughout };

// A named place of the map. Rules and dialogue say "CafeDoor", never a coordinate.
// A person's spot faces along its yaw. A building's spot is the middle of its front at ground
// level; unturned, a building's front faces -z (the road, for the cafe's row), and the yaw turns it.
struct Spot {
    std::string_view name;
    kv::Vector3 position;
    float yaw = 0;        // degrees; 0 faces +z (north, away from the road)
    bool walkTo = false;  // a place people walk to, so it must be reachable on foot from the cafe's door
    Quarter quarter = Quarter::Cafe;
};

// The whole map, laid out once: the main road runs east-west along x, the cafe is on its north side,
// the square and the alien alley lie behind the cafe's row, the outskirts beyond them, and the
// second city and the arenas apart, reached by teleport only.
std::span<const Spot> StreetSpots();
// The named spot; a missing name is logged as an error and gives the origin.
const Spot& StreetSpot(std::string_view name);
// The named spot, or null: for checking names that data gives.
const Spot* FindStreetSpot(std::string_view name);
// Where a spot lies in the frame of another, a building's: so that a building puts its inside
// where the map says.
kv::Vector3 SpotInFrameOf(std::string_view frame, std::string_view spot);

}  // namespace kav::content
