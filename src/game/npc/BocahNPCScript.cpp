/*
 * Drives a kid who walks to a customer's seat, stays there, may get into a fight and leaves when
 * hit or when there is nothing to stay for. The state field decides what Update does: it tests the
 * distance while he walks to the seat or to the exit, and does nothing in the other states. Arrive
 * makes the choice at the seat. Berantem and BocahDipukulKabur are not called from here; they come
 * from outside. Being hit and reaching the exit both take him off the mother's targets.
 */
#include "game/npc/BocahNPCScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/EmakScript.hpp"
#include "game/quests/QuestIds.hpp"
#include "game/quests/QuestManager.hpp"

namespace kav {

using namespace kv;

void BocahNPCScript::Awake() {
    coll = GetComponent<Collider>();
    nmAgent = GetComponent<NavMeshAgent>();
    anim = GetComponent<Animator>();
    sfx = GetComponent<AudioSource>();
}

void BocahNPCScript::Start() {
    state = CustomerState::WalkToPC;
    NavMeshAgent* agent = nmAgent.get();
    if (agent) {
        // Set once: the seat's points stay where they are while he walks.
        if (target) agent->SetDestination(target->position());
        agent->avoidancePriority = RT().random().Range(0, 100);
    }
    if (const GameManager* gm = GameManager::Instance(); gm && gm->mobileBalancingManager) {
        // Each speed is replaced by the reduced form of its current value, so running this twice
        // would reduce it twice.
        if (agent) agent->speed = gm->mobileBalancingManager->Reduced(agent->speed);
        kaburMoveSpeed = gm->mobileBalancingManager->Reduced(kaburMoveSpeed);
    }
}

void BocahNPCScript::Update() {
    const Vector3 here = transform().position();
    if (state == CustomerState::Exit) {
        if (!exitTarget || math::HorizontalDistance(here, exitTarget->position()) >= targetMinDist) return;
        // The spawner's count goes down just before he is destroyed, so a kid still on his way out
        // is counted as present.
        if (GameManager* gm = GameManager::Instance(); gm && gm->customerSpawner)
            --gm->customerSpawner->currBocahSDSpawned;
        ForgetByMother();
        Destroy(&gameObject());
        return;
    }
    if (state != CustomerState::WalkToPC) return;
    // A seat taken apart takes its points with it: he has nothing left to walk to.
    if (!target || math::HorizontalDistance(here, target->position()) < targetMinDist) Arrive();
}

void BocahNPCScript::Arrive() {
    ComputerSetScript* seat = pc.get();
    CustomerNPCScript* cust = seat ? seat->customer.get() : nullptr;
    // He leaves if the seat, its customer or the target point disappeared during the walk. The
    // later lines rely on this test when they use cust and target.
    if (!cust || !target) {
        Exit();
        return;
    }
    if (cust->custType == CustomerType::Alien) {
        BocahKabur();  // kids run from aliens
        return;
    }
    // The position is remembered while he still stands on the floor, before he is moved onto the
    // seat. The agent is switched off before the move, as an enabled one would go on steering his
    // transform.
    RememberStandUpPos();
    if (NavMeshAgent* agent = nmAgent.get()) agent->SetEnabled(false);
    transform().SetPositionAndRotation(target->position(), target->rotation());
    state = CustomerState::OnPC;
    if (Animator* a = anim.get()) a->SetBool(kNonton, true);
}

void BocahNPCScript::ResetAnim() {
    if (Animator* a = anim.get()) {
        a->SetBool(kNonton, false);
        a->SetBool(kBerantem, false);
    }
}

void BocahNPCScript::Exit() {
    SpecialNPCParentScript::Exit();
    ResetAnim();
}

void BocahNPCScript::Kabur() {
    SpecialNPCParentScript::Kabur();
    ResetAnim();
}

void BocahNPCScript::BocahKabur() {
    // The seat is told first that he is gone, then he runs. If the seat no longer exists he just
    // runs.
    if (ComputerSetScript* seat = pc.get()) seat->RemoveBocahDitonjok(this);
    Kabur();
}

void BocahNPCScript::Berantem(Transform* bocah) {
    state = CustomerState::Berantem;
    if (bocah) {
        const Vector3 other = bocah->position();
        const Vector3 here = transform().position();
        // The height difference is dropped so that he turns without tilting: from (1, 0, 1)
        // towards (4, 2, 5) the direction is (3, 0, 4). Two kids on the same spot give a zero
        // vector, which has no direction, so he keeps his rotation.
        const Vector3 facing{other.x - here.x, 0, other.z - here.z};
        if (math::SqrLength(facing) > 0) transform().SetRotation(math::LookRotation(facing));
    }
    if (Animator* a = anim.get()) {
        a->SetBool(kBerantem, true);
        a->SetInteger(kStartBerantem, RT().random().Range(0, 3));
    }
}

void BocahNPCScript::BocahDipukulKabur() {
    // Only the first hit takes him off the mother's targets and adds quest progress. Later hits
    // skip this block but still run the rest, sound included.
    if (!udhDipukul) {
        ForgetByMother();
        if (QuestManager* quests = QuestManager::Instance()) quests->AddQuestProgress(QuestIds::QUEST_EMAK_1_ID, 1);
    }
    udhDipukul = true;
    // In a fight the seat is asked to end it and he is not sent running from here. Outside a fight
    // he leaves the seat on his own through BocahKabur.
    if (state == CustomerState::Berantem) {
        if (ComputerSetScript* seat = pc.get()) {
            seat->SelesaiBerantem();
        } else {
            // His seat is gone: the fight still ends for the whole cafe.
            if (GameManager* gm = GameManager::Instance()) gm->SelesaiBerantem();
            Kabur();
        }
    } else {
        BocahKabur();
    }
    PlaySFX();
}

void BocahNPCScript::ForgetByMother() {
    // Reached from both the first hit and the exit, so a kid who was hit is removed a second time
    // when he leaves.
    if (GameManager* gm = GameManager::Instance(); gm && gm->emakScript) gm->emakScript->RemoveTarget(this);
}

void BocahNPCScript::PlaySFX() {
    AudioSource* source = sfx.get();
    if (!source || hitSounds.empty()) return;
    // The empty list is ruled out above, so there is an index to draw; with three sounds it is 0,
    // 1 or 2.
    source->PlayOneShot(hitSounds[static_cast<std::size_t>(RT().random().Range(0, int(hitSounds.size())))]);
}

}  // namespace kav
