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

class EmakScript;

// What both shamans share: hired through a quest chain, at night each waits at his post and beats
// the intruders of his kind; by day every shaman, hired or not, stays at his day place.
class ShamanBase : public kv::Component {
public:
    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<kv::AudioSource> sfx;
    std::vector<kv::Ref<kv::Transform>> targetObject;  // first come first served
    kv::Ref<kv::Transform> idlePos;                    // the hired shaman's post at night
    float tweenToIdlePosDur = 0;
    float targetMinDist = 0;
    kv::Ref<kv::Transform> nightIdlePos;  // where he stays by day, hired or not
    kv::Ref<kv::Transform> notHiredPos;   // where an unhired shaman stands at night
    float walkSpeed = 0, runSpeed = 0;
    kv::TemplateRef hitEffect;
    kv::Ref<kv::Transform> hitEffectSpawnPoint;
    std::vector<kv::AudioClipRef> hitAudios;
    bool isHired = false;

    EmakState State() const { return _state; }
    void SetState(EmakState value);
    // Bound to the enter event of his detection trigger: at night, his kind only.
    void AddTarget(kv::Collider& other);
    void RemoveTarget(kv::Transform* target);
    void RemoveTarget(const kv::Component* target) { RemoveTarget(target ? &target->transform() : nullptr); }
    void SetHiredAtStart();
    // Animation events of the blow.
    void HitBocah();
    void FinishHit();
    void DayStarts();
    void NightStarts();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnAnimationEvent(std::string_view name) override;

protected:
    virtual std::string_view TargetTag() const = 0;
    virtual void Strike(kv::Transform& target) = 0;

private:
    kv::Transform* WalkSpot() const;
    kv::Transform* WalkSpotForHired() const;
    void Prune();

    EmakState _state = EmakState::NotHired;
    NavAgentStuckCheck _stuckCheck{2};
};

// The shaman who beats ghosts.
class ShamanScript final : public ShamanBase {
public:
    static constexpr float GHOST_DAMAGE = 2;
    kv::Ref<kv::GameObject> sendalModel;
    void SetObjectInHand(bool sendal);

protected:
    std::string_view TargetTag() const override { return "Hantu"; }
    void Strike(kv::Transform& target) override;  // the ghost's health -2
};

// The second shaman, who beats thief spirits.
class Shaman2Script final : public ShamanBase {
public:
    kv::Ref<kv::GameObject> saltModel, sendalModel;
    void SetObjectInHand(bool salt, bool sendal);

protected:
    std::string_view TargetTag() const override { return "Tuyul"; }
    void Strike(kv::Transform& target) override;  // the thief spirit is hit
};

// A volume at the shaman's place that feeds loitering kids to the mother.
class ShamanTargetDetector final : public kv::Component {
public:
    kv::Ref<EmakScript> emak;
    void SetTarget(kv::Collider& other);  // only logs it
    void OnTriggerEnter(kv::Collider& other) override;
};

}  // namespace kav
