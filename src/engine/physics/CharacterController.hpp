#pragma once
#include "engine/physics/Collider.hpp"

namespace kv {

namespace CollisionFlags {
inline constexpr int None = 0;
inline constexpr int Sides = 1;
inline constexpr int Above = 2;
inline constexpr int Below = 4;
}  // namespace CollisionFlags

// An upright capsule moved only by Move: it slides along walls, climbs steps up to stepOffset and
// slopes up to slopeLimit, and raises trigger contacts like a body. Disabled, it neither moves nor
// touches anything.
class CharacterController : public Collider {
public:
    float height = 2;
    float radius = 0.5f;
    Vector3 center{0, 0, 0};
    float stepOffset = 0.3f;
    float slopeLimit = 45;  // degrees
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;
    bool detectCollisions = true;  // false: bodies and other controllers pass through it
    float pushForce = 100;         // newtons it leans on loose bodies it walks into with

    // Moves by delta (world, metres); returns CollisionFlags bits of what was touched.
    int Move(const Vector3& delta);
    bool isGrounded() const { return grounded_; }
    Vector3 velocity() const { return velocity_; }
    int collisionFlags() const { return flags_; }

    detail::ShapeDesc shape() const override;

private:
    bool grounded_ = false;
    Vector3 velocity_{0, 0, 0};
    int flags_ = CollisionFlags::None;
};

}  // namespace kv
