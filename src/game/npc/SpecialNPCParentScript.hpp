#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/npc/CustomerTypes.hpp"

namespace kv {
class Animator;
class Collider;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

class ComputerSetScript;

// The base of customers, watching kids and teachers: a walker with a target seat and a way out.
// He leaves the walkable mesh to sit and comes back to it where he left it.
class SpecialNPCParentScript : public kv::Component {
public:
    CustomerState state = CustomerState::WalkToPC;
    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<kv::Collider> coll;
    kv::Ref<kv::Transform> target;  // a seat point, or for a teacher the customer
    kv::Ref<ComputerSetScript> pc;
    kv::Ref<kv::Transform> exitTarget;  // the spawn point he came from
    float targetMinDist = 1.5f;
    float kaburMoveSpeed = 0;  // running speed, set by the template

    void SetTarget(kv::Transform* target, ComputerSetScript* pc, kv::Transform* exitTarget);
    // Walks out to where he came from.
    virtual void Exit();
    // Runs out.
    virtual void Kabur();
    void EnableAgentSafely();
    void RememberStandUpPos();

protected:
    // The animator's float "Speed": 0 walks, 1 runs.
    static constexpr const char* kSpeed = "Speed";
    static constexpr const char* kSit = "Sit";

    bool _hasStandUpPos = false;
    kv::Vector3 _standUpPos{0, 0, 0};

private:
    void Leave(float speedParameter);
};

}  // namespace kav
