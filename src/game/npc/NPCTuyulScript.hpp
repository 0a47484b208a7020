#pragma once
#include "engine/audio/AudioClip.hpp"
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

// A thief spirit: at night walks to the stealing spot, takes a share of the player's money and
// runs back out. A hit (a punch, the second shaman's blow, daybreak) makes it flee, giving back
// what it took.
class NPCTuyulScript final : public kv::Component {
public:
    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<kv::AudioSource> sfx;
    kv::Ref<kv::Transform> nyolongPos;  // the stealing spot
    float targetMinDist = 0;
    float tweenToPosDur = 0;
    kv::Ref<kv::Transform> exitPos;
    float exitSpeed = 0;
    float timer = 0;
    float moneyDicolong = 0;  // what it took
    bool hasHit = false;
    kv::AudioClipRef nyolongSound, dipukulSound;

    // WalkToRouter walks to the spot, Fixing steals, Exit runs out, Standby idles.
    TeknisiInternetState State() const { return _state; }
    void SetState(TeknisiInternetState state);
    void SetTarget(kv::Transform* target, kv::Transform* exitTarget);
    void Hit();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr const char* kNyolong = "nyolong";
    static constexpr const char* kSpeed = "speed";

    void Steal();
    void ReleaseFromShaman();

    TeknisiInternetState _state = TeknisiInternetState::Standby;
};

}  // namespace kav
