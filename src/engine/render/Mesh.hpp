#pragma once
#include "engine/core/Math.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    static Bounds FromMinMax(const Vector3& mn, const Vector3& mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    bool Intersects(const Bounds& b) const;
    // The axis-aligned box around this box carried by a matrix.
    Bounds Transformed(const Matrix4& m) const;
};

struct Vertex {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0, 0};
    Color color = Color::White();
};

// Triangles with one index list per material slot.
class Mesh {
public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> submeshes{{}};
    // The same thing in fewer triangles, drawn instead wherever all it leaves out (bevels,
    // facets) is under a pixel: `coarseDetail` is the largest of that, in this mesh's units.
    std::shared_ptr<Mesh> coarse;
    float coarseDetail = 0;

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }
    std::size_t triangleCount() const;

    mutable std::uint32_t gpuHandle = 0;  // renderer-owned
    mutable std::uint64_t gpuVersion = 0;

private:
    Bounds bounds_;
    std::uint64_t version_ = 1;
};
using MeshRef = std::shared_ptr<Mesh>;

}  // namespace kv
