#pragma once
#include "engine/core/Math.hpp"

#include <vector>

namespace kv::playtest {

// The operator's way in, in order: up to the cafe's door, through it, past the counter's open
// north end, behind it and up to the operator's chair. Walked in straight lines from point to
// point, so a prepared cafe keeps it clear.
std::vector<Vector3> DeskRoute();

}  // namespace kv::playtest
