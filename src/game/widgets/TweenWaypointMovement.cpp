/*
 * Runs an object round a ring of stops one leg at a time. OnEnable puts it on the first stop and
 * calls Move; the completion of each move tween steps the index and calls Move again, which keeps
 * the loop going until a next stop has no target.
 */
#include "game/widgets/TweenWaypointMovement.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"

namespace kav {

void TweenWaypointMovement::OnEnable() {
    currWaypointIdx_ = 0;
    if (waypoints.empty() || !waypoints.front().target) {
        kv::Log::Warning("{} has no first waypoint to move from", gameObject().name());
        return;
    }
    const kv::Transform& first = *waypoints.front().target;
    transform().SetPositionAndRotation(first.position(), first.rotation());
    Move();
}

void TweenWaypointMovement::OnDisable() { kv::tween::Kill(&gameObject()); }

void TweenWaypointMovement::Move() {
    if (waypoints.empty()) return;
    const int n = int(waypoints.size());
    const Waypoint& curr = waypoints[std::size_t(currWaypointIdx_)];
    // Wraps round: of 3 stops, index 2 leads to 0.
    const Waypoint& next = waypoints[std::size_t((currWaypointIdx_ + 1) % n)];
    if (!next.target) {
        kv::Log::Warning("{} stops: waypoint {} has no target", gameObject().name(), (currWaypointIdx_ + 1) % n);
        return;
    }
    // Only the move tween below carries a completion, so the turn shares its duration but never
    // steps the index.
    if (curr.alsoRotateToTarget)
        kv::tween::Rotate(transform(), next.target->eulerAngles(), curr.duration).SetEase(curr.easing).SetOwner(this);
    kv::tween::Move(transform(), next.target->position(), curr.duration)
        .SetEase(curr.easing)
        .SetOwner(this)
        .OnComplete([this, n] {
            currWaypointIdx_ = (currWaypointIdx_ + 1) % n;
            Move();
        });
}

}  // namespace kav
