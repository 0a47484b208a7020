#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/npc/StaffStates.hpp"

namespace kv {
class Animator;
class AudioSource;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

// The internet technician: called from the operator screen during an internet cut, he walks
// (slowly or fast) or is put at the router, fixes it and walks back to his corner.
class InternetNPCScript final : public kv::Component {
public:
    static constexpr float FIXING_DURATION = 3;

    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<kv::AudioSource> audio;  // the fixing sound
    kv::Ref<kv::Transform> routerPos, mangkalPos;
    float targetMinDist = 0;
    float tweenToPosDur = 0;
    float timer = 0;

    TeknisiInternetState State() const { return _state; }
    void SetState(TeknisiInternetState value);
    // speed 1 slow, 3 fast, 0 put at the router at once.
    void CallTeknisi(float speed);

    void Start() override;
    void Update() override;

private:
    TeknisiInternetState _state = TeknisiInternetState::Standby;
};

}  // namespace kav
