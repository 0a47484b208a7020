/*
 * Flattens box and circle colliders into world XY shapes, computed afresh from the transform on
 * each call, and tests points against them.
 */
#include "engine/physics/Collider2D.hpp"

#include "engine/physics/Physics2D.hpp"

namespace kv {

namespace {

Vector2 Flat(const Vector3& v) { return {v.x, v.y}; }

// Lengths up to 1e-6 take the fallback, which avoids dividing by zero.
Vector2 UnitOr(const Vector2& v, const Vector2& fallback) {
    float len = glm::length(v);
    return len > 1e-6f ? v / len : fallback;
}

}  // namespace

void Collider2D::OnEnable() { runtime().Service<Physics2DWorld>().Add(this); }
void Collider2D::OnDisable() { runtime().Service<Physics2DWorld>().Remove(this); }

bool Collider2D::OverlapPoint(const Vector2& p) const {
    WorldShape s = worldShape();
    Vector2 d = p - s.center;
    if (s.circle) return glm::dot(d, d) <= s.radius * s.radius;
    // Projects d onto the box's axes, edges included: with halfSize (1, 0.5) and no rotation, d =
    // (1, 0.6) fails on y.
    return std::fabs(glm::dot(d, s.axisX)) <= s.halfSize.x && std::fabs(glm::dot(d, s.axisY)) <= s.halfSize.y;
}

Collider2D::WorldShape BoxCollider2D::worldShape() const {
    const Transform& t = transform();
    Vector3 scale = glm::abs(t.lossyScale());
    WorldShape s;
    s.center = Flat(t.TransformPoint({offset.x, offset.y, 0}));
    // Turned 90 degrees about y, right() has almost no XY part, so world x stands in.
    s.axisX = UnitOr(Flat(t.right()), {1, 0});
    // A quarter turn of axisX keeps the axes perpendicular even when the transform tilts out of
    // the plane.
    s.axisY = {-s.axisX.y, s.axisX.x};
    s.halfSize = glm::abs(size) * Vector2(scale.x, scale.y) * 0.5f;
    return s;
}

Collider2D::WorldShape CircleCollider2D::worldShape() const {
    const Transform& t = transform();
    Vector3 scale = glm::abs(t.lossyScale());
    WorldShape s;
    s.circle = true;
    s.center = Flat(t.TransformPoint({offset.x, offset.y, 0}));
    // The larger scale wins, so the shape stays round: radius 0.5 at scale (2, 3) gives 1.5.
    s.radius = std::fabs(radius) * std::max(scale.x, scale.y);
    return s;
}

Transform& Collision2D::transform() const { return collider->transform(); }
GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

}  // namespace kv
