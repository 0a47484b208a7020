/*
 * Turns a box or an indexed mesh into world-space triangles for the bake, and registers the source
 * with the navigation service while it is enabled. Both shapes go through the object's matrix and
 * share one winding correction at the end.
 */
#include "engine/navigation/NavMeshSource.hpp"

#include "engine/navigation/NavigationService.hpp"
#include "engine/scene/Runtime.hpp"

#include <algorithm>
#include <array>

namespace kv {

namespace {
// Corners of the unit box and its twelve triangles, facing outwards: only the top is walked on.
constexpr std::array<std::array<float, 3>, 8> kCorners{{
    {-0.5f, -0.5f, -0.5f},
    {0.5f, -0.5f, -0.5f},
    {0.5f, -0.5f, 0.5f},
    {-0.5f, -0.5f, 0.5f},
    {-0.5f, 0.5f, -0.5f},
    {0.5f, 0.5f, -0.5f},
    {0.5f, 0.5f, 0.5f},
    {-0.5f, 0.5f, 0.5f},
}};
// Winding sets the normal: for 4, 6, 5 the edges (1, 0, 1) and (1, 0, 0) cross to (0, 1, 0), up.
constexpr std::array<int, 36> kBoxTriangles{
    4, 6, 5, 4, 7, 6,  // top
    0, 1, 2, 0, 2, 3,  // bottom
    0, 4, 5, 0, 5, 1,  // -z
    3, 2, 6, 3, 6, 7,  // +z
    0, 3, 7, 0, 7, 4,  // -x
    1, 5, 6, 1, 6, 2,  // +x
};

Vector3 Apply(const Matrix4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1.0f)); }
}  // namespace

void NavMeshSource::AppendWorldTriangles(std::vector<Vector3>& out) const {
    const Matrix4& m = transform().localToWorld();
    // Triangles already in out belong to the caller; the flip below must start after them.
    const std::size_t first = out.size();
    if (shape == Shape::Box) {
        for (int i : kBoxTriangles) {
            const auto& c = kCorners[static_cast<std::size_t>(i)];
            // With centre 1 and size 2 on an axis, the corners fall at 0 and 2.
            out.push_back(Apply(m, center + Vector3(c[0], c[1], c[2]) * size));
        }
    } else {
        const int n = static_cast<int>(vertices.size());
        // Checked before anything is appended, so a bad mesh adds no triangles at all.
        if (std::any_of(indices.begin(), indices.end(), [n](int i) { return i < 0 || i >= n; })) {
            Log::Warning("navigation source '{}' has a triangle index out of range", gameObject().name());
            return;
        }
        // Leftover indices are dropped: 7 indices give two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            for (std::size_t k = 0; k < 3; ++k)
                out.push_back(Apply(m, vertices[static_cast<std::size_t>(indices[i + k])]));
    }
    // A mirroring scale turns every triangle inside out; swapping two corners turns it back.
    if (glm::determinant(glm::mat3(m)) < 0)
        for (std::size_t i = first; i + 2 < out.size(); i += 3) std::swap(out[i + 1], out[i + 2]);
}

void NavMeshSource::OnEnable() { runtime().Service<NavigationService>().Register(this); }

void NavMeshSource::OnDisable() {
    if (auto* nav = runtime().FindService<NavigationService>()) nav->Unregister(this);
}

}  // namespace kv
