/*
 * Enters colliders in the physics world while they are enabled and describes their unscaled
 * shapes, while bounds reads the box back from the built Bullet shape.
 */
#include "engine/physics/Collider.hpp"

#include "engine/physics/WorldImpl.hpp"

namespace kv {

void Collider::OnEnable() { runtime().Service<PhysicsWorld>().Add(this); }
void Collider::OnDisable() { runtime().Service<PhysicsWorld>().Remove(this); }

Rigidbody* Collider::attachedRigidbody() const {
    // Nothing is cached, so each call follows the current parent chain.
    for (const GameObject* g = &gameObject(); g; g = g->parentObject())
        if (Rigidbody* b = g->GetComponent<Rigidbody>()) return b;
    return nullptr;
}

Bounds Collider::bounds() const {
    auto& w = runtime().Service<PhysicsWorld>().impl();
    w.Sync(true);
    // Without a built shape the result is a zero-size box at the transform's position.
    if (!slot_.actor) return {transform().position(), {0, 0, 0}};
    const detail::Actor& a = *slot_.actor;
    int i = slot_.child;
    // The child transform places the shape within its compound, so it applies before the object's
    // world pose.
    btTransform world = a.object->getWorldTransform() * a.compound->getChildTransform(i);
    btVector3 mn, mx;
    a.compound->getChildShape(i)->getAabb(world, mn, mx);
    return Bounds::FromMinMax(detail::FromBt(mn), detail::FromBt(mx));
}

detail::ShapeDesc BoxCollider::shape() const {
    // Unused fields keep their defaults, so two box descriptions are equal when center and size
    // match.
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Box;
    d.center = center;
    d.size = size;
    return d;
}

detail::ShapeDesc SphereCollider::shape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Sphere;
    d.center = center;
    d.radius = radius;
    return d;
}

detail::ShapeDesc CapsuleCollider::shape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Capsule;
    d.center = center;
    d.radius = radius;
    d.height = height;
    d.direction = direction;
    return d;
}

}  // namespace kv
