#pragma once
// Internal to the render folder: faces grouped by the way they face, so that a group wholly turned
// away from the eye is not sent. The driver shades every vertex it is sent before it drops back
// faces, and most of a building seen from the street faces away from it.
#include "engine/render/Mesh.hpp"

#include <cstdint>
#include <vector>

namespace kv::gl {

// Faces of one index list that share a normal, in the mesh's units.
struct FacingGroup {
    std::uint32_t first = 0, count = 0;  // indices, from the start of the list
    Vector3 normal{0, 0, 0};
    float plane = 0;  // the least normal . point over the group: an eye below it sees none of them
    float slack = 0;  // how far its faces' own normals stray from `normal`
    Vector3 centre{0, 0, 0};
    float radius = 0;
    // Every face of the group shows its back to an eye here, in the mesh's units.
    bool TurnedAwayFrom(const Vector3& eye) const;
};

struct FacingSort {
    std::vector<std::uint32_t> indices;  // the faces in their new order: the ungrouped first
    std::uint32_t ungrouped = 0;         // indices always sent
    std::vector<FacingGroup> groups;     // follow the ungrouped, in order
};

// The faces of `indices` (three a triangle) regrouped; faces that share no normal with enough
// others stay ungrouped, for a group costs a draw. Faces naming no vertex are left out.
FacingSort SortByFacing(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

// Gives the faces of indices[first, first + count) vertices of their own, appended to `to` side by
// side: the driver shades every vertex between the least and the greatest index a draw names.
void GiveOwnVertices(std::vector<std::uint32_t>& indices, std::size_t first, std::size_t count,
                     const std::vector<Vertex>& from, std::vector<Vertex>& to);

}  // namespace kv::gl
