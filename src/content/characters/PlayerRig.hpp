#pragma once
#include "engine/core/Math.hpp"

namespace kv {
class GameObject;
}

namespace kav::content {

// The player: a character controller carrying the first-person controller and its inputs, a
// camera target at eye height followed by a virtual camera, and the real camera (letterboxed to
// 16:9 on taller screens) with the ears.
// Returned inactive.
kv::GameObject* BuildPlayer(const kv::Vector3& position, float yawDegrees);

}  // namespace kav::content
