/*
 * Passes a component's requests on to its Bullet body. Calls that touch velocity, force or sleep
 * state first go through Ready, which brings the world's structure and this body's settings up to
 * date, and they fall back to zero, false or no effect when it returns null. Pose is handled
 * apart: reads come from the transform, and moves go to the actor or the transform. The public
 * fields are read at call time, so a change to isKinematic counts at once.
 */
#include "engine/physics/Rigidbody.hpp"

#include "engine/physics/WorldImpl.hpp"

namespace kv {

using detail::FromBt;
using detail::ToBt;

namespace {

// The Bullet body of b with its settings applied, built first when it is new.
btRigidBody* Ready(const Rigidbody& b) {
    auto& w = b.runtime().Service<PhysicsWorld>().impl();
    // Must precede the lookup: building the actor is what sets the pointer BodyActor returns.
    w.SyncStructure();
    detail::Actor* a = w.BodyActor(&b);
    if (!a || !a->inWorld) return nullptr;
    w.ApplyBodySettings(*a);
    return a->rigid();
}

}  // namespace

void Rigidbody::OnEnable() { runtime().Service<PhysicsWorld>().Add(this); }
void Rigidbody::OnDisable() { runtime().Service<PhysicsWorld>().Remove(this); }

void Rigidbody::SetFreezeRotation(bool on) {
    if (on)
        constraints |= RigidbodyConstraints::FreezeRotation;
    else
        constraints &= ~RigidbodyConstraints::FreezeRotation;
}

Vector3 Rigidbody::velocity() const {
    btRigidBody* rb = Ready(*this);
    // A sleeping body may still hold a small leftover velocity in Bullet, so it is reported as
    // zero.
    if (!rb || rb->getActivationState() == ISLAND_SLEEPING) return {0, 0, 0};
    return FromBt(rb->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (btRigidBody* rb = Ready(*this); rb && !isKinematic) {
        rb->setLinearVelocity(ToBt(v));
        // A sleeping body is not integrated, so without this the new velocity would have no
        // effect.
        rb->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* rb = Ready(*this);
    if (!rb || rb->getActivationState() == ISLAND_SLEEPING) return {0, 0, 0};
    return FromBt(rb->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (btRigidBody* rb = Ready(*this); rb && !isKinematic) {
        rb->setAngularVelocity(ToBt(w));
        rb->activate(true);
    }
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* rb = Ready(*this);
    if (!rb || isKinematic) return;
    rb->activate(true);
    // Bullet multiplies by inverse mass, so the two modes that ignore mass scale by it first: at
    // mass 2, a VelocityChange of 3 becomes an impulse of 6, and 6 / 2 gives 3 again. The floor
    // keeps a zero or negative mass from cancelling or reversing the push.
    float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            rb->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            rb->applyCentralForce(ToBt(force * m));
            break;
        case ForceMode::Impulse:
            rb->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            rb->applyCentralImpulse(ToBt(force * m));
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    btRigidBody* rb = Ready(*this);
    if (!rb || isKinematic) return;
    rb->activate(true);
    // Bullet wants the lever arm from the centre of mass, in world axes, not the world point
    // itself.
    btVector3 rel = ToBt(worldPoint) - rb->getCenterOfMassPosition();
    float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            rb->applyForce(ToBt(force), rel);
            break;
        case ForceMode::Acceleration:
            rb->applyForce(ToBt(force * m), rel);
            break;
        case ForceMode::Impulse:
            rb->applyImpulse(ToBt(force), rel);
            break;
        case ForceMode::VelocityChange:
            rb->applyImpulse(ToBt(force * m), rel);
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* rb = Ready(*this);
    if (!rb || isKinematic) return;
    rb->activate(true);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            rb->applyTorque(ToBt(torque));
            break;
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            rb->applyTorqueImpulse(ToBt(torque));
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    // Distance and direction both use the lowered point. With the body 3 to the side,
    // upwardsModifier 4 and radius 10, the distance is 5, so half the force arrives, aimed mostly
    // upwards.
    Vector3 origin = position - math::Up * upwardsModifier;
    Vector3 d = transform().position() - origin;
    float dist = math::Length(d);
    if (radius > 0 && dist > radius) return;
    // A radius of zero or less means no limit and no fading.
    float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
    AddForce(math::Normalized(d) * (force * falloff), mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
    auto& w = runtime().Service<PhysicsWorld>().impl();
    w.SyncStructure();
    detail::Actor* a = w.BodyActor(this);
    if (a && isKinematic) {
        // The target waits on the actor, and this call leaves the transform alone. Marking the
        // actor puts it among those the next sync visits.
        a->movePosition = p;
        w.MarkMoved(*a);
    } else
        transform().SetPosition(p);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    auto& w = runtime().Service<PhysicsWorld>().impl();
    w.SyncStructure();
    detail::Actor* a = w.BodyActor(this);
    if (a && isKinematic) {
        a->moveRotation = q;
        w.MarkMoved(*a);
    } else
        transform().SetRotation(q);
}

void Rigidbody::Sleep() {
    if (btRigidBody* rb = Ready(*this); rb && !isKinematic) {
        // Cleared before sleeping, so that a later wake does not resume the old motion.
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        rb->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    // Passing true forces the wake for kinematic bodies too, which Bullet otherwise skips.
    if (btRigidBody* rb = Ready(*this)) rb->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* rb = Ready(*this);
    return rb && rb->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace kv
