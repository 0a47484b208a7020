#pragma once
#include "engine/core/Math.hpp"
#include "engine/navigation/NavMesh.hpp"
#include "engine/scene/Component.hpp"

#include <cstdint>

namespace kv {

// A character that walks the navigation mesh: given a destination it finds a path, follows it at
// its speed, steers round other agents and stops at the destination. It moves its transform after
// Update, by scaled time, so at time scale 0 it stands still. Game code that writes the transform
// puts the agent there, and a walking agent walks on from there. A disabled agent leaves the mesh
// and leaves its transform alone; enabled again, it joins the mesh where it stands.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;             // metres per second
    float angularSpeed = 360.0f;    // degrees per second, turning to face where it walks
    float acceleration = 8.0f;      // metres per second squared
    float stoppingDistance = 0.0f;  // stops this near the destination
    float radius = 0.3f;            // for steering round other agents
    float height = 1.8f;
    int avoidancePriority = 50;  // 0 most important to 99 least: the less important steers aside sooner
    bool autoBraking = true;     // slows at its acceleration to stop at the destination
    bool updatePosition = true;  // moves the transform, and follows writes to it
    bool updateRotation = true;  // turns the transform

    // Finds a path to the mesh point nearest target and walks it. False when the agent is not on
    // the mesh or target is not near it; the agent then keeps what it was doing.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    // Walks a path found by CalculatePath; false when it no longer fits the mesh or the agent.
    bool SetPath(const NavMeshPath& path);
    // A path from where the agent stands to target; true unless the status is Invalid.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    void ResetPath();
    // Puts the agent at the mesh point nearest position and drops its path; false when position is
    // not near the mesh (the agent then stays where it was).
    bool Warp(const Vector3& position);

    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    // Along the path to its end; 0 without a path, infinity while a path is being replanned.
    float remainingDistance() const;
    bool pathPending() const;
    bool hasPath() const;
    bool isStopped() const { return stopped_; }
    // A stopped agent keeps its path but slows to a halt until released.
    void SetStopped(bool stopped) { stopped_ = stopped; }
    bool isOnNavMesh() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationService;
    // Where the agent stands in the navigation world; refreshed from the transform when read.
    mutable int crowdIndex_ = -1;
    mutable std::uint64_t transformStamp_ = 0;
    Vector3 destination_{0, 0, 0};
    bool stopped_ = false;
};

}  // namespace kv
