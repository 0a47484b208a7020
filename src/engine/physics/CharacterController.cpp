// The controller's motion: swept capsule, slide along what it meets, step up kerbs.
#include "engine/physics/CharacterController.hpp"

#include "engine/physics/WorldImpl.hpp"

#include <algorithm>

namespace kv {

using detail::Actor;
using detail::ActorOf;
using detail::FromBt;
using detail::ToBt;

namespace {

constexpr float kMostPushSpeed = 3.0f;

// The nearest solid in the way, ignoring what the move leaves or grazes.
struct BlockingSweep final : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsWorld::Impl& w;
    const Actor& self;
    btVector3 dir;
    BlockingSweep(const PhysicsWorld::Impl& world, const Actor& me, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), w(world), self(me), dir((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* p) const override {
        const Actor* a = ActorOf(static_cast<const btCollisionObject*>(p->m_clientObject));
        if (!a || a == &self || !a->inWorld || a->kind == Actor::Kind::Trigger) return false;
        if (a->kind == Actor::Kind::Body && (!a->solid || !a->body->detectCollisions)) return false;
        if (a->kind == Actor::Kind::Controller && !static_cast<const CharacterController*>(a->single)->detectCollisions)
            return false;
        return w.LayersTouch(self.layer, a->layer);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(dir) > -1e-3f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// How far to move to be clear of everything the capsule overlaps.
struct Depenetration final : btCollisionWorld::ContactResultCallback {
    const BlockingSweep& filter;
    const btCollisionObject* probe;
    btVector3 push{0, 0, 0};
    Depenetration(const BlockingSweep& f, const btCollisionObject* p) : filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.needsCollision(p); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() >= 0) return 0;
        btVector3 n = w0->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        btVector3 want = n * -cp.getDistance();
        // The deepest push along each axis, so that two walls in a corner do not add up.
        for (int i = 0; i < 3; ++i)
            if (std::fabs(want[i]) > std::fabs(push[i])) push[i] = want[i];
        return 0;
    }
};

}  // namespace

detail::ShapeDesc CharacterController::shape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Capsule;
    d.center = center;
    d.radius = radius;
    d.height = height;
    d.direction = 1;
    return d;
}

int CharacterController::Move(const Vector3& delta) {
    if (!isActiveAndEnabled()) return CollisionFlags::None;
    auto& w = runtime().Service<PhysicsWorld>().impl();
    detail::MoveResult r = w.MoveController(*this, delta, grounded_);
    float dt = runtime().time().deltaTime;
    velocity_ = dt > 0 ? r.moved / dt : Vector3{0, 0, 0};
    grounded_ = (r.flags & CollisionFlags::Below) != 0;
    flags_ = r.flags;
    return r.flags;
}

detail::MoveResult PhysicsWorld::Impl::MoveController(const CharacterController& cc, const Vector3& delta,
                                                      bool wasGrounded) {
    detail::MoveResult result;
    if (math::Length(delta) < cc.minMoveDistance) return result;
    SyncStructure();
    Actor* self = HomeOf(&cc);
    if (!self || !self->inWorld) return result;
    self->layer = cc.gameObject().layer();

    Transform& t = cc.transform();
    Vector3 s = glm::abs(t.lossyScale());
    float radius = std::max(cc.radius * std::max(s.x, s.z), 1e-3f);
    float height = std::max(cc.height * s.y, 2 * radius);
    btCapsuleShape capsule(radius, height - 2 * radius);
    const float skin = std::max(cc.skinWidth, 1e-3f);
    const float walkable = std::cos(cc.slopeLimit * math::Deg2Rad);

    const Vector3 origin = FromBt(ObjectPose(*self).getOrigin());
    Vector3 start = origin;
    // Out of whatever moved into the capsule, or it was put into, before moving on.
    BlockingSweep filter(*this, *self, ToBt(origin), ToBt(origin + Vector3{0, -1, 0}));
    for (int i = 0; i < 4; ++i) {
        btCollisionObject probe;
        probe.setCollisionShape(&capsule);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(start)));
        Depenetration cb(filter, &probe);
        world->contactTest(&probe, cb);
        if (cb.push.length2() < 1e-8f) break;
        start += FromBt(cb.push);
    }
    struct Hit {
        float distance;
        Vector3 normal;
        const btCollisionObject* object = nullptr;
        Vector3 point{0, 0, 0};
    };
    // How far the capsule gets along move from p, keeping a skin away from what blocks it.
    auto sweep = [&](const Vector3& p, const Vector3& move, Hit& hit) {
        float len = math::Length(move);
        if (len < 1e-6f) return false;
        Vector3 reach = move * ((len + skin) / len);
        btTransform from(btQuaternion::getIdentity(), ToBt(p));
        btTransform to(btQuaternion::getIdentity(), ToBt(p + reach));
        BlockingSweep cb(*this, *self, from.getOrigin(), to.getOrigin());
        world->convexSweepTest(&capsule, from, to, cb);
        if (!cb.hasHit()) return false;
        hit = {std::clamp(cb.m_closestHitFraction * (len + skin) - skin, 0.0f, len), FromBt(cb.m_hitNormalWorld),
               cb.m_hitCollisionObject, FromBt(cb.m_hitPointWorld)};
        return true;
    };

    const float feet = start.y - height * 0.5f;
    const Vector3 horizontal{delta.x, 0, delta.z};
    const Vector3 horizontalDir = math::Normalized(horizontal);
    // Whether a ray just above p finds a floor flat enough to stand on.
    auto WalkableBelow = [&](const Vector3& p, float minUp) {
        btVector3 from = ToBt(p + Vector3{0, 0.05f, 0}), to = ToBt(p - Vector3{0, 0.05f, 0});
        btCollisionWorld::ClosestRayResultCallback ray(from, to);
        world->rayTest(from, to, ray);
        return ray.hasHit() && ray.m_collisionObject != self->object.get() && ray.m_hitNormalWorld.getY() >= minUp;
    };
    struct Push {
        const btCollisionObject* object;
        Vector3 direction;  // of the move
        Vector3 normal;     // of what it met, towards the capsule
    };
    std::vector<Push> pushed;
    const float rise = std::max(delta.y, 0.0f);
    // One try at the move, lifted by step to get over a kerb on the way.
    auto attempt = [&](float step, Vector3& pos) {
        int flags = CollisionFlags::None;
        pos = start;
        float climbed = 0;
        if (rise + step > 0) {
            Hit h;
            float up = rise + step;
            if (sweep(pos, {0, up, 0}, h)) {
                up = h.distance;
                if (rise > 0 && up < rise) flags |= CollisionFlags::Above;
            }
            pos.y += up;
            climbed = std::max(0.0f, up - rise);
        }
        // Across: slide along whatever is in the way, a few times round a corner.
        Vector3 remaining = horizontal;
        for (int i = 0; i < 4 && math::SqrLength(remaining) > 1e-12f; ++i) {
            Hit h;
            if (!sweep(pos, remaining, h)) {
                pos += remaining;
                break;
            }
            float len = math::Length(remaining);
            Vector3 dir = remaining / len;
            pos += dir * h.distance;
            flags |= CollisionFlags::Sides;
            pushed.push_back({h.object, dir, h.normal});
            Vector3 n = h.normal;
            if (n.y < walkable) {
                // A wall or too steep a slope blocks across, never lifts.
                n.y = 0;
                n = math::Normalized(n);
                if (math::SqrLength(n) == 0) break;
            }
            remaining = dir * (len - h.distance);
            remaining -= n * glm::dot(remaining, n);
        }
        // Down: the kerb room back, then the fall asked for.
        float down = climbed + std::max(-delta.y, 0.0f);
        Hit h;
        if (down > 0 && sweep(pos, {0, -down, 0}, h)) {
            pos.y -= h.distance;
            // Coming down on a kerb's edge meets it at a slant; what counts is the top beyond it,
            // looked at past the edge's rounding (a box's normals turn within its margin, 4 cm).
            // Whatever it stands on is no higher than the step above its feet: brushing along a
            // table, the round bottom comes down on the top's edge from beside it, and the top is
            // there past the edge, but twice the step up.
            const bool withinStep = h.point.y <= feet + rise + step + 1e-3f;
            bool onTop = withinStep &&
                         (h.normal.y >= walkable ||
                          (climbed > 0 && h.normal.y > 0 && WalkableBelow(h.point + horizontalDir * 0.1f, walkable)));
            flags |= onTop ? CollisionFlags::Below : CollisionFlags::Sides;
        } else {
            pos.y -= down;
            // Standing a skin above the floor is still standing on it.
            if (delta.y <= 0 && sweep(pos, {0, -skin, 0}, h) && h.normal.y >= walkable) flags |= CollisionFlags::Below;
        }
        return flags;
    };

    Vector3 pos;
    float step = wasGrounded && math::SqrLength(horizontal) > 1e-12f ? cc.stepOffset : 0.0f;
    result.flags = attempt(step, pos);
    // A step that does not end on walkable ground was a ledge too high; one that was blocked on
    // the way (a lintel above a door) may get less far than walking on without it.
    if (step > 0 && (!(result.flags & CollisionFlags::Below) || (result.flags & CollisionFlags::Sides))) {
        Vector3 flat;
        int flatFlags = attempt(0, flat);
        bool ledge = !(result.flags & CollisionFlags::Below);
        if (ledge || math::HorizontalDistance(flat, start) > math::HorizontalDistance(pos, start) + 1e-4f) {
            pos = flat;
            result.flags = flatFlags;
        }
    }

    // Loose things the controller walks into are shoved away from it, up to as fast as it comes at
    // them: at walking pace head on, hardly at all when it only brushes past along their side. It
    // leans with no more than pushForce, so a chair rolls off while a desk laden with a computer
    // holds on the floor by its friction.
    float dt = cc.runtime().time().deltaTime;
    float speed = dt > 0 ? math::Length(horizontal) / dt : 0.0f;
    std::vector<const btCollisionObject*> shoved;
    for (const Push& p : pushed) {
        const Actor* a = ActorOf(p.object);
        if (!a || a->kind != Actor::Kind::Body || !a->body || a->body->isKinematic) continue;
        if (std::ranges::find(shoved, p.object) != shoved.end()) continue;  // once a move, round a corner too
        shoved.push_back(p.object);
        const Vector3 away = math::Normalized(Vector3{-p.normal.x, 0, -p.normal.z});
        const float closing = std::min(speed, kMostPushSpeed) * glm::dot(p.direction, away);
        const float lacking = closing - glm::dot(a->body->velocity(), away);
        if (closing <= 0 || lacking <= 0) continue;
        const float impulse = std::min(lacking * a->body->mass, std::max(cc.pushForce, 0.0f) * dt);
        a->body->AddForce(away * impulse, ForceMode::Impulse);
    }

    result.moved = pos - origin;
    t.SetPosition(t.position() + result.moved);
    self->anchorStamp = t.changeStamp();
    self->object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
    world->updateSingleAabb(self->object.get());
    return result;
}

}  // namespace kv
