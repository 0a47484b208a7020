#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/npc/StaffStates.hpp"

namespace kv {
class Animator;
class AudioSource;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

class LanguageText;

// The arresting officer: walks up to where the player stands caught, reads out the fine, takes it
// and has him jailed a few seconds later. Only Idle and WalkBack of the guard's states are his.
class PoliceNPCScript final : public kv::Component {
public:
    static constexpr float ARRIVE_DISTANCE = 0.25f;

    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<kv::AudioSource> sfx;
    kv::Ref<kv::Transform> idlePos;  // where SetTarget sends him
    float tweenToIdlePosDur = 0.5f;
    kv::Ref<kv::GameObject> dialogueCanvas;  // his speech bubble
    kv::Ref<LanguageText> dialogueText;
    float popUpDur = 5;  // seconds from the fine to the jailing

    SatpamState State() const { return _state; }
    void SetState(SatpamState value);
    void SetTarget(kv::Transform& target);

    void Update() override;

private:
    void Arrive();

    SatpamState _state = SatpamState::Idle;
};

}  // namespace kav
