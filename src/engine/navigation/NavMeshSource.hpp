#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace kv {

enum class NavArea {
    Walkable,     // floors, roads, kerbs, stairs: walked on where flat enough
    NotWalkable,  // buildings, furniture: solid, never walked on, not even on top
};

// Geometry that the navigation mesh is baked from: a box or a triangle mesh in this object's local
// space. Content puts one on every floor, road, kerb, piece of furniture and building.
class NavMeshSource : public Component {
public:
    enum class Shape { Box, Mesh };

    Shape shape = Shape::Box;
    NavArea area = NavArea::Walkable;
    // Box: local centre and full size.
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    // Mesh: local vertices and three indices per triangle, wound clockwise seen from the side that
    // is walked on (the normal (b - a) x (c - a) points up for a floor).
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    // World-space triangles of this source, three vertices each, wound as above.
    void AppendWorldTriangles(std::vector<Vector3>& out) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
