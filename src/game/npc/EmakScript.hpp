#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/npc/NavAgentStuckCheck.hpp"
#include "game/npc/StaffStates.hpp"

#include <string_view>
#include <vector>

namespace kv {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

// The mother: once hired she chases kids who loiter in the cafe by day and slaps them away with
// her sandal; idle by day she drifts between chat spots, unless the golden sandal keeps her on duty.
class EmakScript final : public kv::Component {
public:
    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<kv::AudioSource> sfx;
    std::vector<kv::Ref<kv::Transform>> targetBocah;  // nearest first after each prune
    kv::Ref<kv::Transform> idlePos;                   // the hired mother's post by day
    float tweenToIdlePosDur = 0;
    float targetMinDist = 0;  // horizontal distance of the slap
    kv::Ref<kv::Transform> nightIdlePos, notHiredPos;
    float walkSpeed = 0, runSpeed = 0;
    kv::TemplateRef hitEffect;
    kv::Ref<kv::Transform> hitEffectSpawnPoint;
    std::vector<kv::AudioClipRef> hitAudios;
    std::vector<kv::Ref<kv::Transform>> ngobrolPos;  // chat spots, in order
    float diemDiIdleDur = 0;                         // idle at the post before she goes chatting
    float ngobrolDur = 0;                            // at each chat spot
    float timer = 0;
    int currNgobrolIdx = -1;  // -1: not chatting
    bool isTimerOn = true;
    kv::Ref<kv::GameObject> sendalModel, goldSendalModel;
    bool isHired = false;

    EmakState State() const { return _state; }
    void SetState(EmakState value);  // runs the state's entry actions
    bool IsUpgraded() const { return _isUpgraded; }

    void AddTarget(kv::Transform* bocah);  // once each
    void RemoveTarget(kv::Transform* bocah);
    void RemoveTarget(const kv::Component* bocah) { RemoveTarget(bocah ? &bocah->transform() : nullptr); }
    void SetHiredAtStart();
    void SetSendal(bool active);
    // Animation events of the slap.
    void HitBocah();
    void FinishHit();
    void DayStarts();
    void NightStarts();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(kv::Collider& other) override;  // the golden sandal
    void OnAnimationEvent(std::string_view name) override;

private:
    void TickChatTimer();
    void PruneAndSort();
    void BackToWhereSheWas();  // WalkBack, or back to her chat spot
    kv::Transform* WalkSpot() const;

    EmakState _state = EmakState::NotHired;
    bool _isUpgraded = false;
    NavAgentStuckCheck _stuckCheck{2};
};

// A trigger volume over the cafe that hands the mother the kids who come in by day.
class EmakAreaDetectorScript final : public kv::Component {
public:
    kv::Ref<EmakScript> emak;
    void OnTriggerEnter(kv::Collider& other) override;
};

// The detector's rule, shared with the shaman's: a kid who is not leaving, by day.
void FeedKidToMother(EmakScript* emak, kv::Collider& other);

}  // namespace kav
