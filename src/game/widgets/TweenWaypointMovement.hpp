#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/widgets/TweenAnimationData.hpp"

#include <vector>

namespace kv {
class Transform;
}

namespace kav {

// One stop of a loop: where to be, and how the leg from here to the next stop runs.
struct Waypoint {
    kv::Ref<kv::Transform> target;
    bool alsoRotateToTarget = true;  // turn towards the next stop's rotation on the way
    float duration = 1;              // seconds of scaled time
    TweenEase easing = TweenEase::InOutSine;
};

// Moves its object round a loop of waypoints for as long as it is enabled, starting afresh at
// the first each time it is switched on.
class TweenWaypointMovement final : public kv::Component {
public:
    std::vector<Waypoint> waypoints;

    // Starts the leg from the current waypoint to the next.
    void Move();
    int currWaypointIdx() const { return currWaypointIdx_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    int currWaypointIdx_ = 0;
};

}  // namespace kav
