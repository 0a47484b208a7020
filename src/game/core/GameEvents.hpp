#pragma once
#include "engine/core/Event.hpp"

namespace kv {
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
}  // namespace kv

namespace kav {

// Events with one typed argument, for listeners that scenes and rules attach.
using FloatEvent = kv::Event<float>;
using ObjectEvent = kv::Event<kv::Object*>;
using CollisionEvent = kv::Event<const kv::Collision&>;
using Collision2DEvent = kv::Event<const kv::Collision2D&>;
using ColliderEvent = kv::Event<kv::Collider&>;
using Collider2DEvent = kv::Event<kv::Collider2D&>;

}  // namespace kav
