/*
 * Turns boxes, cylinders, ellipsoids and pitched roofs into triangles of one growing mesh. The
 * flat shapes go through Tri, which settles winding, normal and shading and gives each triangle
 * its own three vertices; Sphere writes an indexed grid itself. Shape calls append and return the
 * builder, so they chain into one prop until Build hands the mesh over.
 */
#include "ShapeBuilder.hpp"

#include <cmath>

namespace kv::bench {

void ShapeBuilder::Tri(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Color col) {
    Vector3 n = glm::cross(b - a, c - a);
    // outward need only lie on the outer side of the triangle; its length does not matter. Callers
    // can thus list corners in either order, and the swap keeps winding and normal in step.
    if (glm::dot(n, outward) < 0) {
        std::swap(b, c);
        n = -n;
    }
    n = math::Normalized(n);
    auto base = static_cast<std::uint32_t>(mesh_->vertices.size());
    for (Vector3 p : {a, b, c}) {
        // Darker near the ground: cheap contact shading.
        float k = 0.62f + 0.38f * math::Clamp01(p.y / 1.4f);
        // Height is taken in the mesh's own space, wherever it is placed later: k is 0.62 at y = 0
        // and below, 0.81 at 0.7 and 1 from 1.4 up.
        mesh_->vertices.push_back({p, n, {p.x + p.z, p.y}, Color(col.r * k, col.g * k, col.b * k, col.a)});
    }
    for (std::uint32_t i = 0; i < 3; ++i) mesh_->submeshes[0].push_back(base + i);
}

ShapeBuilder& ShapeBuilder::Box(Vector3 centre, Vector3 size, Color c) {
    Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 n{0, 0, 0}, u{0, 0, 0}, v{0, 0, 0};
            n[axis] = sign;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            Vector3 p[4];
            const float s[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            // The corners run round the face, so the two triangles below meet along the diagonal
            // from p[0] to p[2] and cover it once.
            for (int i = 0; i < 4; ++i) p[i] = centre + (n + u * s[i][0] + v * s[i][1]) * h;
            Tri(p[0], p[1], p[2], n, c);
            Tri(p[0], p[2], p[3], n, c);
        }
    return *this;
}

ShapeBuilder& ShapeBuilder::Cylinder(Vector3 base, float r0, float r1, float height, int segments, Color c) {
    const Vector3 top = base + Vector3(0, height, 0);
    for (int i = 0; i < segments; ++i) {
        float a0 = float(i) / float(segments) * 6.2831853f, a1 = float(i + 1) / float(segments) * 6.2831853f;
        Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        // Points out through the middle of the segment. It takes at least three segments: with
        // two, d0 and d1 cancel out and give no side to wind by.
        Vector3 out = d0 + d1;
        Tri(base + d0 * r0, top + d0 * r1, top + d1 * r1, out, c);
        Tri(base + d0 * r0, top + d1 * r1, base + d1 * r0, out, c);
        if (r1 > 0) Tri(top, top + d0 * r1, top + d1 * r1, {0, 1, 0}, c);
        Tri(base, base + d0 * r0, base + d1 * r0, {0, -1, 0}, c);
    }
    return *this;
}

// Smooth and indexed: round shapes share their vertices, which the rasteriser then shades once.
ShapeBuilder& ShapeBuilder::Sphere(Vector3 centre, Vector3 radii, int segments, int rings, Color c) {
    const auto first = static_cast<std::uint32_t>(mesh_->vertices.size());
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            float lat = (float(r) / float(rings) - 0.5f) * 3.1415927f, lon = float(s) / float(segments) * 6.2831853f;
            Vector3 d{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
            Vector3 p = centre + d * radii;
            float k = 0.62f + 0.38f * math::Clamp01(p.y / 1.4f);
            // Dividing by the radii gives the normal of a squashed sphere: on a flat crown it
            // leans further up than d does. No radius may be zero.
            mesh_->vertices.push_back(
                {p, math::Normalized(d / radii), {float(s), float(r)}, Color(c.r * k, c.g * k, c.b * k, c.a)});
        }
    auto at = [&](int r, int s) { return first + static_cast<std::uint32_t>(r * (segments + 1) + s); };
    auto tri = [&](std::uint32_t a, std::uint32_t b, std::uint32_t d) {
        const Vector3 pa = mesh_->vertices[a].position, pb = mesh_->vertices[b].position,
                      pd = mesh_->vertices[d].position;
        if (glm::dot(glm::cross(pb - pa, pd - pa), (pa + pb + pd) / 3.0f - centre) < 0) std::swap(b, d);
        for (std::uint32_t i : {a, b, d}) mesh_->submeshes[0].push_back(i);
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // In the bottom and top rings one triangle of each cell has two corners on the pole
            // and no area, so it is left out: 20 segments by 14 rings give 2 * 20 * 13 = 520
            // triangles.
            if (r > 0) tri(at(r, s), at(r + 1, s), at(r, s + 1));
            if (r < rings - 1) tri(at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
        }
    return *this;
}

// centre lies at the height of the eaves, and the ridge is rise above it; there is no underside.
ShapeBuilder& ShapeBuilder::Gable(Vector3 centre, Vector3 size, float rise, Color c) {
    Vector3 h = size * 0.5f;
    Vector3 r0 = centre + Vector3(-h.x, rise, 0), r1 = centre + Vector3(h.x, rise, 0);
    for (float side : {-1.0f, 1.0f}) {
        Vector3 e0 = centre + Vector3(-h.x, 0, side * h.z), e1 = centre + Vector3(h.x, 0, side * h.z);
        Vector3 out{0, 1, side};
        Tri(e0, r0, r1, out, c);
        Tri(e0, r1, e1, out, c);
        Vector3 g = centre + Vector3(side * h.x, 0, 0);
        Tri(g + Vector3(0, 0, -h.z), g + Vector3(0, rise, 0), g + Vector3(0, 0, h.z), {side, 0, 0}, c);
    }
    return *this;
}

MeshRef ShapeBuilder::Build() {
    mesh_->RecalculateBounds();
    MeshRef m = std::move(mesh_);
    // The move leaves mesh_ null, so the next shape needs this new mesh to write into.
    mesh_ = std::make_shared<Mesh>();
    return m;
}

}  // namespace kv::bench
