#pragma once
#include "engine/render/Mesh.hpp"

namespace kv::bench {

// Flat-shaded shapes with vertex colours for the bench's street. Each triangle is wound clockwise
// as seen from outside; corners low on the shape are darkened, as content does.
class ShapeBuilder {
public:
    ShapeBuilder& Box(Vector3 centre, Vector3 size, Color c);
    ShapeBuilder& Cylinder(Vector3 base, float radiusBottom, float radiusTop, float height, int segments, Color c);
    ShapeBuilder& Sphere(Vector3 centre, Vector3 radii, int segments, int rings, Color c);
    ShapeBuilder& Gable(Vector3 centre, Vector3 size, float rise, Color c);  // a pitched roof along x
    MeshRef Build();

private:
    void Tri(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Color col);
    MeshRef mesh_ = std::make_shared<Mesh>();
};

}  // namespace kv::bench
