/*
 * Does the box arithmetic for meshes and counts their triangles. Boxes are kept as centre and
 * half-size, so growing one goes through its corners and back. A mesh's own box changes only when
 * RecalculateBounds runs, so call that after moving vertices.
 */
#include "engine/render/Mesh.hpp"

namespace kv {

// A default box is a point at the origin, so growing one takes in the origin too.
void Bounds::Encapsulate(const Vector3& p) {
    Vector3 mn = glm::min(min(), p), mx = glm::max(max(), p);
    *this = FromMinMax(mn, mx);
}

void Bounds::Encapsulate(const Bounds& b) {
    Vector3 mn = glm::min(min(), b.min()), mx = glm::max(max(), b.max());
    *this = FromMinMax(mn, mx);
}

// Boxes that only touch count as intersecting.
bool Bounds::Intersects(const Bounds& b) const {
    Vector3 d = glm::abs(center - b.center), e = extents + b.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Bounds Bounds::Transformed(const Matrix4& m) const {
    // The new half-size is the absolute matrix applied to the old one.
    Vector3 c = Vector3(m * Vector4(center, 1.0f));
    Vector3 e{0, 0, 0};
    // Half-size (1, 1, 1) turned 45 degrees about z gives x = 0.71 + 0.71 = 1.41, and z stays 1.
    for (int col = 0; col < 3; ++col) e += glm::abs(Vector3(m[col])) * extents[col];
    return {c, e};
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 mn = vertices[0].position, mx = mn;
    for (const Vertex& v : vertices) {
        mn = glm::min(mn, v.position);
        mx = glm::max(mx, v.position);
    }
    bounds_ = Bounds::FromMinMax(mn, mx);
}

std::size_t Mesh::triangleCount() const {
    std::size_t n = 0;
    for (const auto& s : submeshes) n += s.size() / 3;
    return n;
}

}  // namespace kv
