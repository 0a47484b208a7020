#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/npc/StaffStates.hpp"

namespace kv {
class Animator;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

// The electrician: while hired and paid there are no random power cuts. Unpaid, he stops at his
// post with a salary bubble. He takes the guard's states but never chases anything.
class NPCListrikScript final : public kv::Component {
public:
    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<kv::Transform> idlePos;
    float tweenToIdlePosDur = 0;
    float timerPay = 0;  // paid seconds left
    kv::Ref<kv::GameObject> canvasReactionGaji;
    kv::Ref<kv::GameObject> toolboxModel;

    SatpamState State() const { return _state; }
    // Entry actions; taking up his post during a power cut ends the cut.
    void SetState(SatpamState value);
    bool IsHired() const { return _state != SatpamState::NotHired; }
    // Whether he keeps the power on now.
    bool IsOnDuty() const { return IsHired() && timerPay > 0; }

    void SetHiredAtStart();
    void PayListrik(float addDurSec);
    void SetToolbox(bool active);

    void Awake() override;
    void Update() override;

private:
    SatpamState _state = SatpamState::NotHired;
};

}  // namespace kav
