/*
 * Runs a guard as a state machine: Update picks the paid or unpaid branch from timerPay, the
 * branch chooses the next state, and SetState sets agent and animator to match. Targets come from
 * SatpamAreaDetectorScript and wait in two lists, bombers ahead of runaways, that outlast state
 * changes. A chase ends within targetMinDist, where the hit animation takes over: its HitBomber
 * event deals the blow, and its FinishHit event chooses the next chase or the walk back. The
 * golden baton sets a flag here and in the save data, which opens the runaway list to the
 * detector.
 */
#include "game/npc/SatpamScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/AudioManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/StaffMotion.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <algorithm>

namespace kav {

using namespace kv;

namespace {

template <class T>
void RemoveDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r || !r->gameObject().activeInHierarchy(); });
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return r.get() == item; });
}

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; });
}

}  // namespace

void SatpamScript::Awake() {
    nmAgent = GetComponent<NavMeshAgent>();
    anim = GetComponent<Animator>();
    sfx = GetComponent<AudioSource>();
    // Comes after the lookups, since SetState works on the agent and the animator. Update would
    // skip a guard left in NotHired.
    if (isMainMenu) SetState(SatpamState::Idle);
    ShowSalaryBubble(false);
}

void SatpamScript::Start() {
    if (SaveLoadDataManager* saves = SaveLoadDataManager::Instance())
        _isUpgraded = saves->playerSaveData().IsSatpamUpgrade;
}

void SatpamScript::SetState(SatpamState value) {
    _state = value;
    NavMeshAgent* agent = nmAgent.get();
    Animator* a = anim.get();
    switch (value) {
        case SatpamState::NotHired:
        case SatpamState::Idle:
        case SatpamState::Unpaid:
            staff::SetAgent(agent, false);
            staff::SetSpeedParam(a, 0);
            break;
        case SatpamState::RunToBomber:
            // Stops this object's tweens before the agent is switched on, so that a glide onto the
            // post and the agent don't both move him.
            tween::Kill(&gameObject());
            _stuckCheck.Reset();
            staff::SetAgent(agent, true);
            staff::SetSpeedParam(a, 1);
            break;
        case SatpamState::HitBomber:
            staff::SetAgent(agent, false);
            if (a) a->SetTrigger("hit");
            break;
        case SatpamState::WalkBack:
            tween::Kill(&gameObject());
            staff::SetAgent(agent, true);
            staff::SetSpeedParam(a, 0.5f);
            break;
    }
}

void SatpamScript::Update() {
    if (_state == SatpamState::NotHired) return;
    // The main menu guard isn't counted down, but he too needs a timerPay above zero to stay out
    // of this branch. In play the last paid frame may overshoot, e.g. 0.010 - 0.016 = -0.006, and
    // the next frame is unpaid.
    if (timerPay <= 0) {
        UpdateUnpaid();
        return;
    }
    if (!isMainMenu) timerPay -= RT().time().deltaTime;
    UpdatePaid();
}

// Out of paid time: he gives up any chase, walks back and waits at his post for his salary.
void SatpamScript::UpdateUnpaid() {
    ShowSalaryBubble(true);
    switch (_state) {
        case SatpamState::Idle:
            SetState(SatpamState::Unpaid);
            break;
        case SatpamState::RunToBomber:
        case SatpamState::HitBomber:
        case SatpamState::WalkBack:
            if (Transform* post = idlePos.get()) {
                // During a blow the agent is off and Steer returns at once; he starts back when
                // FinishHit has put him in RunToBomber or WalkBack, which are handled alike here.
                staff::Steer(nmAgent.get(), post->position(), walkSpeed);
                if (math::HorizontalDistance(transform().position(), post->position()) < staff::ARRIVE_DIST) {
                    // The state goes first: it switches the agent off, and then the tween can
                    // carry him the last stretch.
                    SetState(SatpamState::Unpaid);
                    staff::GlideOnto(transform(), *post, tweenToIdlePosDur);
                }
            }
            break;
        default:
            break;
    }
}

void SatpamScript::UpdatePaid() {
    // Taken before Prune, so a dead entry still counts: an idle guard then enters RunToBomber, and
    // the next frame prunes the list and sends him back.
    const bool anyTarget = !targetBomber.empty() || !targetCustomerKabur.empty();
    switch (_state) {
        case SatpamState::Idle:
            if (anyTarget) SetState(SatpamState::RunToBomber);
            break;
        case SatpamState::RunToBomber: {
            Prune();
            Transform* target = CurrentTarget();
            if (!target) {
                SetState(SatpamState::WalkBack);
                break;
            }
            staff::Steer(nmAgent.get(), target->position(), runSpeed);
            if (math::HorizontalDistance(transform().position(), target->position()) < targetMinDist) {
                SetState(SatpamState::HitBomber);
            } else if (NavMeshAgent* agent = nmAgent.get(); agent && _stuckCheck.Tick(*agent)) {
                // After two seconds without progress the target is given up, from the same list
                // that CurrentTarget took it from. The next frame turns to another target or walks
                // back.
                if (!targetBomber.empty())
                    targetBomber.erase(targetBomber.begin());
                else
                    targetCustomerKabur.erase(targetCustomerKabur.begin());
            }
            break;
        }
        case SatpamState::HitBomber:
            Prune();
            if (Transform* target = CurrentTarget())
                staff::FaceHorizontally(transform(), target->position());
            else
                SetState(SatpamState::WalkBack);
            break;
        case SatpamState::WalkBack:
            if (anyTarget) {
                SetState(SatpamState::RunToBomber);
            } else if (Transform* post = idlePos.get()) {
                staff::Steer(nmAgent.get(), post->position(), walkSpeed);
                if (math::HorizontalDistance(transform().position(), post->position()) < staff::ARRIVE_DIST) {
                    SetState(SatpamState::Idle);
                    staff::GlideOnto(transform(), *post, tweenToIdlePosDur);
                }
            }
            break;
        default:
            break;
    }
}

void SatpamScript::Prune() {
    RemoveDead(targetBomber);
    RemoveDead(targetCustomerKabur);
}

// Bombers first, whatever the distances.
Transform* SatpamScript::CurrentTarget() const {
    // Call Prune before this: the runaway branch dereferences the front reference without a test.
    if (!targetBomber.empty()) return targetBomber.front().get();
    if (!targetCustomerKabur.empty()) return &targetCustomerKabur.front()->transform();
    return nullptr;
}

// Strikes whoever heads the lists when the event comes, which may be another than the one he ran
// to. Effect and sound come even with nobody left to hit.
void SatpamScript::HitBomber() {
    staff::SpawnEffect(hitEffect, hitEffectSpawnPoint.get());
    if (!targetBomber.empty()) {
        if (Transform* bomber = targetBomber.front().get())
            if (auto* health = bomber->GetComponentInParent<HealthController>()) health->ReduceHealth(BLOW_DAMAGE);
    } else if (!targetCustomerKabur.empty()) {
        if (CustomerNPCScript* runaway = targetCustomerKabur.front().get()) runaway->DitonjokPasKabur();
    }
    if (AudioSource* source = sfx.get()) source->Play();
}

// A target still listed after the blow sends him back to RunToBomber, and if it is in range the
// next paid Update starts another blow.
void SatpamScript::FinishHit() {
    const bool anyTarget = !targetBomber.empty() || !targetCustomerKabur.empty();
    SetState(anyTarget ? SatpamState::RunToBomber : SatpamState::WalkBack);
}

void SatpamScript::OnAnimationEvent(std::string_view name) {
    if (name == "HitBomber")
        HitBomber();
    else if (name == "FinishHit")
        FinishHit();
}

void SatpamScript::AddTargetBomber(Transform* bomber) {
    if (bomber && !Contains(targetBomber, bomber)) targetBomber.emplace_back(bomber);
}

void SatpamScript::AddTargetCustomerKabur(CustomerNPCScript* customer) {
    if (customer && !Contains(targetCustomerKabur, customer)) targetCustomerKabur.emplace_back(customer);
}

void SatpamScript::RemoveTargetBomber(Transform* bomber) {
    RemoveFrom(targetBomber, bomber);
    // Runaways may still be listed; the next paid Update then turns WalkBack into RunToBomber.
    // NotHired and Unpaid are left out because WalkBack would set a guard moving who has to stay
    // where he is.
    if (targetBomber.empty() && _state != SatpamState::NotHired && _state != SatpamState::Unpaid)
        SetState(SatpamState::WalkBack);
}

void SatpamScript::RemoveTargetCustKabur(CustomerNPCScript* customer) { RemoveFrom(targetCustomerKabur, customer); }

void SatpamScript::CustomerKaburTriggerEnter(Collider& other) {
    if (!IsHired() || !_isUpgraded || !other.CompareTag("CustomerKabur")) return;
    // The state isn't touched: RunToBomber and HitBomber notice an empty list by themselves. A
    // punched runaway stays listed.
    if (auto* customer = other.GetComponentInParent<CustomerNPCScript>(); customer && !customer->IsPunched())
        RemoveTargetCustKabur(customer);
}

void SatpamScript::PaySatpam(float addDurSec) {
    // Adds to what is left, so paying early loses nothing: 40 s left plus 300 gives 340. If he is
    // still walking back, the state stays and UpdatePaid brings him to Idle at the post.
    timerPay += addDurSec;
    if (_state == SatpamState::Unpaid) SetState(SatpamState::Idle);
    ShowSalaryBubble(false);
}

void SatpamScript::SetHiredAtStart() {
    if (Transform* post = idlePos.get()) staff::PlaceAt(transform(), *post);
    SetState(SatpamState::Idle);
}

void SatpamScript::SetPentungan(bool active) {
    // Reads the saved flag and not _isUpgraded, so the save data has to be set before the call, as
    // OnTriggerEnter does.
    const bool golden = SaveLoadDataManager::Instance()->playerSaveData().IsSatpamUpgrade;
    if (GameObject* plain = pentunganModel.get()) plain->SetActive(active && !golden);
    if (GameObject* gold = goldPentunganModel.get()) gold->SetActive(active && golden);
}

void SatpamScript::OnTriggerEnter(Collider& other) {
    if (!IsHired() || _isUpgraded) return;
    EntityEnumFlag* flag = staff::FlagOf(other);
    if (!staff::IsGolden(flag, static_cast<int>(EntityEnum::Pentungan))) return;
    _isUpgraded = true;
    AudioManager::Instance()->PlayAudio("drama");
    // Saved with the cafe's items, which no longer hold the golden one.
    SaveLoadDataManager::Instance()->playerSaveData().IsSatpamUpgrade = true;
    SetPentungan(true);
    Destroy(&flag->gameObject());
}

void SatpamScript::ShowSalaryBubble(bool shown) {
    // UpdateUnpaid calls this every frame, so SetActive is kept for real changes.
    if (GameObject* bubble = canvasReaction.get(); bubble && bubble->activeSelf() != shown) bubble->SetActive(shown);
}

void SatpamAreaDetectorScript::OnTriggerEnter(Collider& other) {
    SatpamScript* guard = satpam.get();
    // An unpaid guard counts as hired, so bombers who come in meanwhile are listed and he goes
    // after them once paid.
    if (!guard || !guard->IsHired()) return;
    if (other.CompareTag("Bomber")) {
        guard->AddTargetBomber(&other.transform());
        return;
    }
    if (!guard->IsUpgraded() || !other.CompareTag("CustomerKabur")) return;
    if (auto* customer = other.GetComponentInParent<CustomerNPCScript>(); customer && !customer->IsPunched())
        guard->AddTargetCustomerKabur(customer);
}

}  // namespace kav
