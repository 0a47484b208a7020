#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/npc/CustomerTypes.hpp"

namespace kv {
class Animator;
class AudioSource;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

class HealthController;

// A ghost: at night walks to its seat in the cafe and sits, and everybody there flees. It
// vanishes after a while or at daybreak; the shaman or the player's punches kill it first.
class HantuNPCScript final : public kv::Component {
public:
    CustomerState state = CustomerState::WalkToPC;  // walking, then OnPC once seated
    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<HealthController> hc;
    kv::Ref<kv::AudioSource> audio;
    kv::Ref<kv::Transform> hantuTarget;  // where it sits
    float targetMinDist = 0;
    float tweenToPosDur = 0;  // seconds of the glide onto its seat
    float timer = 0;          // seconds seated
    kv::TemplateRef disappearEffect;

    HealthController* healthController() const { return hc.get(); }
    void SetTarget(kv::Transform* target);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr const char* kSit = "Sit";

    void SitDown();
    void Vanish();
    void OnDeath();
    void Disappear();  // the effect and the shaman's release, common to vanishing and dying
};

}  // namespace kav
