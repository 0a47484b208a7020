/*
 * Generates turned shapes, extruded outlines and gable roofs as vertices and triangles. The round
 * shapes all become a profile that Turn spins about the y axis: it settles the facet count, lays
 * down rings, joins them, registers the result as a solid and caps its ends. Extrude takes its own
 * path, ear clipping the outline for both faces and then walling its edges. Roof is put together
 * from boxes and a cylinder inside nested frames. Positions are local to the top of the transform
 * stack, so a push has to be matched by a pop before the method returns.
 */
#include "content/kit/KitNames.hpp"
#include "content/kit/MeshBuilder.hpp"

#include "content/kit/Palette.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kav::content {

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Angles run from +x towards +z. With a profile going bottom to top this makes the side faces look
// outwards: at angle 0 a face goes up and then along +z, and up cross +z is +x.
Vector3 Around(float angle) { return {std::cos(angle), 0, std::sin(angle)}; }
}  // namespace

void MeshBuilder::Cylinder(Vector3 base, float radius, float height, Color color, int segments) {
    const std::array profile{Vector2{radius, 0}, Vector2{radius, height}};
    PushTransform(base);
    Lathe(profile, color, segments);
    PopTransform();
}

void MeshBuilder::Cone(Vector3 base, float radius, float height, Color color, int segments) {
    const std::array profile{Vector2{radius, 0}, Vector2{0, height}};
    PushTransform(base);
    Lathe(profile, color, segments);
    PopTransform();
}

// Turns a unit half circle and lets the pushed scale stretch it to the three radii. At least two
// rings are kept; two give the profile (0,-1), (1,0), (0,1), a double cone.
void MeshBuilder::Sphere(Vector3 center, Vector3 radii, Color color, int rings, int segments) {
    PushTransform(center, {0, 0, 0}, radii);
    float grow = 1, cut = 0;
    // The arc from pole to pole is reduced first. What that cuts goes on to Turn as `already`, so
    // that rings and segments together are held to one allowance.
    rings = Facets(std::max(2, rings), 1, std::numbers::pi_v<float>, 0, grow, cut);
    std::vector<Vector2> profile;
    for (int j = 0; j <= rings; ++j) {
        const float t = std::numbers::pi_v<float> * float(j) / float(rings);
        // Here grow scales height as well as radius, since the facets being wrapped run from pole
        // to pole. Turn applies its own grow to the radius alone.
        profile.push_back(Vector2{std::sin(t), -std::cos(t)} * grow);
    }
    Turn(profile, color, segments, true, cut);
    PopTransform();
}

void MeshBuilder::Lathe(std::span<const Vector2> profile, Color color, int segments, bool capped) {
    Turn(profile, color, segments, capped, 0);
}

void MeshBuilder::Turn(std::span<const Vector2> shape, Color color, int segments, bool capped, float already) {
    // One point spans no surface. Past this check n is at least 2, so the loops and caps below can
    // use both a first and a last ring.
    if (shape.size() < 2) return;
    float radius = 0;
    for (const Vector2& p : shape) radius = std::max(radius, p.x);
    float grow = 1, cut = 0;
    // The widest radius decides the facet count for the whole shape, so all rings have the same
    // number of vertices and can be joined index by index.
    segments = Facets(std::max(3, segments), radius, kTau, already, grow, cut);
    std::vector<Vector2> profile(shape.begin(), shape.end());
    for (Vector2& p : profile) p.x *= grow;
    const std::size_t n = profile.size();
    // Smooth normals in the profile's plane: the tangent of the neighbours turned outwards.
    std::vector<Vector2> normals(n);
    // The end points have one neighbour and use themselves as the other. A cone of radius 3 and
    // height 4 has tangent (-3, 4), which turns to (4, 3) and normalises to (0.8, 0.6). A profile
    // listed top to bottom would get normals pointing inwards. Where the neighbours coincide there
    // is no tangent, and the normal falls back to straight out.
    for (std::size_t k = 0; k < n; ++k) {
        const Vector2 a = profile[k == 0 ? 0 : k - 1], b = profile[k + 1 < n ? k + 1 : n - 1];
        const Vector2 t = b - a;
        const Vector2 nn{t.y, -t.x};
        const float len = glm::length(nn);
        normals[k] = len > 1e-6f ? nn / len : Vector2{1, 0};
    }
    std::vector<std::uint32_t> rings(n);
    for (std::size_t k = 0; k < n; ++k) {
        rings[k] = static_cast<std::uint32_t>(vertices_.size());
        const float v = profile[k].y;
        // Each ring has segments + 1 vertices. The last lies on the first but carries u at the
        // full circumference instead of 0, so the texture does not run backwards across the
        // closing facet.
        for (int i = 0; i <= segments; ++i) {
            const float a = kTau * float(i) / float(segments);
            const Vector3 dir = Around(a);
            const Vector3 p = dir * profile[k].x + Vector3(0, profile[k].y, 0);
            // A point on the axis takes the pole's normal.
            const Vector3 nrm = profile[k].x < 1e-6f ? Vector3(0, k == 0 ? -1.0f : 1.0f, 0)
                                                     : dir * normals[k].x + Vector3(0, normals[k].y, 0);
            AddVertex(p, nrm, {float(i) / float(segments) * kTau * profile[k].x, v}, color);
        }
    }
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // A ring on the axis is a single point repeated, so one triangle of each quad has no area
        // there: a, c, d at an upper pole and a, d, b at a lower one. Leaving it out turns the
        // quad into a fan.
        const bool lowPole = profile[k].x < 1e-6f, highPole = profile[k + 1].x < 1e-6f;
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a = rings[k] + std::uint32_t(i), b = a + 1;
            const std::uint32_t c = rings[k + 1] + std::uint32_t(i), d = c + 1;
            if (!highPole) AddTriangle(a, c, d);
            if (!lowPole) AddTriangle(a, d, b);
        }
    }
    // An end is closed by a cap or by meeting the axis. Both ends must be closed for the solid to
    // count as closed, as an open tube does not hide what is inside it.
    const bool onAxis[2] = {profile.front().x < 1e-6f, profile.back().x < 1e-6f};
    AddTurnedSolid(profile, segments, (capped || onAxis[0]) && (capped || onAxis[1]));
    // Caps where an end stands off the axis.
    for (std::size_t k : {std::size_t{0}, n - 1}) {
        if (!capped || profile[k].x < 1e-6f) continue;
        std::vector<Vector3> ring;
        for (int i = 0; i < segments; ++i)
            ring.push_back(Around(kTau * float(i) / float(segments)) * profile[k].x + Vector3(0, profile[k].y, 0));
        // The inside point is on the axis halfway between the end heights, which tells FacetAway
        // to face the bottom cap down and the top cap up. The ring is passed as bare positions, so
        // the smoothed side normals do not carry over to the cap.
        const float other = profile[k == 0 ? n - 1 : 0].y;
        FacetAway(ring, {0, (profile[k].y + other) * 0.5f, 0}, color);
    }
}

namespace {

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The unit
// square from (0,0) by way of (1,0) sums to 2 and gives 1.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Twice the signed area of triangle abc: positive when c lies to the left of the line from a to b,
// zero when the three are in line.
float Cross2(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Ear clipping of a counter-clockwise simple polygon.
std::vector<std::array<std::size_t, 3>> Triangulate(const std::vector<Vector2>& p) {
    std::vector<std::size_t> idx(p.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::vector<std::array<std::size_t, 3>> out;
    std::size_t guard = 0;
    // A pass either clips one corner or leaves the loop, so n points give n - 2 triangles when an
    // ear is found each time.
    while (idx.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            const std::size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            // Reflex corners and corners in a straight line cannot be ears.
            if (Cross2(p[ia], p[ib], p[ic]) <= 1e-9f) continue;
            bool inside = false;
            for (std::size_t j : idx) {
                if (j == ia || j == ib || j == ic) continue;
                // Points on the triangle's border count as inside, so an ear that another corner
                // touches is put off until later.
                if (Cross2(p[ia], p[ib], p[j]) >= 0 && Cross2(p[ib], p[ic], p[j]) >= 0 &&
                    Cross2(p[ic], p[ia], p[j]) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.push_back({ia, ib, ic});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // With no ear left, as can happen when an outline crosses itself, the triangles found so
        // far are returned and the remainder stays uncovered.
        if (!clipped) break;
    }
    if (idx.size() == 3) out.push_back({idx[0], idx[1], idx[2]});
    return out;
}

}  // namespace

void MeshBuilder::Extrude(std::span<const Vector2> outline, float depth, Color color) {
    if (outline.size() < 3) return;
    std::vector<Vector2> p(outline.begin(), outline.end());
    // Triangulate and the wall normals below both rely on counter-clockwise order. The outline was
    // copied so that it can be reversed here.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    const float hz = depth * 0.5f;
    const auto tris = Triangulate(p);
    for (float side : {-1.0f, 1.0f}) {
        const std::uint32_t first = static_cast<std::uint32_t>(vertices_.size());
        for (const Vector2& q : p) AddVertex({q.x, q.y, side * hz}, {0, 0, side}, q, color);
        for (const auto& t : tris)
            AddTriangle(first + std::uint32_t(t[0]), first + std::uint32_t(t[1]), first + std::uint32_t(t[2]));
    }
    // Distance walked round the outline, used as u so that the texture carries on from wall to
    // wall. The walls of a 2 by 1 rectangle start at 0, 2, 3 and 5.
    float run = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        const Vector2 d = b - a;
        const float len = glm::length(d);
        // A repeated point makes an edge without length, which would give a division by zero in
        // the normal.
        if (len < 1e-6f) continue;
        const Vector3 n{d.y / len, -d.x / len, 0};
        const std::uint32_t f = static_cast<std::uint32_t>(vertices_.size());
        AddVertex({a.x, a.y, -hz}, n, {run, 0}, color);
        AddVertex({b.x, b.y, -hz}, n, {run + len, 0}, color);
        AddVertex({b.x, b.y, hz}, n, {run + len, depth}, color);
        AddVertex({a.x, a.y, hz}, n, {run, depth}, color);
        AddTriangle(f, f + 1, f + 2);
        AddTriangle(f, f + 2, f + 3);
        run += len;
    }
}

// The point passed in lies on the ridge, and rise is how far the slope falls over run. A negative
// sign turns the frame half round to make the opposite slope.
void MeshBuilder::RoofSlope(Vector3 ridge, float width, float run, float rise, float sign, Color tile) {
    const float angle = std::atan2(rise, run);
    const float length = std::hypot(rise, run);
    const float deg = angle * kv::math::Rad2Deg;
    constexpr float kThickness = 0.07f;
    // Frame with z down the slope and y out of the roof, origin at the ridge.
    PushTransform(ridge, {deg, sign > 0 ? 0.0f : 180.0f, 0});
    Box({0, kThickness * 0.5f, length * 0.5f}, {width, kThickness, length}, Shade(tile, -0.35f));
    // Overlapping tile courses, each tipped up at its lower edge so the roof reads as tiles.
    const int rows = std::max(2, int(std::ceil(length / 0.32f)));
    const float row = length / float(rows);
    for (int r = 0; r < rows; ++r) {
        const float z = (float(r) + 0.5f) * row;
        PushTransform({0, kThickness + 0.025f, z}, {-4.0f, 0, 0});
        const float shade = (r % 2 == 0) ? 0.0f : -0.07f;
        // The board beneath hides all but a course's top and its lower edge.
        OpenBox({0, 0, 0}, {width + 0.04f, 0.04f, row * 1.08f}, Shade(tile, shade), kTop | kPosZ);
        PopTransform();
    }
    PopTransform();
}

void MeshBuilder::Roof(Vector3 base, float width, float depth, float rise, float eave, Color tile) {
    const float half = depth * 0.5f;
    const float run = half + eave;
    // Carries the pitch on past the wall, so the slope still crosses base height at the
    // footprint's edge. With depth 6, rise 1.5 and eave 0.5, run is 3.5 and drop 1.75, which puts
    // the eaves 0.25 below base. Depth must not be zero.
    const float drop = rise * run / half;
    const Vector3 ridge = base + Vector3(0, rise, 0);
    RoofSlope(ridge, width + 2 * eave, run, drop, 1, tile);
    RoofSlope(ridge, width + 2 * eave, run, drop, -1, tile);
    // Ridge cap along x.
    PushTransform(ridge + Vector3(0, 0.08f, 0), {0, 0, 90});
    // The quarter turn lays the upright cylinder along x; starting it half its length below the
    // origin centres it on the ridge.
    Cylinder({0, -(width * 0.5f + eave), 0}, 0.1f, width + 2 * eave, Shade(tile, -0.12f), 8);
    PopTransform();
}

}  // namespace kav::content
