#pragma once
#include "engine/core/Math.hpp"

#include <cstddef>
#include <vector>

namespace kv::playtest {

// The operator's way in, in order: up to the cafe's door, through it, along the first room's
// front, past the counter's open north end, behind it and up to the operator's chair. Walked in
// straight lines from point to point, so a prepared cafe keeps it clear.
std::vector<Vector3> DeskRoute();

// Where each stop lies in it.
enum DeskStop : std::size_t { kOutsideDoor, kInsideDoor, kAlongFront, kPastCounter, kBehindCounter, kAtChair };

}  // namespace kv::playtest
