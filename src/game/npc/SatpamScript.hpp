#pragma once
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

class CustomerNPCScript;

// The security guard: paid by time, he runs at bombers in the cafe and knocks each down with one
// baton blow; with the golden baton he also catches customers who run off unpaid. The main menu's
// backdrop has one too, whose paid time never runs down.
class SatpamScript final : public kv::Component {
public:
    static constexpr float BLOW_DAMAGE = 100;

    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<kv::AudioSource> sfx;                      // the blow
    std::vector<kv::Ref<kv::Transform>> targetBomber;  // first come first served
    std::vector<kv::Ref<CustomerNPCScript>> targetCustomerKabur;
    kv::Ref<kv::Transform> idlePos;
    float tweenToIdlePosDur = 0;
    float targetMinDist = 0;  // horizontal distance of the blow
    float walkSpeed = 0, runSpeed = 0;
    kv::TemplateRef hitEffect;
    kv::Ref<kv::Transform> hitEffectSpawnPoint;
    float timerPay = 0;                      // paid seconds left
    kv::Ref<kv::GameObject> canvasReaction;  // the salary bubble
    bool isMainMenu = false;
    kv::Ref<kv::GameObject> pentunganModel, goldPentunganModel;

    SatpamState State() const { return _state; }
    void SetState(SatpamState value);  // runs the state's entry actions
    bool IsHired() const { return _state != SatpamState::NotHired; }
    bool IsUpgraded() const { return _isUpgraded; }
    void SetIsUpgraded(bool value) { _isUpgraded = value; }

    void AddTargetBomber(kv::Transform* bomber);
    void AddTargetCustomerKabur(CustomerNPCScript* customer);
    // A dying bomber leaves the list; with none left a working guard walks back.
    void RemoveTargetBomber(kv::Transform* bomber);
    void RemoveTargetBomber(const kv::Component* bomber) {
        RemoveTargetBomber(bomber ? &bomber->transform() : nullptr);
    }
    void RemoveTargetCustKabur(CustomerNPCScript* customer);
    // Bound to the volume where runaways get away: he lets go of one that reached it.
    void CustomerKaburTriggerEnter(kv::Collider& other);
    void PaySatpam(float addDurSec);
    void SetHiredAtStart();
    void SetPentungan(bool active);
    // Animation events of the blow.
    void HitBomber();
    void FinishHit();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(kv::Collider& other) override;  // the golden baton
    void OnAnimationEvent(std::string_view name) override;

private:
    void UpdateUnpaid();
    void UpdatePaid();
    void Prune();
    kv::Transform* CurrentTarget() const;
    void ShowSalaryBubble(bool shown);

    SatpamState _state = SatpamState::NotHired;
    bool _isUpgraded = false;
    NavAgentStuckCheck _stuckCheck{2};
};

// The guard's eyes: a trigger volume over the cafe that lists bombers and, for the golden baton,
// runaways.
class SatpamAreaDetectorScript final : public kv::Component {
public:
    kv::Ref<SatpamScript> satpam;
    void OnTriggerEnter(kv::Collider& other) override;
};

}  // namespace kav
