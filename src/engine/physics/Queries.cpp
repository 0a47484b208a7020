// Rays, sweeps and overlaps against the 3D world.
#include "engine/physics/Physics.hpp"
#include "engine/physics/WorldImpl.hpp"

#include <algorithm>

namespace kv {

using detail::Actor;
using detail::ActorOf;
using detail::FromBt;
using detail::ToBt;

namespace {

constexpr float kFarthest = 10000;  // rays longer than the town lose precision for nothing

// Asked before any shape is tested. A body without solid colliders of its own is passed over;
// layers and triggers are judged later, per collider, by QueryAccepts.
bool Queryable(const btBroadphaseProxy* p) {
    const Actor* a = ActorOf(static_cast<const btCollisionObject*>(p->m_clientObject));
    return a && a->inWorld && (a->kind != Actor::Kind::Body || a->solid);
}

// Bullet reports a compound's child in the triangle index with a shape part of -1. A shape without
// parts may bring no info at all, which means the first collider.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    if (!info) return 0;
    return info->m_shapePart >= 0 ? info->m_shapePart : info->m_triangleIndex;
}

// Collects ray hits. Bullet skips whatever lies beyond the fraction returned from addSingleResult,
// so that value decides whether the ray is cut short or runs on to its end.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& w;
    LayerMask mask;
    QueryTriggerInteraction q;
    bool nearestOnly;
    struct Found {
        float fraction;
        Vector3 normal;
        Collider* collider;
    };
    std::vector<Found> found;
    RayCollector(const PhysicsWorld::Impl& world, LayerMask m, QueryTriggerInteraction qti, bool nearest)
        : w(world), mask(m), q(qti), nearestOnly(nearest) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return Queryable(p); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const Actor* a = ActorOf(r.m_collisionObject);
        Collider* c = a ? a->ChildCollider(ChildIndex(r.m_localShapeInfo)) : nullptr;
        // A refused hit leaves the fraction as it was, so a filtered collider does not hide what
        // stands behind it.
        if (!w.QueryAccepts(c, mask, q)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        found.push_back({r.m_hitFraction, FromBt(n), c});
        m_collisionObject = r.m_collisionObject;
        // Cuts the ray at this hit, so later ones must be nearer. When all hits are wanted the
        // fraction stays at 1 and nothing is cut off.
        if (nearestOnly) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

// Keeps the nearest accepted hit of a sweep. The base class stores its point, normal and fraction,
// and collider is set in step with them.
struct SweepCollector final : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsWorld::Impl& w;
    LayerMask mask;
    QueryTriggerInteraction q;
    Collider* collider = nullptr;
    SweepCollector(const PhysicsWorld::Impl& world, const btVector3& from, const btVector3& to, LayerMask m,
                   QueryTriggerInteraction qti)
        : ClosestConvexResultCallback(from, to), w(world), mask(m), q(qti) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return Queryable(p); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const Actor* a = ActorOf(r.m_hitCollisionObject);
        Collider* c = a ? a->ChildCollider(ChildIndex(r.m_localShapeInfo)) : nullptr;
        // What the sphere starts inside is not a hit.
        if (!w.QueryAccepts(c, mask, q) || r.m_hitFraction <= 0) return m_closestHitFraction;
        collider = c;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld::Impl& w;
    const btCollisionObject* probe;
    LayerMask mask;
    QueryTriggerInteraction q;
    std::vector<Collider*> found;
    OverlapCollector(const PhysicsWorld::Impl& world, const btCollisionObject* p, LayerMask m,
                     QueryTriggerInteraction qti)
        : w(world), probe(p), mask(m), q(qti) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return Queryable(p); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may hand over the pair in either order, so the side that is not the probe has to
        // be found first.
        bool probeFirst = w0->getCollisionObject() == probe;
        const Actor* a = ActorOf(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject());
        Collider* c = a ? a->ChildCollider(probeFirst ? index1 : index0) : nullptr;
        (void)cp;
        // One collider can bring several contact points, such as the corners of a box face, yet is
        // listed once.
        if (w.QueryAccepts(c, mask, q) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

PhysicsWorld::Impl& World() { return RT().Service<PhysicsWorld>().impl(); }

}  // namespace

// Hits come back nearest first. Without nearestOnly, one collider may appear more than once, as
// hits on it are not merged.
std::vector<RaycastHit> PhysicsWorld::Impl::Ray(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                LayerMask mask, QueryTriggerInteraction q, bool nearestOnly) {
    Vector3 dir = math::Normalized(direction);
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (math::SqrLength(dir) == 0 || !(maxDistance > 0)) return {};
    // Transforms, shapes and components changed since the last step are taken in first, so the ray
    // meets the scene as it is now.
    Sync();
    float length = std::min(maxDistance, kFarthest);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCollector cb(*this, mask, q, nearestOnly);
    world->rayTest(from, to, cb);
    std::sort(cb.found.begin(), cb.found.end(), [](auto& x, auto& y) { return x.fraction < y.fraction; });
    // Several hits may have been collected on the way to the nearest, each closer than the one
    // before; after sorting only the first counts.
    if (nearestOnly && cb.found.size() > 1) cb.found.erase(cb.found.begin() + 1, cb.found.end());
    std::vector<RaycastHit> hits;
    // Fractions are of the shortened length: asked for 50000, the ray runs 10000, and a fraction
    // of 0.25 is a distance of 2500.
    for (auto& f : cb.found)
        hits.push_back({origin + dir * (f.fraction * length), f.normal, f.fraction * length, f.collider});
    return hits;
}

bool PhysicsWorld::Impl::SphereSweep(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                                     float maxDistance, LayerMask mask, QueryTriggerInteraction q) {
    Vector3 dir = math::Normalized(direction);
    if (math::SqrLength(dir) == 0 || !(maxDistance > 0) || !(radius > 0)) return false;
    Sync();
    float length = std::min(maxDistance, kFarthest);
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    SweepCollector cb(*this, from.getOrigin(), to.getOrigin(), mask, q);
    world->convexSweepTest(&sphere, from, to, cb);
    // On a miss the caller's hit is left untouched.
    if (!cb.hasHit() || !cb.collider) return false;
    // The distance is how far the sphere's centre travelled, while the point lies on the surface
    // hit. A sphere of radius 0.5 sent at a wall 10 away stops at about 9.5.
    hit = {FromBt(cb.m_hitPointWorld), FromBt(cb.m_hitNormalWorld), cb.m_closestHitFraction * length, cb.collider};
    return true;
}

std::vector<Collider*> PhysicsWorld::Impl::Overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                                   QueryTriggerInteraction q) {
    Sync();
    // The probe is never added to the world and lives only for this call. It belongs to no actor,
    // so the dispatcher leaves the filtering to the collector.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector cb(*this, &probe, mask, q);
    world->contactTest(&probe, cb);
    // Contacts arrive in whatever order Bullet finds them. Sorting by registration order makes the
    // result repeatable; a collider switched off and on again moves to the end.
    std::sort(cb.found.begin(), cb.found.end(),
              [this](const Collider* x, const Collider* y) { return x->slot_.order < y->slot_.order; });
    return cb.found;
}

// ---- the public face ----------------------------------------------------------------------

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// Null once the collider is gone, so a hit kept over several frames has to be checked before use.
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
// Needs collider to be set, unlike the accessors of RaycastHit, which answer null without one.
Transform& Collision::transform() const { return collider->transform(); }
GameObject& Collision::gameObject() const { return collider->gameObject(); }

namespace Physics {

Vector3 gravity() { return RT().Service<PhysicsWorld>().gravity(); }
void SetGravity(const Vector3& g) { RT().Service<PhysicsWorld>().SetGravity(g); }
void IgnoreLayerCollision(int a, int b, bool ignore) {
    RT().Service<PhysicsWorld>().IgnoreLayerCollision(a, b, ignore);
}
bool GetIgnoreLayerCollision(int a, int b) { return RT().Service<PhysicsWorld>().GetIgnoreLayerCollision(a, b); }
bool queriesHitTriggers() { return RT().Service<PhysicsWorld>().queriesHitTriggers; }
// Matters only to queries made with UseGlobal; Ignore and Collide decide for themselves.
void SetQueriesHitTriggers(bool on) { RT().Service<PhysicsWorld>().queriesHitTriggers = on; }

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
             QueryTriggerInteraction q) {
    auto hits = World().Ray(origin, direction, maxDistance, mask, q, true);
    if (hits.empty()) return false;
    // Written only on a hit, so a caller's earlier result survives a miss.
    hit = hits.front();
    return true;
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
             QueryTriggerInteraction q) {
    return !World().Ray(origin, direction, maxDistance, mask, q, true).empty();
}

std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                                   QueryTriggerInteraction q) {
    return World().Ray(origin, direction, maxDistance, mask, q, false);
}

bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                LayerMask mask, QueryTriggerInteraction q) {
    return World().SphereSweep(origin, radius, direction, hit, maxDistance, mask, q);
}

std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, LayerMask mask, QueryTriggerInteraction q) {
    // A zero or negative radius becomes a tiny sphere, practically a point test, whereas
    // SphereCast finds nothing with such a radius.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return World().Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), mask, q);
}

bool CheckSphere(const Vector3& position, float radius, LayerMask mask, QueryTriggerInteraction q) {
    return !OverlapSphere(position, radius, mask, q).empty();
}

std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                  LayerMask mask, QueryTriggerInteraction q) {
    // Signs are dropped and flat sides get a little thickness: (-1, 0, 2) becomes (1, 0.0001, 2).
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return World().Overlap(box, detail::Pose(center, orientation), mask, q);
}

}  // namespace Physics
}  // namespace kv
