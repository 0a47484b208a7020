#pragma once
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/Component.hpp"

namespace kv {

class PhysicsWorld;

namespace detail {
struct Actor;

// Where the physics world keeps a collider. It lives on the collider so that a step reaches it
// without a look-up; only the world reads or writes it.
struct ColliderSlot {
    Actor* actor = nullptr;   // the Bullet object holding its shape, once built
    int child = 0;            // its shape's index in that object
    std::uint64_t order = 0;  // when it was switched on; 0 while it is not registered
};

// What a collider looks like in its own transform's space, before scale.
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};  // box
    float radius = 0.5f;    // sphere, capsule
    float height = 2;       // capsule, end to end
    int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
    friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};
}  // namespace detail

// A solid shape or, with isTrigger, a volume that reports what is inside it. Several colliders
// on an object and its children under one Rigidbody move as one body; without a body a collider
// is static (and still follows writes to its transform).
class Collider : public Component {
public:
    bool isTrigger = false;

    // The nearest Rigidbody on this object or a parent, or none.
    Rigidbody* attachedRigidbody() const;
    // World box around the shape as the simulation sees it.
    Bounds bounds() const;

    virtual detail::ShapeDesc shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    detail::ColliderSlot slot_;
};

class BoxCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    detail::ShapeDesc shape() const override;
};

class SphereCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    detail::ShapeDesc shape() const override;
};

class CapsuleCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // 0 x, 1 y, 2 z
    detail::ShapeDesc shape() const override;
};

}  // namespace kv
