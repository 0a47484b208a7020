/*
 * Measures paths and forwards navigation queries to the current Runtime's NavigationService.
 * FindUnreachable combines both queries to name the spots that cannot be walked to.
 */
#include "engine/navigation/NavMesh.hpp"

#include "engine/navigation/NavigationService.hpp"

namespace kv {

float NavMeshPath::length() const {
    float sum = 0;
    // Starts at the second corner, so a path with none or one has length 0.
    for (std::size_t i = 1; i < corners_.size(); ++i) sum += glm::length(corners_[i] - corners_[i - 1]);
    return sum;
}

void NavMeshPath::Clear() { *this = NavMeshPath(); }

namespace NavMesh {

std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance) {
    return RT().Service<NavigationService>().SamplePosition(point, maxDistance);
}

NavMeshPath CalculatePath(const Vector3& from, const Vector3& to) {
    return RT().Service<NavigationService>().CalculatePath(from, to);
}

std::vector<std::string> FindUnreachable(const Vector3& from, const std::vector<NavSpot>& spots, float sampleDistance) {
    std::vector<std::string> out;
    for (const NavSpot& spot : spots) {
        auto hit = SamplePosition(spot.position, sampleDistance);
        // A spot fails if no mesh lies within sampleDistance or if the path to the sampled point
        // is anything but Complete. The path aims at that sampled point, not at the spot itself.
        if (!hit || CalculatePath(from, hit->position).status() != NavMeshPathStatus::Complete)
            out.push_back(spot.name);
    }
    return out;
}

}  // namespace NavMesh
}  // namespace kv
