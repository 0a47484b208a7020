#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace kv {

// The agent the mesh is baked for, and the grain of the bake.
struct NavMeshBuildSettings {
    float agentRadius = 0.3f;  // walls, furniture and obstacles keep this far from the walkable edge
    float agentHeight = 1.8f;  // least headroom
    float agentClimb = 0.35f;  // highest step, kerbs included
    float agentSlope = 45.0f;  // steepest walkable slope, degrees
    float cellSize = 0.15f;    // metres across one cell
    float cellHeight = 0.1f;   // metres up one cell
    int tileSize = 64;         // cells across one tile; obstacles rebuild only the tiles they touch
};

// Bakes the walkable mesh from every enabled NavMeshSource of its scene inside its bounds. It bakes
// before any rule's Start can ask for a path, again when re-enabled, and whenever BuildNavMesh is
// called; switching it off takes the mesh away. One surface holds the mesh at a time.
class NavMeshSurface : public Component {
public:
    // Bounds, centred on this object's position (its rotation and scale are ignored).
    Vector3 center{0, 0, 0};
    Vector3 size{160, 40, 160};
    NavMeshBuildSettings settings;

    // Bakes now; false (and a logged warning) when nothing walkable was found.
    bool BuildNavMesh();
    bool hasMesh() const;

    int ExecutionOrder() const override { return -10000; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
