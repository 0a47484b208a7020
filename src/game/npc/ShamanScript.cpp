/*
 * Runs both shamans through one state machine, in which the subclasses supply the tag to look for
 * and the effect of a blow. The day and night events put him in WalkBack, and Update walks him to
 * the spot that fits the hour and his hiring. At night AddTarget fills targetObject, and a hired
 * shaman runs at its front entry until he is near enough to hit. The hit animation then drives the
 * rest: HitBocah strikes, and FinishHit chooses between another run and the walk back.
 */
#include "game/npc/ShamanScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/npc/EmakScript.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/NPCTuyulScript.hpp"
#include "game/npc/StaffMotion.hpp"

#include <algorithm>

namespace kav {

using namespace kv;

void ShamanBase::Awake() {
    nmAgent = GetComponent<NavMeshAgent>();
    anim = GetComponent<Animator>();
    sfx = GetComponent<AudioSource>();
}

void ShamanBase::Start() {
    if (GameManager* gm = GameManager::Instance(); gm && gm->dayNightManager) {
        gm->dayNightManager->OnDayStartEvent.Add(this, &ShamanBase::DayStarts);
        gm->dayNightManager->OnNightStartEvent.Add(this, &ShamanBase::NightStarts);
    }
    // The current phase is applied by hand, because the handlers just added serve later changes.
    // With no GameManager IsNight gives false, and he starts as by day.
    if (staff::IsNight())
        SetState(EmakState::WalkBack);
    else
        DayStarts();
}

void ShamanBase::DayStarts() {
    // Emptied before the state changes, or WalkBack would send a hired shaman straight after last
    // night's targets.
    targetObject.clear();
    SetState(EmakState::WalkBack);
}

void ShamanBase::NightStarts() { SetState(EmakState::WalkBack); }

void ShamanBase::SetState(EmakState value) {
    _state = value;
    NavMeshAgent* agent = nmAgent.get();
    Animator* a = anim.get();
    switch (value) {
        case EmakState::NotHired:
        case EmakState::Idle:
            staff::SetAgent(agent, false);
            staff::SetSpeedParam(a, 0);
            break;
        case EmakState::RunToBocah:
            tween::Kill(&gameObject());
            _stuckCheck.Reset();
            staff::SetAgent(agent, true);
            staff::SetSpeedParam(a, 1);
            break;
        case EmakState::HitBocah:
            staff::SetAgent(agent, false);
            if (a) a->SetTrigger("hit");
            break;
        case EmakState::WalkBack:
            tween::Kill(&gameObject());
            staff::SetAgent(agent, true);
            staff::SetSpeedParam(a, 0.5f);
            break;
        default:  // the chat values are only kept
            break;
    }
}

void ShamanBase::Update() {
    switch (_state) {
        case EmakState::Idle:
            if (!targetObject.empty()) SetState(EmakState::RunToBocah);
            break;
        case EmakState::RunToBocah: {
            Prune();
            if (targetObject.empty()) {
                SetState(EmakState::WalkBack);
                break;
            }
            // Prune has just removed empty references, so the front entry can be dereferenced
            // here.
            const Vector3 target = targetObject.front()->position();
            staff::Steer(nmAgent.get(), target, runSpeed);
            if (math::HorizontalDistance(transform().position(), target) < targetMinDist)
                SetState(EmakState::HitBocah);
            else if (NavMeshAgent* agent = nmAgent.get(); agent && _stuckCheck.Tick(*agent))
                targetObject.erase(targetObject.begin());
            break;
        }
        case EmakState::HitBocah:
            Prune();
            if (targetObject.empty())
                SetState(EmakState::WalkBack);
            else
                staff::FaceHorizontally(transform(), targetObject.front()->position());
            break;
        case EmakState::WalkBack: {
            // AddTarget fills the list of an unhired shaman too; isHired keeps him from acting on
            // it.
            if (isHired && !targetObject.empty()) {
                SetState(EmakState::RunToBocah);
                break;
            }
            // Looked up anew each frame, so nightfall or daybreak in mid-walk redirects him.
            Transform* spot = WalkSpot();
            if (!spot) break;
            staff::Steer(nmAgent.get(), spot->position(), walkSpeed);
            if (math::HorizontalDistance(transform().position(), spot->position()) < staff::ARRIVE_DIST) {
                // Entering either state switches the agent off, which has to happen before the
                // glide moves him. An unhired shaman then stands in NotHired, which Update
                // ignores, until DayStarts or NightStarts makes him walk again.
                SetState(isHired ? EmakState::Idle : EmakState::NotHired);
                staff::GlideOnto(transform(), *spot, tweenToIdlePosDur);
            }
            break;
        }
        default:  // NotHired stands where he is
            break;
    }
}

// At night the hired one at his post, the unhired at his own place; by day both at the day place.
Transform* ShamanBase::WalkSpot() const {
    if (!staff::IsNight()) return nightIdlePos.get();
    return isHired ? idlePos.get() : notHiredPos.get();
}

void ShamanBase::Prune() {
    std::erase_if(targetObject, [](const Ref<Transform>& t) { return !t || !t->gameObject().activeInHierarchy(); });
}

void ShamanBase::HitBocah() {
    staff::SpawnEffect(hitEffect, hitEffectSpawnPoint.get());
    if (!targetObject.empty())
        if (Transform* target = targetObject.front().get()) Strike(*target);
    staff::PlayRandom(sfx.get(), hitAudios);
}

// A target that survives stays listed, so he runs at it again and, if still in range, hits on the
// next Update. At GHOST_DAMAGE 2 a ghost with 10 health takes five blows.
void ShamanBase::FinishHit() { SetState(targetObject.empty() ? EmakState::WalkBack : EmakState::RunToBocah); }

void ShamanBase::OnAnimationEvent(std::string_view name) {
    if (name == "HitBocah")
        HitBocah();
    else if (name == "FinishHit")
        FinishHit();
}

void ShamanBase::AddTarget(Collider& other) {
    if (!staff::IsNight() || !other.CompareTag(TargetTag())) return;
    Transform* t = &other.transform();
    // One object may enter the trigger again while it is still listed; a second entry would
    // outlast the giving up of a stuck target, which erases one.
    const bool listed =
        std::any_of(targetObject.begin(), targetObject.end(), [t](const Ref<Transform>& r) { return r.get() == t; });
    if (!listed) targetObject.emplace_back(t);
}

void ShamanBase::RemoveTarget(Transform* target) {
    // A null target matches empty references and removes just those.
    std::erase_if(targetObject, [target](const Ref<Transform>& r) { return r.get() == target; });
    if (targetObject.empty() && _state != EmakState::NotHired) SetState(EmakState::WalkBack);
}

void ShamanBase::SetHiredAtStart() {
    if (Transform* spot = WalkSpotForHired()) staff::PlaceAt(transform(), *spot);
    SetState(EmakState::Idle);
    isHired = true;
}

// WalkSpot won't do here: SetHiredAtStart calls this before it sets isHired, so at night WalkSpot
// would still give notHiredPos.
Transform* ShamanBase::WalkSpotForHired() const { return staff::IsNight() ? idlePos.get() : nightIdlePos.get(); }

void ShamanScript::SetObjectInHand(bool sendal) {
    if (GameObject* s = sendalModel.get()) s->SetActive(sendal);
}

// The listed transform is that of the tagged collider, so the health is looked up through its
// parents.
void ShamanScript::Strike(Transform& target) {
    if (auto* health = target.GetComponentInParent<HealthController>()) health->ReduceHealth(GHOST_DAMAGE);
}

void Shaman2Script::SetObjectInHand(bool salt, bool sendal) {
    if (GameObject* s = saltModel.get()) s->SetActive(salt);
    if (GameObject* s = sendalModel.get()) s->SetActive(sendal);
}

void Shaman2Script::Strike(Transform& target) {
    if (auto* tuyul = target.GetComponentInParent<NPCTuyulScript>()) tuyul->Hit();
}

void ShamanTargetDetector::SetTarget(Collider& other) { Log::Info("Shaman detector: {}", other.gameObject().name()); }

void ShamanTargetDetector::OnTriggerEnter(Collider& other) { FeedKidToMother(emak.get(), other); }

}  // namespace kav
