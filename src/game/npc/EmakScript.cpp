/*
 * Drives the mother as a state machine. Update acts on _state each frame, SetState runs what a
 * state needs on entry, and AddTarget feeds the kids she chases. The slap leaves its state through
 * the animation events HitBocah and FinishHit, or through Update when no kid is left in the list.
 * currNgobrolIdx outlives a chase, which is how BackToWhereSheWas resumes an interrupted round of
 * chat spots.
 */
#include "game/npc/EmakScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/npc/BocahNPCScript.hpp"
#include "game/npc/StaffMotion.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <algorithm>

namespace kav {

using namespace kv;

namespace {

constexpr const char* kNgobrol = "ngobrol";

// The script is looked up through the parents because the transform may be a child of the kid's
// root. A transform without that script counts as not leaving.
bool IsLeaving(const Transform& kid) {
    const auto* bocah = kid.GetComponentInParent<SpecialNPCParentScript>();
    return bocah && bocah->state == CustomerState::Exit;
}

}  // namespace

void FeedKidToMother(EmakScript* emak, Collider& other) {
    if (!emak || !other.CompareTag("Bocah") || staff::IsNight()) return;
    if (!IsLeaving(other.transform())) emak->AddTarget(&other.transform());
}

void EmakScript::Awake() {
    nmAgent = GetComponent<NavMeshAgent>();
    anim = GetComponent<Animator>();
    sfx = GetComponent<AudioSource>();
}

void EmakScript::Start() {
    if (GameManager* gm = GameManager::Instance(); gm && gm->dayNightManager) {
        gm->dayNightManager->OnDayStartEvent.Add(this, &EmakScript::DayStarts);
        gm->dayNightManager->OnNightStartEvent.Add(this, &EmakScript::NightStarts);
    }
    // The handlers added above serve later changes; the phase already running is applied by hand.
    // Both end in WalkBack, which replaces the initial NotHired, so an unhired mother also walks
    // to her spot and becomes NotHired on arrival.
    if (staff::IsNight())
        NightStarts();
    else
        DayStarts();
    _isUpgraded = SaveLoadDataManager::Instance()->playerSaveData().IsEmakUpgrade;
}

// Restarts the round from her post. The timer stays off until she arrives and the entry into Idle
// turns it on.
void EmakScript::DayStarts() {
    isTimerOn = false;
    timer = 0;
    currNgobrolIdx = -1;
    SetState(EmakState::WalkBack);
}

void EmakScript::NightStarts() {
    targetBocah.clear();
    SetState(EmakState::WalkBack);
}

void EmakScript::SetState(EmakState value) {
    _state = value;
    NavMeshAgent* agent = nmAgent.get();
    Animator* a = anim.get();
    // Set on every change of state, so leaving a chat for whatever reason also ends its animation.
    if (a) a->SetBool(kNgobrol, value == EmakState::Ngobrol);
    switch (value) {
        case EmakState::NotHired:
        case EmakState::Idle:
            staff::SetAgent(agent, false);
            staff::SetSpeedParam(a, 0);
            isTimerOn = true;
            break;
        case EmakState::RunToBocah:
            // Ends the tweens on her object, so that none moves her while the agent steers.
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
        case EmakState::WalkToNgobrol:
            tween::Kill(&gameObject());
            staff::SetAgent(agent, true);
            staff::SetSpeedParam(a, 0.5f);
            break;
        case EmakState::Ngobrol:
            staff::SetAgent(agent, false);
            isTimerOn = true;
            break;
    }
}

void EmakScript::Update() {
    // An unhired mother at her spot neither runs the timer nor looks at targets; only an outside
    // call to SetState, a day change or hiring gets her out.
    if (_state == EmakState::NotHired) return;
    TickChatTimer();
    switch (_state) {
        case EmakState::Idle:
        case EmakState::Ngobrol:
            if (!targetBocah.empty()) SetState(EmakState::RunToBocah);
            break;
        case EmakState::RunToBocah: {
            // Pruning comes first in the frame, so the front entry read below is a live kid who is
            // not leaving.
            PruneAndSort();
            if (targetBocah.empty()) {
                BackToWhereSheWas();
                break;
            }
            const Vector3 kid = targetBocah.front()->position();
            staff::Steer(nmAgent.get(), kid, runSpeed);
            if (math::HorizontalDistance(transform().position(), kid) < targetMinDist)
                SetState(EmakState::HitBocah);
            else if (NavMeshAgent* agent = nmAgent.get(); agent && _stuckCheck.Tick(*agent))
                targetBocah.erase(targetBocah.begin());
            break;
        }
        case EmakState::HitBocah:
            // Unlike PruneAndSort this keeps a kid who is leaving, so she goes on facing the one
            // in front until the slap ends. Only references gone null are dropped, since the front
            // is dereferenced below.
            std::erase_if(targetBocah, [](const Ref<Transform>& t) { return !t; });
            if (targetBocah.empty())
                BackToWhereSheWas();
            else
                staff::FaceHorizontally(transform(), targetBocah.front()->position());
            break;
        case EmakState::WalkBack:
        case EmakState::WalkToNgobrol: {
            // Kids are listed whether or not she is hired, so the flag is tested here to keep an
            // unhired mother from chasing on her way.
            if (isHired && !targetBocah.empty()) {
                SetState(EmakState::RunToBocah);
                break;
            }
            Transform* spot = WalkSpot();
            if (!spot) break;
            staff::Steer(nmAgent.get(), spot->position(), walkSpeed);
            if (math::HorizontalDistance(transform().position(), spot->position()) < staff::ARRIVE_DIST) {
                if (currNgobrolIdx != -1)
                    SetState(EmakState::Ngobrol);
                else
                    SetState(isHired ? EmakState::Idle : EmakState::NotHired);
                // The glide comes after SetState, whose entry into a standing state has just
                // switched the agent off; the other way round, both would move her at once.
                staff::GlideOnto(transform(), *spot, tweenToIdlePosDur);
            }
            break;
        }
        default:
            break;
    }
}

// She stands at her post, then visits the chat spots in turn, then comes back; the timer runs only
// while she stands somewhere.
void EmakScript::TickChatTimer() {
    // With two chat spots the index goes -1, 0, 1 and back to -1: each step happens when the
    // current wait is over, and reaching the size of ngobrolPos ends the round. The upgrade and
    // the night freeze the timer without clearing it.
    if (_isUpgraded || !isTimerOn || staff::IsNight()) return;
    timer += RT().time().deltaTime;
    if (currNgobrolIdx == -1) {
        if (timer < diemDiIdleDur) return;
        isTimerOn = false;
        timer = 0;
        currNgobrolIdx = 0;
        // A chase does not stop the timer, so the wait can run out while she runs or slaps. Then
        // only the index moves on, and BackToWhereSheWas sends her to the new spot after the
        // chase.
        if (_state == EmakState::Idle) SetState(EmakState::WalkToNgobrol);
        return;
    }
    if (timer < ngobrolDur) return;
    ++currNgobrolIdx;
    timer = 0;
    isTimerOn = false;
    if (currNgobrolIdx >= static_cast<int>(ngobrolPos.size())) {
        currNgobrolIdx = -1;
        if (_state == EmakState::Ngobrol) SetState(EmakState::WalkBack);
    } else if (_state == EmakState::Ngobrol) {
        SetState(EmakState::WalkToNgobrol);
    }
}

void EmakScript::BackToWhereSheWas() {
    SetState(currNgobrolIdx == -1 ? EmakState::WalkBack : EmakState::WalkToNgobrol);
}

// Night overrides the chat round. An index beyond the list falls through to the post, so an empty
// ngobrolPos is harmless to the lookup. The result may be null, and Update then leaves her where
// she is.
Transform* EmakScript::WalkSpot() const {
    if (staff::IsNight()) return nightIdlePos.get();
    if (currNgobrolIdx >= 0 && currNgobrolIdx < static_cast<int>(ngobrolPos.size()))
        return ngobrolPos[static_cast<std::size_t>(currNgobrolIdx)].get();
    return isHired ? idlePos.get() : notHiredPos.get();
}

// Drops the kids that are gone or leaving, then puts the nearest first (the earlier on a tie).
void EmakScript::PruneAndSort() {
    std::erase_if(targetBocah,
                  [](const Ref<Transform>& t) { return !t || !t->gameObject().activeInHierarchy() || IsLeaving(*t); });
    if (targetBocah.size() < 2) return;
    const Vector3 here = transform().position();
    std::size_t nearest = 0;
    // Squared distances give the same order as real ones without the root. Only the nearest is
    // moved to the front; the others stay unsorted. For squares 9, 4, 4 the strict comparison
    // picks index 1.
    float best = math::SqrLength(targetBocah[0]->position() - here);
    for (std::size_t i = 1; i < targetBocah.size(); ++i) {
        const float d = math::SqrLength(targetBocah[i]->position() - here);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // With the same kid still in front, the stuck check keeps what it has gathered; it restarts
    // only when another kid takes his place.
    if (nearest == 0) return;
    std::swap(targetBocah[0], targetBocah[nearest]);
    _stuckCheck.Reset();
}

// Runs at the moment of contact in the clip. The effect and sound come even if the kid has
// vanished since the swing began.
void EmakScript::HitBocah() {
    staff::SpawnEffect(hitEffect, hitEffectSpawnPoint.get());
    if (!targetBocah.empty())
        if (Transform* kid = targetBocah.front().get())
            if (auto* bocah = kid->GetComponentInParent<BocahNPCScript>()) bocah->BocahDipukulKabur();
    staff::PlayRandom(sfx.get(), hitAudios);
}

// The slapped kid is not removed here: if he is now leaving, the prune in the next RunToBocah
// frame drops him, and she turns to the next one or goes back.
void EmakScript::FinishHit() { SetState(targetBocah.empty() ? EmakState::WalkBack : EmakState::RunToBocah); }

void EmakScript::OnAnimationEvent(std::string_view name) {
    if (name == "HitBocah")
        HitBocah();
    else if (name == "FinishHit")
        FinishHit();
}

void EmakScript::AddTarget(Transform* bocah) {
    if (!bocah) return;
    // A kid can enter trigger volumes repeatedly, so a transform already in the list is not added
    // again.
    const bool listed = std::any_of(targetBocah.begin(), targetBocah.end(),
                                    [bocah](const Ref<Transform>& t) { return t.get() == bocah; });
    if (!listed) targetBocah.emplace_back(bocah);
}

void EmakScript::RemoveTarget(Transform* bocah) {
    // A null argument matches the references that have gone null and clears those.
    std::erase_if(targetBocah, [bocah](const Ref<Transform>& t) { return t.get() == bocah; });
    if (targetBocah.empty() && _state != EmakState::NotHired) SetState(EmakState::WalkBack);
}

// Puts her at the post of the current phase without a walk; the entry into Idle then switches the
// agent off and starts the wait.
void EmakScript::SetHiredAtStart() {
    Transform* spot = staff::IsNight() ? nightIdlePos.get() : idlePos.get();
    if (spot) staff::PlaceAt(transform(), *spot);
    SetState(EmakState::Idle);
    isHired = true;
}

void EmakScript::SetSendal(bool active) {
    const bool golden = SaveLoadDataManager::Instance()->playerSaveData().IsEmakUpgrade;
    if (GameObject* plain = sendalModel.get()) plain->SetActive(active && !golden);
    if (GameObject* gold = goldSendalModel.get()) gold->SetActive(active && golden);
}

void EmakScript::OnTriggerEnter(Collider& other) {
    if (!isHired || _isUpgraded) return;
    EntityEnumFlag* flag = staff::FlagOf(other);
    if (!staff::IsGolden(flag, static_cast<int>(EntityEnum::Sendal))) return;
    _isUpgraded = true;
    // The timer no longer advances once _isUpgraded is set, so a chat in progress would never end
    // by itself: the index is cleared and she is sent back now. A chase goes on, and the cleared
    // index brings her to the post after it.
    currNgobrolIdx = -1;
    if (_state == EmakState::WalkToNgobrol || _state == EmakState::Ngobrol) SetState(EmakState::WalkBack);
    AudioManager::Instance()->PlayAudio("drama");
    // Saved with the cafe's items, which no longer hold the golden one.
    SaveLoadDataManager::Instance()->playerSaveData().IsEmakUpgrade = true;
    // SetSendal reads the upgrade from the save data, not from _isUpgraded, so the flag above has
    // to be written first for the golden model to show.
    SetSendal(true);
    Destroy(&flag->gameObject());
}

void EmakAreaDetectorScript::OnTriggerEnter(Collider& other) { FeedKidToMother(emak.get(), other); }

}  // namespace kav
