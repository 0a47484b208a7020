/*
 * Moves a seller between a spot in town and one outside it by the clock. Start puts him straight
 * on the right spot and subscribes to time changes; a later change picks a target and starts a
 * walk, which Update ends with a short tween and a switch of his objects. isOutOfTown flips when a
 * walk begins, not when it ends, so during a walk it tells where he is heading.
 */
#include "game/npc/NPCSellerInOutScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/shop/GenericBuyableItemInteractables.hpp"

namespace kav {

namespace {

constexpr float kArriveDistance = 0.25f;
constexpr float kWalkSpeedParam = 0.5f;

}  // namespace

void NPCSellerInOutScript::Awake() {
    if (!nmAgent) nmAgent = GetComponent<kv::NavMeshAgent>();
    if (!anim) anim = GetComponentInChildren<kv::Animator>();
}

void NPCSellerInOutScript::Start() {
    const DayNightManager* clock = DayNightManager::OfScene();
    const float now = clock ? clock->timeOfDay : 0;
    isOutOfTown = !IsInsideTimeWindow(now, timeStartAvailable, timeStopAvailable);
    if (const kv::Transform* spot = (isOutOfTown ? outOfTownPos : idlePos).get()) PlaceAt(*spot);
    if (isOutOfTown) ActivateDeactivateObjects(false);
    SetState(SatpamState::Idle);
    Subscribe(true);
}

void NPCSellerInOutScript::OnEnable() {
    // On the first enable Start has not run yet and will subscribe itself, after placing him; this
    // serves later enables.
    if (started()) Subscribe(true);
}

void NPCSellerInOutScript::OnDisable() { Subscribe(false); }

void NPCSellerInOutScript::Subscribe(bool on) {
    // Start, OnEnable and OnDisable all come through here, and this test keeps the handler from
    // being added twice. The flag changes only after a clock was found, so without one a later
    // enable tries again.
    if (on == _subscribed) return;
    DayNightManager* clock = DayNightManager::OfScene();
    if (!clock) return;
    if (on)
        clock->timeChanged.Add(this, &NPCSellerInOutScript::CheckTime);
    else
        clock->timeChanged.Remove(this, &NPCSellerInOutScript::CheckTime);
    _subscribed = on;
}

// The agent is off while he stands, so that it neither pushes him off his spot nor fights the tween.
void NPCSellerInOutScript::PlaceAt(const kv::Transform& spot) {
    if (kv::NavMeshAgent* agent = nmAgent.get()) agent->SetEnabled(false);
    transform().SetPositionAndRotation(spot.position(), spot.rotation());
}

// States other than WalkBack and Idle are stored but leave the agent and animator as they were.
void NPCSellerInOutScript::SetState(SatpamState state) {
    _state = state;
    kv::NavMeshAgent* agent = nmAgent.get();
    kv::Animator* animator = anim.get();
    if (state == SatpamState::WalkBack) {
        if (agent) agent->SetEnabled(true);
        if (animator) animator->SetFloat("speed", kWalkSpeedParam);
    } else if (state == SatpamState::Idle) {
        if (agent) agent->SetEnabled(false);
        if (animator) animator->SetFloat("speed", 0);
    }
}

void NPCSellerInOutScript::CheckTime(int /*hour*/, int /*minute*/, float timeOfDay) {
    const bool inside = IsInsideTimeWindow(timeOfDay, timeStartAvailable, timeStopAvailable);
    // Each branch acts only on a change, so further ticks on the same side of the window do
    // nothing. If his hours end while he is still walking in, the target is swapped and he turns
    // round.
    if (inside && isOutOfTown) {
        isOutOfTown = false;
        currentTarget = idlePos;
        SetState(SatpamState::WalkBack);
    } else if (!inside && !isOutOfTown) {
        isOutOfTown = true;
        currentTarget = outOfTownPos;
        SetState(SatpamState::WalkBack);
        ActivateDeactivateObjects(false);
    }
}

void NPCSellerInOutScript::ActivateDeactivateObjects(bool active) {
    for (const kv::Ref<kv::GameObject>& go : objectsToActivateDeactivate)
        if (kv::GameObject* g = go.get()) g->SetActive(active);
}

void NPCSellerInOutScript::Update() {
    kv::Transform* target = currentTarget.get();
    if (_state != SatpamState::WalkBack || !target) return;
    // CheckTime only changes currentTarget; the agent gets the new goal here, on the next update.
    if (kv::NavMeshAgent* agent = nmAgent.get()) agent->SetDestination(target->position());
    const kv::Vector3 d = target->position() - transform().position();
    // Squared and on the ground plane, so height does not count: an offset of (0.2, 3, 0.1) gives
    // 0.05, below 0.0625, and he has arrived.
    if (d.x * d.x + d.z * d.z >= kArriveDistance * kArriveDistance) return;
    // Leaving WalkBack also ends the check above, so the tweens start once per walk.
    SetState(SatpamState::Idle);
    kv::tween::Move(transform(), target->position(), tweenToPosDur).SetEase(kv::Ease::InOutSine);
    kv::tween::Rotate(transform(), target->eulerAngles(), tweenToPosDur).SetEase(kv::Ease::InOutSine);
    if (target == idlePos.get()) ActivateDeactivateObjects(true);
    if (target == outOfTownPos.get()) ActivateDeactivateObjects(false);
}

}  // namespace kav
