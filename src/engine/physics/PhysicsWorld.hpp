#pragma once
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/scene/Runtime.hpp"

#include <memory>

namespace kv {

class CharacterController;
class CharacterJoint;

// The 3D simulation of one Runtime. It steps at the fixed rate (so at time scale 0 nothing
// moves), follows writes to transforms, writes simulated poses back and then reports contacts.
class PhysicsWorld : public RuntimeService {
public:
    explicit PhysicsWorld(Runtime& rt);
    ~PhysicsWorld() override;

    void OnFixedStep() override;

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool queriesHitTriggers = true;

    // Components register themselves while enabled.
    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);
    void Add(CharacterJoint* j);
    void Remove(CharacterJoint* j);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace kv
