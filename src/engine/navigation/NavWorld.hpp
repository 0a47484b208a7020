#pragma once
// Internal to the navigation folder: one baked mesh with its tile cache, queries and crowd.
#include "engine/core/Math.hpp"
#include "engine/navigation/NavMesh.hpp"
#include "engine/navigation/TileBaker.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace kv {

struct CrowdAgentParams {
    float radius = 0.3f;
    float height = 1.8f;
    float maxSpeed = 3.5f;
    float acceleration = 8.0f;
    int priority = 50;
    bool avoid = true;  // steer round other agents (and, while doing so, walls)
};

struct CrowdAgentState {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    Vector3 desiredVelocity{0, 0, 0};
    bool onMesh = false;
    bool pending = false;  // a path is being replanned
    bool moving = false;   // has a target to walk to
    int neighbours = 0;    // other agents near enough to steer round
    // Along the path to its end, when the end is among the next few corners.
    std::optional<float> nearEnd;
};

class NavWorld {
public:
    // Null, with a logged warning, when the settings are unusable or nothing walkable was found.
    static std::unique_ptr<NavWorld> Bake(const BakeInput& in, std::uint64_t id);
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    std::uint64_t id() const { return id_; }
    const NavMeshBuildSettings& settings() const { return settings_; }

    std::optional<NavMeshHit> Sample(const Vector3& point, float maxDistance) const;
    NavMeshPath FindPath(const Vector3& from, const Vector3& to) const;

    // Cuts a box out of the mesh and rebuilds the tiles it touches before returning. Zero when the
    // cache is full.
    std::uint32_t AddObstacle(const Vector3& center, const Vector3& halfExtents, float yawRadians);
    void RemoveObstacle(std::uint32_t ref);

    // Agents are crowd slots; -1 when the position is not near the mesh or the crowd is full.
    int AddAgent(const Vector3& position, const CrowdAgentParams& p);
    void RemoveAgent(int agent);
    void SetAgentParams(int agent, const CrowdAgentParams& p);
    // A path from where the agent stands, written into path (whose buffers are reused). An agent
    // that already walks a whole, still valid path to the same place is given the rest of it.
    void AgentPathTo(int agent, const Vector3& target, NavMeshPath& path) const;
    // Whether the agent already walks such a path to target.
    bool AgentHeadsFor(int agent, const Vector3& target) const;
    bool AgentFollow(int agent, const NavMeshPath& path);
    void AgentStop(int agent);
    CrowdAgentState Agent(int agent) const;
    float AgentRemainingDistance(int agent) const;

    void Update(float dt);

private:
    NavWorld();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::uint64_t id_ = 0;
    NavMeshBuildSettings settings_;
};

}  // namespace kv
