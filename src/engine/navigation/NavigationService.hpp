#pragma once
#include "engine/core/Math.hpp"
#include "engine/navigation/NavMesh.hpp"
#include "engine/scene/Runtime.hpp"

#include <memory>
#include <optional>

namespace kv {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSource;
class NavMeshSurface;

// What an agent reports about itself.
struct NavAgentStatus {
    Vector3 velocity{0, 0, 0};
    Vector3 desiredVelocity{0, 0, 0};
    bool onMesh = false;
    bool pathPending = false;
    bool hasPath = false;
};

// The navigation of one Runtime: the baked mesh, the obstacles cut into it and the agents walking
// it. Components register themselves; each frame, after Update, agents follow what game code wrote
// to their transforms, then walk by the scaled time step and move their transforms.
class NavigationService : public RuntimeService {
public:
    explicit NavigationService(Runtime& rt);
    ~NavigationService() override;

    // The mesh. A new bake replaces the mesh: obstacles are cut again and agents put back on it.
    bool Bake(const NavMeshSurface& surface);
    bool IsBakedBy(const NavMeshSurface& surface) const;
    void Forget(const NavMeshSurface& surface);  // takes the mesh away if this surface baked it
    bool hasMesh() const;

    std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance) const;
    NavMeshPath CalculatePath(const Vector3& from, const Vector3& to) const;

    void Register(NavMeshSource* source);
    void Unregister(NavMeshSource* source);
    void Register(NavMeshObstacle* obstacle);
    void Unregister(NavMeshObstacle* obstacle);
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);

    // What an agent's own methods do.
    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    bool SetPath(NavMeshAgent& agent, const NavMeshPath& path);
    void PathFrom(const NavMeshAgent& agent, const Vector3& target, NavMeshPath& path);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    NavAgentStatus Status(const NavMeshAgent& agent);
    float RemainingDistance(const NavMeshAgent& agent);

    void OnUpdate() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kv
