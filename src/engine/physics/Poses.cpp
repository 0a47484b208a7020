// Following the components: settings of bodies, writes to transforms, changed shapes.
#include "engine/physics/WorldImpl.hpp"

#include <cmath>

namespace kv {

using detail::Actor;
using detail::ToBt;

namespace {

// Bullet damps by (1 - d)^dt; the rules' drag divides by (1 + drag * dt) each step.
float DampingFor(float drag, float dt) {
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.02, d is 1 - 1.02^-50,
    // about 0.63, and Bullet's 0.37^0.02 gives back 1 / 1.02. Without drag or a step length there
    // is nothing to damp.
    if (drag <= 0 || dt <= 0) return 0;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

// Compares the component's fields with the values last handed to Bullet and passes on only what
// differs, so an unchanged body is not woken at each sync. A negative applied mass marks a body
// that has had no settings yet, and everything is set.
void PhysicsWorld::Impl::ApplyBodySettings(Actor& a) {
    const Rigidbody& b = *a.body;
    btRigidBody* rb = a.rigid();
    auto& ap = a.applied;
    bool fresh = ap.mass < 0;
    float dt = rt.time().fixedDeltaTime;
    if (fresh || ap.kinematic != b.isKinematic) {
        int flags = rb->getCollisionFlags();
        if (b.isKinematic) {
            rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            rb->setLinearVelocity(btVector3(0, 0, 0));
            rb->setAngularVelocity(btVector3(0, 0, 0));
            rb->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            rb->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            rb->forceActivationState(ACTIVE_TAG);
            rb->setDeactivationTime(0);
        }
        // Bullet derives a kinematic body's velocity from the gap between the interpolation pose
        // and the world pose. Closing it here keeps a change of mode from showing up as speed;
        // pending moves are dropped for the same reason.
        rb->setInterpolationWorldTransform(rb->getWorldTransform());
        a.movePosition.reset();
        a.moveRotation.reset();
    }
    if (fresh || ap.kinematic != b.isKinematic || ap.mass != b.mass || ap.gravity != b.useGravity) {
        // Bullet takes mass zero to mean immovable, which suits a kinematic body. A dynamic one
        // gets at least 0.0001, so a mass of 0 still falls.
        float m = b.isKinematic ? 0.0f : std::max(b.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (m > 0) rb->getCollisionShape()->calculateLocalInertia(m, inertia);
        rb->setMassProps(m, inertia);
        rb->updateInertiaTensor();
        int flags = rb->getFlags();
        // The flag keeps the world's own gravity from being put back on this body. The gravity set
        // next becomes a force scaled by mass, so it comes after setMassProps.
        rb->setFlags(b.useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(b.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
        ap.mass = b.mass;
        ap.kinematic = b.isKinematic;
        ap.gravity = b.useGravity;
        if (!b.isKinematic) rb->activate(true);
    }
    // The step length is part of the comparison because the same drag converts to another damping
    // value when dt changes.
    if (fresh || ap.drag != b.drag || ap.angularDrag != b.angularDrag || ap.dt != dt) {
        rb->setDamping(DampingFor(b.drag, dt), DampingFor(b.angularDrag, dt));
        ap.drag = b.drag;
        ap.angularDrag = b.angularDrag;
        ap.dt = dt;
    }
    if (fresh || ap.constraints != b.constraints) {
        auto keep = [&](int bit) { return (b.constraints & bit) ? 0.0f : 1.0f; };
        namespace RC = RigidbodyConstraints;
        rb->setLinearFactor(btVector3(keep(RC::FreezePositionX), keep(RC::FreezePositionY), keep(RC::FreezePositionZ)));
        rb->setAngularFactor(
            btVector3(keep(RC::FreezeRotationX), keep(RC::FreezeRotationY), keep(RC::FreezeRotationZ)));
        ap.constraints = b.constraints;
    }
    bool continuous = b.collisionDetectionMode == CollisionDetectionMode::Continuous;
    if (fresh || ap.continuous != continuous) {
        float r = 0;
        if (continuous && !a.direct)
            Log::Warning("'{}': continuous collision detection needs its one collider at the body's origin",
                         b.gameObject().name());
        if (continuous) {
            btVector3 mn, mx;
            rb->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
            btVector3 half = (mx - mn) * 0.5f;
            r = std::min({half.x(), half.y(), half.z()});
        }
        // Moving more than about its own size in a step, it is swept instead of jumping.
        rb->setCcdMotionThreshold(r * 0.5f);
        // The smallest half extent sets both values: at 0.1 the sweep starts beyond 0.05 of
        // movement in a step and uses a sphere of 0.08. Without continuous detection r is 0, and a
        // zero threshold turns the sweep off.
        rb->setCcdSweptSphereRadius(r * 0.8f);
        ap.continuous = continuous;
    }
}

// Brings each actor up to date in a fixed order: layer and settings, then shapes, then a pose
// written by game code, then a requested kinematic move. Change stamps tell what was written since
// the last sync, so actors left alone cost little.
void PhysicsWorld::Impl::SyncPoses() {
    for (Actor* a : actors) {
        a->layer = a->anchor->gameObject().layer();
        if (a->kind == Actor::Kind::Body) ApplyBodySettings(*a);
        bool rebuild = false;
        bool childMoved = false;
        for (std::size_t i = 0; i < a->colliders.size(); ++i) {
            const Collider* c = a->colliders[i];
            // An emptied slot stays in place, so that the index still matches the stamps, scales
            // and compound children.
            if (!c) continue;
            if (!(c->shape() == a->descs[i])) {
                rebuild = true;
            } else if (c->transform().changeStamp() != a->stamps[i]) {
                if (c->transform().lossyScale() != a->scales[i])
                    rebuild = true;
                else
                    childMoved = true;
            }
        }
        btCollisionObject* obj = a->object.get();
        // A direct actor has no compound child to shift, so a moved collider means building the
        // shape again.
        if (childMoved && a->direct) rebuild = true;
        if (rebuild) {
            std::vector<Collider*> list;
            for (Collider* c : a->colliders)
                if (c) list.push_back(c);
            Rebuild(*a, list);
        } else if (childMoved) {
            for (std::size_t i = 0; i < a->colliders.size(); ++i) {
                const Collider* c = a->colliders[i];
                if (!c || c->transform().changeStamp() == a->stamps[i]) continue;
                a->stamps[i] = c->transform().changeStamp();
                // The false puts off the compound's bounds until all moved children are placed;
                // they are then recalculated once below.
                if (a->kind == Actor::Kind::Body)
                    a->compound->updateChildTransform(static_cast<int>(i), ChildPose(*a, c, a->descs[i], a->scales[i]),
                                                      false);
            }
            if (a->kind == Actor::Kind::Body) {
                a->compound->recalculateLocalAabb();
                world->updateSingleAabb(obj);
                obj->activate(true);
            }
        }
        std::uint64_t stamp = a->anchor->changeStamp();
        if (stamp != a->anchorStamp || (rebuild && a->kind == Actor::Kind::Controller)) {
            // Written by game code: a teleport, with no velocity from the jump.
            a->anchorStamp = stamp;
            btTransform pose = ObjectPose(*a);
            if (a->kind == Actor::Kind::Static) {
                // The contacts are the same before and after: they are looked at once, after the loop.
                a->wakeTouching = true;
                staticsMoved = true;
            }
            // Wakes a sleeping object so that its pairs are looked at in the coming step; Step
            // puts it back to sleep afterwards.
            if (a->kind != Actor::Kind::Body && a->kind != Actor::Kind::Controller) Stir(*a);
            obj->setWorldTransform(pose);
            if (btRigidBody* rb = a->rigid()) {
                rb->setInterpolationWorldTransform(pose);
                rb->activate(true);
            }
            world->updateSingleAabb(obj);
        }
        // Comes after the teleport, so a requested move wins over a written transform. Unlike a
        // teleport it leaves the interpolation pose behind. The request stays until WriteBack
        // clears it, so a sync made for a query simply sets the same pose again.
        if (a->kind == Actor::Kind::Body && a->applied.kinematic && (a->movePosition || a->moveRotation)) {
            btTransform t = obj->getWorldTransform();
            if (a->movePosition) t.setOrigin(ToBt(*a->movePosition));
            if (a->moveRotation) t.setRotation(ToBt(*a->moveRotation));
            obj->setWorldTransform(t);  // the step derives the sweep's velocity from this
            world->updateSingleAabb(obj);
        }
    }
    WakeTouchingMoved();
}

}  // namespace kv
