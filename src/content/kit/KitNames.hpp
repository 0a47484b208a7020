#pragma once
#include "engine/core/Math.hpp"

namespace kv {
class GameObject;
}

// The engine names that every piece of content builds with.
namespace kav::content {
using kv::Color;
using kv::GameObject;
using kv::Vector2;
using kv::Vector3;
}  // namespace kav::content
