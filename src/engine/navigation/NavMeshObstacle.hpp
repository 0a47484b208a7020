#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace kv {

// A box cut out of the walkable mesh while this component is enabled: a placed table, a parked
// cart. It follows its transform (turning about the vertical only) and its fields; the cut is wider
// than the box by the agent radius, so agents keep clear of it as they do of walls.
class NavMeshObstacle : public Component {
public:
    // Local centre and full size.
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
