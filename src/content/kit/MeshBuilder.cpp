/*
 * Collects vertices and one triangle list per slot for shapes placed through a stack of
 * transforms. The shapes end in AddVertex, which applies the top transform at once, and
 * AddTriangle, which appends to the current slot; Merge copies another builder's finished data
 * instead. When leaveOut_ is above 0, round shapes, bevels and rows give up detail no larger than
 * that, and dropped_ keeps the largest size given up. Boxes and suitable turned shapes also leave
 * a solid behind, which DropHiddenFaces uses to remove buried triangles. The darkening passes then
 * work on the vertices present when they are called.
 */
#include "content/kit/MeshBuilder.hpp"
#include "content/kit/KitNames.hpp"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kav::content {

// AddTriangle indexes submeshes_ by slot_ without a check, so the list is made here. Skipped slots
// get empty lists: going from one list straight to slot 2 makes three. A negative slot becomes 0.
MeshBuilder& MeshBuilder::SetSlot(int slot) {
    slot_ = std::max(0, slot);
    if (submeshes_.size() <= static_cast<std::size_t>(slot_)) submeshes_.resize(static_cast<std::size_t>(slot_) + 1);
    return *this;
}

// Each entry is the full product of the transforms below it, so AddVertex needs only the top one
// and a pop needs no inverse.
void MeshBuilder::PushTransform(const kv::Matrix4& m) { stack_.push_back(stack_.back() * m); }

void MeshBuilder::PushTransform(const Vector3& position, const Vector3& eulerDegrees, const Vector3& scale) {
    PushTransform(kv::math::TRS(position, kv::math::Euler(eulerDegrees), scale));
}

void MeshBuilder::PopTransform() {
    // The bottom entry stays, because stack_.back() is read without a check. A pop too many does
    // nothing.
    if (stack_.size() > 1) stack_.pop_back();
}

std::uint32_t MeshBuilder::AddVertex(Vector3 p, Vector3 n, Vector2 uv, Color c) {
    const kv::Matrix4& m = stack_.back();
    kv::Vertex v;
    v.position = Vector3(m * kv::Vector4(p, 1.0f));
    // The inverse transpose keeps normals square to their surface under uneven scale. With x
    // doubled, a slope along (1, -1, 0) runs along (2, -1, 0), and its normal (1, 1, 0) becomes
    // (0.5, 1, 0) before normalising, still at right angles.
    v.normal = kv::math::Normalized(glm::inverseTranspose(glm::mat3(m)) * n);
    // Texture coordinates are not transformed, so a scale on the stack stretches the texture with
    // the shape.
    v.uv = uv;
    v.color = c;
    vertices_.push_back(v);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// Every triangle is turned to agree with its vertices' normals, so shapes only need to get their
// normals right, and mirrored transforms keep the winding.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The positions already carry the transform, so a mirror shows up in the cross product. A
    // triangle without area gives 0 below and keeps the order it came in.
    const Vector3 pa = vertices_[a].position, pb = vertices_[b].position, pc = vertices_[c].position;
    const Vector3 face = glm::cross(pb - pa, pc - pa);
    const Vector3 normals = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
    auto& list = submeshes_[static_cast<std::size_t>(slot_)];
    if (glm::dot(face, normals) < 0) std::swap(b, c);
    list.insert(list.end(), {a, b, c});
}

namespace {

// The columns' lengths are the scales of the three axes, so scale (1, 3, 2) gives 3. It turns a
// shape's own sizes into built ones before they are compared with leaveOut_.
float LargestScale(const kv::Matrix4& m) {
    return std::max(
        {kv::math::Length(Vector3(m[0])), kv::math::Length(Vector3(m[1])), kv::math::Length(Vector3(m[2]))});
}

// Summing over all edges gives a direction even when the first three points lie on one line. The
// order of the points picks the side: (0,0,0), (0,0,1), (1,0,1), (1,0,0) gives +y, and the reverse
// gives -y.
Vector3 NewellNormal(const std::vector<Vector3>& pts) {
    Vector3 n{0, 0, 0};
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vector3& a = pts[i];
        const Vector3& b = pts[(i + 1) % pts.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return kv::math::Normalized(n);
}

// Metres along a face: floors use x and z, walls their horizontal run and height.
Vector2 FaceUv(Vector3 p, Vector3 n) {
    // Faces within about 45 degrees of level count as floors or ceilings. For the rest, up and n
    // are far from parallel, so their cross product is a usable horizontal direction.
    if (std::fabs(n.y) > 0.7f) return {p.x, p.z};
    const Vector3 t = kv::math::Normalized(glm::cross(kv::math::Up, n));
    return {glm::dot(p, t), p.y};
}

}  // namespace

// Picks how many facets a curve of turn radians gets. The caller multiplies its radius by grow,
// which puts the middles of the coarser facets on the curve; cut is the depth lost so far. A full
// turn of 24 facets at radius 0.1, scale 1 and leaveOut_ 0.005 halves to 12: grow is 1 / cos(15
// degrees) = 1.035 and the loss 0.0035, so 12 is returned. The angle of 60.001 keeps rounding from
// turning six facets into seven.
int MeshBuilder::Facets(int count, float radius, float turn, float already, float& grow, float& cut) {
    grow = 1;
    cut = already;
    // Half as many, but no fewer than a sixth of a turn each: coarser, a thin rod or a small knob
    // grows too fat.
    const int fewer = std::max(count / 2, int(std::ceil(turn / (kv::math::Deg2Rad * 60.001f))));
    if (leaveOut_ <= 0 || fewer >= count) return count;
    // From the finer facets' middles, inside the curve, out to the coarser ones' corners; where
    // every coarser corner stands on a finer one, it is only as far as those corners are pushed.
    const float out = 1 / std::cos(turn / float(2 * fewer));
    const float inner = count == 2 * fewer ? 1 : std::cos(turn / float(2 * count));
    const float apart = radius * LargestScale(stack_.back()) * (out - inner);
    // The loss passed in as already counts against the same allowance, so two reductions that each
    // fit can be too much together.
    if (already + apart > leaveOut_) return count;
    grow = out;
    cut = already + apart;
    dropped_ = std::max(dropped_, cut);
    return fewer;
}

// The points must run around a convex outline, but either way round will do: the normal is flipped
// to point away from inside. The facet gets its own vertices, so its edges stay sharp.
void MeshBuilder::FacetAway(std::vector<Vector3> points, Vector3 inside, Color color) {
    Vector3 n = NewellNormal(points);
    Vector3 centroid{0, 0, 0};
    for (const Vector3& p : points) centroid += p;
    centroid /= static_cast<float>(points.size());
    if (glm::dot(n, centroid - inside) < 0) n = -n;
    const std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vector3& p : points) AddVertex(p, n, FaceUv(p, n), color);
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) AddTriangle(first, first + i, first + i + 1);
}

void MeshBuilder::Polygon(std::span<const Vector3> points, Color color) {
    if (points.size() < 3) return;
    std::vector<Vector3> pts(points.begin(), points.end());
    const Vector3 n = NewellNormal(pts);
    const std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vector3& p : pts) AddVertex(p, n, FaceUv(p, n), color);
    // A fan from the first point, so the outline should be convex: five points give the triangles
    // 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 1; i + 1 < pts.size(); ++i) AddTriangle(first, first + i, first + i + 1);
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    const std::array pts{a, b, c, d};
    Polygon(pts, color);
}

// The side that u x v points to is the front, so swapping u and v turns the grid over. Cells share
// their vertices: 2 by 1 cells make 6 vertices and 4 triangles.
void MeshBuilder::Grid(Vector3 origin, Vector3 u, Vector3 v, int nu, int nv, Color color) {
    nu = std::max(1, nu);
    nv = std::max(1, nv);
    const Vector3 n = kv::math::Normalized(glm::cross(u, v));
    const std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
    const float lu = kv::math::Length(u), lv = kv::math::Length(v);
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i) {
            const float fu = float(i) / float(nu), fv = float(j) / float(nv);
            AddVertex(origin + u * fu + v * fv, n, {fu * lu, fv * lv}, color);
        }
    // Has to match the order in which the loops above add vertices: with nu = 2, at(1, 1) is first
    // + 4.
    auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(j * (nu + 1) + i); };
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            AddTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            AddTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
}

// The bits of faces, from the lowest, are -x, +x, -y, +y, -z and +z, so 8 alone builds the top. No
// solid is recorded and an open row does not collect it.
void MeshBuilder::OpenBox(Vector3 center, Vector3 size, Color color, unsigned faces) {
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            if (!(faces & (1u << (axis * 2 + (s > 0 ? 1 : 0))))) continue;
            const int ia = (axis + 1) % 3, ib = (axis + 2) % 3;
            Vector3 origin = center, u{0, 0, 0}, v{0, 0, 0};
            origin[axis] += s * h[axis];
            origin[ia] -= h[ia];
            origin[ib] -= h[ib];
            u[ia] = 2 * h[ia];
            v[ib] = 2 * h[ib];
            Vector3 outward{0, 0, 0};
            outward[axis] = s;
            if (glm::dot(glm::cross(u, v), outward) < 0) std::swap(u, v);
            Grid(origin, u, v, 1, 1, color);
        }
}

// Until EndRow, Box only stores its arguments. The transform and slot in force at EndRow apply to
// the whole row, so neither should change in between, and Beam, which pushes a transform of its
// own, does not belong in a row.
void MeshBuilder::BeginRow() {
    row_.clear();
    inRow_ = true;
}

void MeshBuilder::EndRow() {
    // Must come before the calls to Box below, which would otherwise add to row_ again while it is
    // being read.
    inRow_ = false;
    if (row_.empty()) return;
    Vector3 lo = row_[0].center - row_[0].size * 0.5f, hi = row_[0].center + row_[0].size * 0.5f;
    for (const RowBox& r : row_) {
        lo = glm::min(lo, r.center - r.size * 0.5f);
        hi = glm::max(hi, r.center + r.size * 0.5f);
    }
    // What one box around them fills in: the gaps along the row, and where a box is lower or
    // shallower than the rest; their bevels go too.
    std::sort(row_.begin(), row_.end(), [](const RowBox& a, const RowBox& b) {
        return a.center.x - a.size.x * 0.5f < b.center.x - b.size.x * 0.5f;
    });
    float filled = 0, reach = lo.x;
    for (const RowBox& r : row_) {
        // Two boxes of equal depth with no bevels, a gap of 0.002 and heights of 0.20 and 0.19
        // give 0.01: they merge at a leaveOut_ of 0.015 but not at 0.005. Overlapping boxes give a
        // negative gap, which the running maximum ignores.
        filled = std::max(
            {filled, r.center.x - r.size.x * 0.5f - reach, hi.y - lo.y - r.size.y, hi.z - lo.z - r.size.z, r.bevel});
        reach = std::max(reach, r.center.x + r.size.x * 0.5f);
    }
    filled *= LargestScale(stack_.back());
    if (row_.size() > 1 && leaveOut_ > 0 && filled <= leaveOut_) {
        dropped_ = std::max(dropped_, filled);
        // After the sort, row_[0] is the leftmost box, and its colour goes to the whole.
        Box((lo + hi) * 0.5f, hi - lo, row_[0].color);
    } else {
        for (const RowBox& r : row_) Box(r.center, r.size, r.color, r.bevel, r.subdivide);
    }
    row_.clear();
}

void MeshBuilder::Box(Vector3 center, Vector3 size, Color color, float bevel, int subdivide) {
    if (inRow_) {
        row_.push_back({center, size, color, bevel, subdivide});
        return;
    }
    const Vector3 h = size * 0.5f;
    // The bevel is capped at a quarter of the shortest side, so each face keeps at least half its
    // width. Size (1, 0.4, 0.2) with bevel 0.1 gets 0.05, leaving e = (0.45, 0.15, 0.05).
    float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.5f);
    if (const float cut = b * LargestScale(stack_.back()); b > 0 && cut <= leaveOut_) {
        dropped_ = std::max(dropped_, cut);
        b = 0;
    }
    const Vector3 e = h - Vector3(b);
    // Recorded after the bevel is settled, so Holds tests the shape that is really drawn. The
    // inverse needs a transform with no zero scale.
    solids_.push_back({glm::inverse(stack_.back()), {}, 1, center, h, e, b});
    // Faces, split into a grid of about subdivide cells along their long side.
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.0f, 1.0f}) {
            const int ia = (axis + 1) % 3, ib = (axis + 2) % 3;
            Vector3 origin = center, u{0, 0, 0}, v{0, 0, 0};
            origin[axis] += s * h[axis];
            origin[ia] -= e[ia];
            origin[ib] -= e[ib];
            u[ia] = 2 * e[ia];
            v[ib] = 2 * e[ib];
            Vector3 outward{0, 0, 0};
            outward[axis] = s;
            if (glm::dot(glm::cross(u, v), outward) < 0) std::swap(u, v);
            const float longest = std::max({size.x, size.y, size.z});
            // A 2 x 1 x 1 box without bevel and with subdivide 4 gets 4 by 2 cells on its long
            // faces. The darkening passes colour vertices, so a face of one cell can only blend
            // between its four corners.
            const int nu = std::max(1, int(std::round(float(subdivide) * kv::math::Length(u) / longest)));
            const int nv = std::max(1, int(std::round(float(subdivide) * kv::math::Length(v) / longest)));
            Grid(origin, u, v, nu, nv, color);
        }
    if (b <= 0) return;
    // The corner of the flat face on outAxis: with half size 1 and bevel 0.1, the signs (1, 1, 1)
    // and axis 0 give (1, 0.9, 0.9).
    auto corner = [&](Vector3 sign, int outAxis) {
        Vector3 p = center + sign * e;
        p[outAxis] = center[outAxis] + sign[outAxis] * h[outAxis];
        return p;
    };
    // Edges: a strip between each pair of neighbouring faces.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            const int k = 3 - i - j;
            for (float si : {-1.0f, 1.0f})
                for (float sj : {-1.0f, 1.0f}) {
                    Vector3 lo{0, 0, 0}, hi{0, 0, 0};
                    lo[i] = hi[i] = si;
                    lo[j] = hi[j] = sj;
                    lo[k] = -1;
                    hi[k] = 1;
                    // Along one face's edge and back along the other's, so that the strip's
                    // outline does not cross itself.
                    FacetAway({corner(lo, i), corner(hi, i), corner(hi, j), corner(lo, j)}, center, color);
                }
        }
    // Corners: one triangle each.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const Vector3 s{sx, sy, sz};
                FacetAway({corner(s, 0), corner(s, 1), corner(s, 2)}, center, color);
            }
}

void MeshBuilder::Beam(Vector3 from, Vector3 to, float thickness, Color color) {
    const Vector3 d = to - from;
    const float len = kv::math::Length(d);
    if (len < 1e-5f) return;
    // Within about 8 degrees of vertical, up is too close to the beam's own direction to fix its
    // roll, so x takes its place.
    const Vector3 up = std::fabs(d.y) > 0.99f * len ? Vector3(1, 0, 0) : kv::math::Up;
    PushTransform(kv::math::TRS(from, kv::math::LookRotation(d / len, up), {1, 1, 1}));
    Box({0, 0, len * 0.5f}, {thickness, thickness, len}, color);
    PopTransform();
}

void MeshBuilder::Sag(Vector3 from, Vector3 to, float sag, float thickness, Color color, int pieces) {
    pieces = std::max(1, pieces);
    auto at = [&](int i) {
        const float t = float(i) / float(pieces);
        // A parabola that is 0 at both ends and the full sag at the middle: with 4 pieces and sag
        // 0.2 the points drop by 0, 0.15, 0.2, 0.15 and 0. A single piece is straight.
        return from + (to - from) * t - Vector3(0, sag * 4.0f * t * (1 - t), 0);
    };
    for (int i = 0; i < pieces; ++i) Beam(at(i), at(i + 1), thickness, color);
}

// Slots keep their numbers whatever slot_ is. The other builder's solids are not taken over, so
// merged shapes hide nothing here. It must be a different builder, since vertices_ grows while the
// other's are read.
void MeshBuilder::Merge(const MeshBuilder& other) {
    const std::uint32_t base = static_cast<std::uint32_t>(vertices_.size());
    const kv::Matrix4& m = stack_.back();
    const glm::mat3 nm = glm::inverseTranspose(glm::mat3(m));
    dropped_ = std::max(dropped_, other.dropped_ * LargestScale(m));
    for (kv::Vertex v : other.vertices_) {
        v.position = Vector3(m * kv::Vector4(v.position, 1.0f));
        v.normal = kv::math::Normalized(nm * v.normal);
        vertices_.push_back(v);
    }
    // These triangles bypass AddTriangle, so a mirror, such as scale (-1, 1, 1) with determinant
    // -1, has to be undone in the winding here.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
    if (submeshes_.size() < other.submeshes_.size()) submeshes_.resize(other.submeshes_.size());
    for (std::size_t s = 0; s < other.submeshes_.size(); ++s) {
        const auto& src = other.submeshes_[s];
        for (std::size_t t = 0; t + 2 < src.size(); t += 3) {
            std::uint32_t a = src[t] + base, b = src[t + 1] + base, c = src[t + 2] + base;
            if (mirrored) std::swap(b, c);
            submeshes_[s].insert(submeshes_[s].end(), {a, b, c});
        }
    }
}

// Just inside, so that a face lying on another shape's face is kept.
constexpr float kInside = 1e-5f;

bool MeshBuilder::Solid::Holds(Vector3 p) const {
    const Vector3 q = Vector3(toLocal * kv::Vector4(p, 1.0f)) - center;
    if (profile.empty()) {
        // Inside every face of the box, every bevel strip along its edges and every corner cut.
        const Vector3 out = glm::abs(q) - flat;
        // With half size 1 and bevel 0.1, the point (0.96, 0.96, 0) is within both faces, but 0.06
        // + 0.06 is more than 0.1, so it lies beyond the bevel strip and is not held.
        for (int i = 0; i < 3; ++i)
            if (std::fabs(q[i]) >= half[i] - kInside || out[i] + out[(i + 1) % 3] >= bevel - kInside) return false;
        return out.x + out.y + out.z < bevel - kInside;
    }
    const float y = q.y;
    if (y <= profile.front().y + kInside || y >= profile.back().y - kInside) return false;
    // The heights rise strictly and y is below the last one, so the search ends inside the profile
    // and the division below is never by 0. Between (0.1, 0) and (0.2, 1), height 0.5 gives radius
    // 0.15.
    std::size_t k = 1;
    while (profile[k].y < y) ++k;
    const Vector2 a = profile[k - 1], b = profile[k];
    const float radius = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    return std::hypot(q.x, q.z) < radius * inset - kInside;
}

// A profile that does not qualify leaves no solid: the shape is still drawn but hides nothing.
void MeshBuilder::AddTurnedSolid(std::span<const Vector2> profile, int segments, bool closed) {
    // Only a shape closed at both ends whose sides bulge nowhere inwards: then a face with its
    // corners inside it lies wholly inside.
    if (!closed) return;
    for (std::size_t k = 1; k < profile.size(); ++k) {
        if (profile[k].y <= profile[k - 1].y) return;
        if (k + 1 < profile.size()) {
            const Vector2 a = profile[k] - profile[k - 1], b = profile[k + 1] - profile[k];
            // The cross product of neighbouring edges is negative at a waist. Radii 0.2, 0.1, 0.2
            // at heights 0, 1, 2 give -0.2 and are refused, while 0.1, 0.2, 0.1 give 0.2 and pass.
            if (a.x * b.y - a.y * b.x < 0) return;
        }
    }
    // Between its corners a facet cuts in to this share of the turned radius.
    const float inset = std::cos(std::numbers::pi_v<float> / float(segments));
    solids_.push_back({glm::inverse(stack_.back()), {profile.begin(), profile.end()}, inset, {0, 0, 0}, {}, {}, 0});
}

void MeshBuilder::DropHiddenFaces() {
    if (solids_.empty()) return;
    // Which solids hold each corner; a face is hidden when one solid holds all three.
    std::vector<std::uint64_t> held(vertices_.size(), 0);
    for (std::size_t v = 0; v < vertices_.size(); ++v)
        for (std::size_t s = 0; s < std::min<std::size_t>(solids_.size(), 64); ++s)
            if (solids_[s].Holds(vertices_[v].position)) held[v] |= std::uint64_t{1} << s;
    std::vector<std::uint32_t> remap(vertices_.size(), UINT32_MAX);
    std::vector<kv::Vertex> kept;
    for (auto& list : submeshes_) {
        std::vector<std::uint32_t> shown;
        for (std::size_t t = 0; t + 2 < list.size(); t += 3) {
            // Corners held as 011, 010 and 110 share bit 1, so solid 1 hides the triangle. Corners
            // in different solids share none, and the face stays, since its middle may show.
            if (held[list[t]] & held[list[t + 1]] & held[list[t + 2]]) continue;
            for (std::size_t i = t; i < t + 3; ++i) {
                std::uint32_t& to = remap[list[i]];
                if (to == UINT32_MAX) {
                    to = static_cast<std::uint32_t>(kept.size());
                    kept.push_back(vertices_[list[i]]);
                }
                shown.push_back(to);
            }
        }
        list = std::move(shown);
    }
    // Replaced only after the last list is rewritten, because the loop still copies from the old
    // vertices. Indices taken before this call no longer fit.
    vertices_ = std::move(kept);
}

namespace {
void Darken(kv::Vertex& v, float factor) {
    v.color.r *= factor;
    v.color.g *= factor;
    v.color.b *= factor;
}
}  // namespace

void MeshBuilder::DarkenNearGround(float groundY, float height, float strength) {
    for (kv::Vertex& v : vertices_) {
        // With strength 0.4 the factor is 0.6 at or below the ground, 0.9 halfway up and 1 from
        // height upwards. The floor on height avoids dividing by 0.
        const float t = kv::math::Clamp01((v.position.y - groundY) / std::max(height, 1e-3f));
        Darken(v, 1.0f - strength * (1.0f - t) * (1.0f - t));
    }
}

void MeshBuilder::DarkenInside(const kv::Bounds& room, float reach, float strength) {
    // The centimetre of slack takes in vertices lying exactly on the room's walls, floor and
    // ceiling.
    const Vector3 mn = room.min() - Vector3(0.01f), mx = room.max() + Vector3(0.01f);
    for (kv::Vertex& v : vertices_) {
        const Vector3 p = v.position;
        if (p.x < mn.x || p.y < mn.y || p.z < mn.z || p.x > mx.x || p.y > mx.y || p.z > mx.z) continue;
        auto near = [&](float d) { return 1.0f - kv::math::Clamp01(d / reach); };
        // One close surface gives about half the strength and two give all of it: at strength 0.6,
        // about 0.7 out on the floor and 0.4 where it meets a wall. The ceiling counts half. reach
        // must be above 0.
        const float occ = near(p.y - mn.y) + near(std::min(p.x - mn.x, mx.x - p.x)) +
                          near(std::min(p.z - mn.z, mx.z - p.z)) + 0.5f * near(mx.y - p.y);
        Darken(v, 1.0f - strength * kv::math::Clamp01(occ * 0.5f));
    }
}

void MeshBuilder::Mottle(float amount, float cell) {
    for (kv::Vertex& v : vertices_) {
        // Vertices in the same cell get the same shade whichever shape they belong to, so faces
        // that share a corner do not differ there. cell must not be 0.
        const Vector3 p = glm::floor(v.position / cell);
        // Unsigned, so that the cell hash wraps instead of overflowing.
        auto cellOf = [](float c) { return std::uint32_t(kv::math::SaturateToInt(c)); };
        std::uint32_t h = cellOf(p.x) * 73856093u ^ cellOf(p.y) * 19349663u ^ cellOf(p.z) * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        // The low 16 bits become a number from -1 to 1, so an amount of 0.05 scales the colour by
        // 0.95 to 1.05.
        const float n = float(h & 0xFFFF) / 65535.0f * 2.0f - 1.0f;
        Darken(v, 1.0f + amount * n);
    }
}

}  // namespace kav::content
