#pragma once
#include "engine/physics/PhysicsTypes.hpp"

#include <limits>
#include <vector>

namespace kv {

// Queries and settings of the current Runtime's 3D world.
namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

Vector3 gravity();
void SetGravity(const Vector3& g);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool on);

// The nearest hit along a ray; direction need not be normalised.
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
             LayerMask mask = kDefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
             LayerMask mask = kDefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                   LayerMask mask = kDefaultRaycastLayers,
                                   QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
// A sphere swept along a ray; shapes it starts inside are not reported.
bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
                QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool CheckSphere(const Vector3& position, float radius, LayerMask mask = kDefaultRaycastLayers,
                 QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
// In a stable order: the order in which the colliders were switched on.
std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, LayerMask mask = LayerMask::All(),
                                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                  const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                  LayerMask mask = LayerMask::All(),
                                  QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

}  // namespace Physics
}  // namespace kv
