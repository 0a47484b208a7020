#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/npc/CustomerTypes.hpp"

namespace kv {
class Transform;
}

namespace kav {

class ComputerSetScript;

// The base of customers, watching kids and teachers: a walker with a target seat and a way out.
class SpecialNPCParentScript : public kv::Component {
public:
    CustomerState state = CustomerState::WalkToPC;
    float kaburMoveSpeed = 4;

    void SetTarget(kv::Transform* target, ComputerSetScript* pc, kv::Transform* exitTarget);
    virtual void Exit();
    virtual void Kabur();
    void EnableAgentSafely();
    void RememberStandUpPos();

protected:
    kv::Ref<kv::Transform> target, exitTarget;
    kv::Ref<ComputerSetScript> pc;
};

}  // namespace kav
