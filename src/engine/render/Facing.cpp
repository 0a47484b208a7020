/*
 * Reorders triangles so that large sets facing one way lie together, each with the bounds needed
 * to skip it when the eye is behind it. SortByFacing buckets triangles by rounded normal, keeps
 * the biggest buckets as groups and writes all other usable triangles first. TurnedAwayFrom tests
 * a group against an eye, and GiveOwnVertices then separates the vertices of a chosen run.
 */
#include "engine/render/Facing.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace kv::gl {

namespace {

// A group costs a draw of its own: fewer faces than this save less than that.
constexpr std::size_t kMinFaces = 24;
// Caps the extra draws for one index list; buckets past the cap stay ungrouped.
constexpr std::size_t kMaxGroups = 8;
// Normals this close share a group; what they stray by is made up for at the test.
constexpr float kQuantum = 1e-3f;

// A normal in whole steps of kQuantum: 0.7071 becomes 707. Two close normals on either side of a
// rounding edge still get different keys.
struct NormalKey {
    int x, y, z;
    bool operator==(const NormalKey&) const = default;
};

struct NormalKeyHash {
    std::size_t operator()(const NormalKey& k) const {
        return std::hash<int>()(k.x) ^ (std::hash<int>()(k.y) * 31) ^ (std::hash<int>()(k.z) * 1009);
    }
};

}  // namespace

bool FacingGroup::TurnedAwayFrom(const Vector3& eye) const {
    // A face's own normal strays from the group's by at most `slack`, which moves its side of the
    // eye by at most that much of the eye's reach to it; the rest is for rounding.
    constexpr float kRounding = 1e-4f;
    // No point of the group is farther from the eye than this: the way to the centre plus the
    // radius around it.
    const float reach = glm::distance(eye, centre) + radius;
    // With normal +x, plane 5, no slack and a reach of 10, an eye at x = 4 gives 4.001 < 5 and the
    // group is skipped. At x = 4.9995 the sum is 5.0005, so it is sent: doubt goes towards
    // drawing.
    return glm::dot(normal, eye) + (slack + kRounding) * reach < plane;
}

FacingSort SortByFacing(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    const std::size_t tris = indices.size() / 3;
    std::vector<Vector3> normals(tris);
    std::vector<int> keyOf(tris, -1);
    std::vector<bool> drawable(tris, false);
    std::unordered_map<NormalKey, int, NormalKeyHash> ids;
    std::vector<std::size_t> counts;
    for (std::size_t t = 0; t < tris; ++t) {
        const std::uint32_t* i = &indices[t * 3];
        // A triangle with an index past the end stays undrawable and drops out of the result.
        if (i[0] >= vertices.size() || i[1] >= vertices.size() || i[2] >= vertices.size()) continue;
        drawable[t] = true;
        const Vector3 a = vertices[i[0]].position, b = vertices[i[1]].position, c = vertices[i[2]].position;
        // Wound clockwise seen from outside, so this points out of the face's front.
        const Vector3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // A triangle without area has no normal to group by. It keeps key -1 and goes out
        // ungrouped; the negated test catches NaN too.
        if (!(len > 1e-12f)) continue;
        normals[t] = n / len;
        const NormalKey key{int(std::lround(normals[t].x / kQuantum)), int(std::lround(normals[t].y / kQuantum)),
                            int(std::lround(normals[t].z / kQuantum))};
        // Ids count up in order of first appearance, so an id is also its place in counts.
        auto [it, added] = ids.try_emplace(key, int(counts.size()));
        if (added) counts.push_back(0);
        ++counts[static_cast<std::size_t>(it->second)];
        keyOf[t] = it->second;
    }
    std::vector<int> order(counts.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort leaves equal counts in order of id, so the choice does not hang on the hash
    // map's order.
    std::ranges::stable_sort(
        order, [&](int a, int b) { return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)]; });
    std::vector<int> groupOf(counts.size(), -1);
    std::size_t groups = 0;
    for (int id : order) {
        // Counts fall along the order, so the first one too small ends the search: 40, 24 and 10
        // make two groups.
        if (groups == kMaxGroups || counts[static_cast<std::size_t>(id)] < kMinFaces) break;
        groupOf[static_cast<std::size_t>(id)] = int(groups++);
    }

    FacingSort out;
    out.indices.reserve(indices.size());
    auto groupAt = [&](std::size_t t) { return keyOf[t] < 0 ? -1 : groupOf[static_cast<std::size_t>(keyOf[t])]; };
    auto take = [&](std::size_t t) { out.indices.insert(out.indices.end(), &indices[t * 3], &indices[t * 3] + 3); };
    for (std::size_t t = 0; t < tris; ++t)
        if (drawable[t] && groupAt(t) < 0) take(t);
    out.ungrouped = static_cast<std::uint32_t>(out.indices.size());
    for (std::size_t g = 0; g < groups; ++g) {
        FacingGroup group;
        group.first = static_cast<std::uint32_t>(out.indices.size());
        Vector3 sum{0, 0, 0}, lo{1e30f}, hi{-1e30f};
        for (std::size_t t = 0; t < tris; ++t)
            if (groupAt(t) == int(g)) {
                take(t);
                sum += normals[t];
                for (int k = 0; k < 3; ++k) {
                    lo = glm::min(lo, vertices[indices[t * 3 + std::size_t(k)]].position);
                    hi = glm::max(hi, vertices[indices[t * 3 + std::size_t(k)]].position);
                }
            }
        group.count = static_cast<std::uint32_t>(out.indices.size()) - group.first;
        group.normal = glm::normalize(sum);
        group.centre = (lo + hi) * 0.5f;
        group.radius = glm::distance(lo, hi) * 0.5f;
        // The least value over the vertices makes the test hold for the group's lowest point as
        // well.
        group.plane = 1e30f;
        for (std::uint32_t k = group.first; k < group.first + group.count; ++k)
            group.plane = std::min(group.plane, glm::dot(group.normal, vertices[out.indices[k]].position));
        // A second pass, because the slack is measured against the finished mean normal.
        for (std::size_t t = 0; t < tris; ++t)
            if (groupAt(t) == int(g)) group.slack = std::max(group.slack, glm::distance(normals[t], group.normal));
        out.groups.push_back(group);
    }
    return out;
}

// Vertices shared inside the run stay shared, while those used by other runs are copied. With 100
// vertices already in `to`, indices 7, 9, 7 become 100, 101, 100. Indices must be valid for
// `from`, as SortByFacing's output is for its own vertices.
void GiveOwnVertices(std::vector<std::uint32_t>& indices, std::size_t first, std::size_t count,
                     const std::vector<Vertex>& from, std::vector<Vertex>& to) {
    std::unordered_map<std::uint32_t, std::uint32_t> moved;
    for (std::size_t k = first; k < first + count; ++k) {
        auto [it, added] = moved.try_emplace(indices[k], static_cast<std::uint32_t>(to.size()));
        if (added) to.push_back(from[indices[k]]);
        indices[k] = it->second;
    }
}

}  // namespace kv::gl
