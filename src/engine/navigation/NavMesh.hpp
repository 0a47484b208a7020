#pragma once
#include "engine/core/Math.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// A point found on the walkable mesh.
struct NavMeshHit {
    Vector3 position;
    float distance = 0;  // from the point asked about
};

enum class NavMeshPathStatus {
    Complete,  // reaches the destination
    Partial,   // ends at the reachable point nearest the destination
    Invalid,   // no path: an end is off the mesh, or there is no mesh
};

// A path across the mesh: its corners from start to end, and how far it gets. An agent can be told
// to follow one (NavMeshAgent::SetPath) while the mesh it was found on still stands.
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    // Length along the corners.
    float length() const;
    void Clear();

private:
    friend class NavigationService;
    friend class NavWorld;
    std::vector<Vector3> corners_;
    std::vector<std::uint32_t> polygons_;  // the mesh polygons it crosses, for an agent to follow
    std::uint32_t endPolygon_ = 0;         // where the destination lies, reached or not
    Vector3 end_{0, 0, 0};                 // the destination, on the mesh
    std::uint64_t meshId_ = 0;             // the bake these polygons belong to
    NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
};

// A named place that content promises is reachable: a seat, a post, a spawn point.
struct NavSpot {
    std::string name;
    Vector3 position;
};

// Queries on the mesh baked in the current Runtime.
namespace NavMesh {

// The nearest point of the mesh within maxDistance of point, if any.
std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance);

// A path between two points near the mesh (within 2 m of it).
NavMeshPath CalculatePath(const Vector3& from, const Vector3& to);

// The names of the spots that have no complete path from `from`, in the order given. A spot counts
// as on the mesh when a mesh point lies within `sampleDistance` of it.
std::vector<std::string> FindUnreachable(const Vector3& from, const std::vector<NavSpot>& spots,
                                         float sampleDistance = 1.0f);

}  // namespace NavMesh
}  // namespace kv
