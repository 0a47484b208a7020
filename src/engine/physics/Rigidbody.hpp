#pragma once
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/scene/Component.hpp"

namespace kv {

namespace detail {
struct Actor;
}

// A simulated body: its colliders (on this object and its children) move with it, and the
// simulation writes its pose back to the transform each step. Writing the transform teleports it.
class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;  // per second, as 1 / (1 + drag * dt)
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;      // moved by its transform or MovePosition, pushes others
    bool detectCollisions = true;  // false: touches nothing and reports nothing
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    int constraints = RigidbodyConstraints::None;

    bool freezeRotation() const { return (constraints & RigidbodyConstraints::FreezeRotation) != 0; }
    void SetFreezeRotation(bool on);

    Vector3 velocity() const;  // exactly zero while asleep
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& w);
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from a point that fades to nothing at radius; upwardsModifier lowers the point.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // A kinematic body sweeps there over the next step, carrying what it touches.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    detail::Actor* actor_ = nullptr;  // the world's body for it, while registered
};

}  // namespace kv
