#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

// How a force is read: a push over the step, a kick, or the same per unit of mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Whether a query sees trigger volumes; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

enum class CollisionDetectionMode { Discrete, Continuous };

// Bits of Rigidbody::constraints.
namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 1 << 1;
inline constexpr int FreezePositionY = 1 << 2;
inline constexpr int FreezePositionZ = 1 << 3;
inline constexpr int FreezeRotationX = 1 << 4;
inline constexpr int FreezeRotationY = 1 << 5;
inline constexpr int FreezeRotationZ = 1 << 6;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

// Every layer but "Ignore Raycast".
inline constexpr LayerMask kDefaultRaycastLayers = LayerMask(~(1u << Layers::kIgnoreRaycast));

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    // A handle: the player keeps its last hit from frame to frame, and what was hit may go.
    Ref<Collider> collider;
    Rigidbody* rigidbody() const;
    Transform* transform() const;  // of the collider's object
};

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // points from the other collider towards this one
    float separation = 0;
};

// One side's view of a touch between two solid colliders.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Collider* thisCollider = nullptr;   // ours
    Rigidbody* rigidbody = nullptr;     // the other's body, or none
    Vector3 relativeVelocity{0, 0, 0};  // the other's velocity minus ours at the first contact
    std::vector<ContactPoint> contacts;
    Transform& transform() const;
    GameObject& gameObject() const;
};

}  // namespace kv
