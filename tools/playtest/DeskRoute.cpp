#include "DeskRoute.hpp"

#include "content/places/Spots.hpp"

namespace kv::playtest {

std::vector<Vector3> DeskRoute() {
    using kav::content::StreetSpot;
    const Vector3 door = StreetSpot("CafeDoor").position;
    const Vector3 desk = StreetSpot("OperatorDesk").position;
    // Along the first room's front, between the seats under its windows and the row behind them,
    // not across the room: the rows there keep their seats.
    return {door - Vector3{0, 0, 0.9f},        door + Vector3{0, 0, 2.4f},        {desk.x - 1.3f, 0, desk.z + 0.5f},
            {desk.x - 0.6f, 0, desk.z + 1.9f}, {desk.x + 1.3f, 0, desk.z + 1.7f}, {desk.x + 1.2f, 0, desk.z + 0.2f}};
}

}  // namespace kv::playtest
