#include "content/places/Spots.hpp"

#include "engine/core/Log.hpp"

#include <array>

namespace kav::content {

namespace {
// The cafe stands north of the road between x -5 and 5, its front wall on z 6.5.
constexpr std::array kSpots{
    Spot{"Cafe", {0, 0, 6.5f}, 0},
    Spot{"CafeDoor", {-2.6f, 0, 6.5f}, 0, true},
    Spot{"PlayerStart", {-1.6f, 0, 2.4f}, -12, true},
    Spot{"OperatorDesk", {2.9f, 0, 8.4f}, -90},
    Spot{"FirstSeat", {-3.4f, 0, 11.6f}, 0},
    Spot{"SecondRoom", {0, 0, 14.5f}, 0},
    Spot{"SecondRoomWall", {0, 0, 12.5f}, 0},
    Spot{"MeatballCart", {8.5f, 0, 5.6f}, 0},
    Spot{"StreetWest", {-22, 0, 0}, 90, true},
    Spot{"StreetEast", {22, 0, 0}, -90, true},
    Spot{"BusStopAcross", {-1.0f, 0, -5.4f}, 180, true},
    Spot{"CustomerSpawnWest", {-20, 0, 5.2f}, 90, true},
    Spot{"CustomerSpawnEast", {20, 0, -5.2f}, -90, true},
};
constexpr Spot kOrigin{"Origin", {0, 0, 0}, 0};
}  // namespace

std::span<const Spot> StreetSpots() { return kSpots; }

const Spot& StreetSpot(std::string_view name) {
    for (const Spot& s : kSpots)
        if (s.name == name) return s;
    kv::Log::Error("No street spot named '{}'", name);
    return kOrigin;
}

}  // namespace kav::content
