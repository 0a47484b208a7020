/*
 * Takes a customer from the street to his seat and out again, with the state field deciding what
 * runs. Update watches for arrival and for getting stuck, while Repath, started once in Start,
 * keeps steering the agent; both leave a seated customer alone. Sitting down starts the billing
 * through the seat, and after that he waits for calls from outside: Exit to leave, or the
 * four-argument Kabur to run off with a bill that DitonjokPasKabur can still collect. ReachedExit
 * gives back his place in the spawner's counts and destroys him.
 */
#include "game/npc/CustomerNPCScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/ControllerHandPosition.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/CustomerReactionCanvasScript.hpp"
#include "game/npc/NPCManager.hpp"
#include "game/npc/SatpamScript.hpp"
#include "game/quests/QuestManager.hpp"

#include <array>
#include <string>

namespace kav {

using namespace kv;

namespace {

CustomerNPCSpawner* Spawner() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->customerSpawner.get() : nullptr;
}

// Used both when a runaway has been punched and when a customer leaves the scene, so that the
// guard does not go on chasing someone who has paid or is gone.
void ForgetAtGuard(CustomerNPCScript* runaway) {
    GameManager* gm = GameManager::Instance();
    if (SatpamScript* guard = gm ? gm->SatpamScript.get() : nullptr) guard->RemoveTargetCustKabur(runaway);
}

// Three ids stand for three quests of the same kind, and one customer moves each of them on by 1.
void AddProgress(const std::array<const char*, 3>& ids) {
    if (QuestManager* quests = QuestManager::Instance())
        for (const char* id : ids) quests->AddQuestProgress(id, 1);
}

}  // namespace

void CustomerNPCScript::Awake() {
    coll = GetComponent<Collider>();
    nmAgent = GetComponent<NavMeshAgent>();
    anim = GetComponent<Animator>();
    sfx = GetComponent<AudioSource>();
}

void CustomerNPCScript::Start() {
    state = CustomerState::WalkToPC;
    // Agents of equal priority tend to block each other when they meet; a random one lets some
    // give way.
    if (NavMeshAgent* agent = nmAgent.get()) agent->avoidancePriority = RT().random().Range(0, 100);
    StartRoutine(Repath());
    if (CustomerReactionCanvasScript* bubble = reactionCanvas.get()) bubble->gameObject().SetActive(false);
    if (GameObject* fx = particleEffectMarah.get()) {
        std::vector<ParticleSystem*> systems;
        // The flag includes inactive children, so steam that is switched off in the template is
        // found too. The list is kept because SetAngry walks through it on each change of mood.
        fx->GetComponentsInChildren(systems, true);
        marahParticles.assign(systems.begin(), systems.end());
        SetAngry(false);
    }
    if (GameManager* gm = GameManager::Instance(); gm && gm->mobileBalancingManager)
        kaburMoveSpeed = gm->mobileBalancingManager->Reduced(kaburMoveSpeed);
}

void CustomerNPCScript::Update() {
    const Vector3 here = transform().position();
    NavMeshAgent* agent = nmAgent.get();
    if (state == CustomerState::Exit) {
        const bool arrived = exitTarget && math::HorizontalDistance(here, exitTarget->position()) < targetMinDist;
        // A runner who can't get through counts as gone. Otherwise he would stay in the cafe and
        // keep his place in the spawner's limits.
        if (arrived || (agent && _exitStuckCheck.Tick(*agent))) ReachedExit();
        return;
    }
    if (state != CustomerState::WalkToPC || !target) return;
    // Counts the whole walk, however often the path is planned anew. It catches a customer who
    // keeps moving without arriving, which the stuck check alone could miss.
    _walkToPCTimer += RT().time().deltaTime;
    if (math::HorizontalDistance(here, target->position()) < targetMinDist) {
        SitDown();
        return;
    }
    const bool stuck = agent && _walkStuckCheck.Tick(*agent);
    if (!stuck && _walkToPCTimer <= MAX_WALK_TO_PC_DURATION) return;
    // The seat is told, rather than the customer just sent off, so that it can deal with its
    // missing customer; he leaves by himself only when he has no seat.
    if (ComputerSetScript* seat = pc.get())
        seat->CustomerGaveUp(this);
    else
        Exit();
}

// Called from Update only, after it has checked that target is set. The steps are ordered: the
// stand-up position is taken while he is still where he walked to, and the agent is off before he
// is put on the chair, since a live agent would hold him to the walkable mesh.
void CustomerNPCScript::SitDown() {
    if (Collider* c = coll.get()) c->SetEnabled(false);
    RememberStandUpPos();
    if (NavMeshAgent* agent = nmAgent.get()) agent->SetEnabled(false);
    transform().SetPositionAndRotation(target->position() + sitPositionOffset, target->rotation());
    // From here Update returns early and Repath finds no destination, so nothing moves him until
    // the state changes.
    state = CustomerState::OnPC;
    if (Animator* a = anim.get()) a->SetBool(kSit, true);
    if (AudioSource* source = sfx.get(); source && !sitSounds.empty()) {
        source->clip = sitSounds[static_cast<std::size_t>(RT().random().Range(0, int(sitSounds.size())))];
        source->Play();
    }
    ComputerSetScript* seat = pc.get();
    // The length of play depends on the kind of customer and on whether the seat is a console.
    // Without a seat or a BillingManager he sits but asks for nothing.
    BillingManager* billing = BillingManager::Instance();
    if (seat && billing) seat->CallBilling(billing->GetRandomBillingDuration(custType, seat->isConsoleSet));
}

// Re-plans the way to wherever he is going for his whole life, so that he walks round what moved.
Routine CustomerNPCScript::Repath() {
    for (;;) {
        Transform* destination = nullptr;
        if (state == CustomerState::Exit)
            destination = exitTarget.get();
        else if (state == CustomerState::WalkToPC)
            destination = target.get();
        NavMeshAgent* agent = nmAgent.get();
        // Planning on an agent that is disabled or off the mesh is an error in the engine's terms,
        // so such a round is skipped and tried again after the delay.
        if (destination && agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) {
            const Vector3 to = destination->position();
            if (agent->CalculatePath(to, path)) {
                agent->SetPath(path);
            } else {
                // When no path came back at once, he waits out the frame and looks at the path's
                // status again, falling back to SetDestination. The agent is fetched anew after
                // the wait, because he may have sat down or lost it meanwhile; the destination was
                // copied beforehand for the same reason.
                co_await WaitForEndOfFrame();
                if (NavMeshAgent* a = nmAgent.get(); a && a->isActiveAndEnabled()) {
                    if (path.status() == NavMeshPathStatus::Complete)
                        a->SetPath(path);
                    else
                        a->SetDestination(to);
                }
            }
        }
        float delay = 0.5f;
        if (GameManager* gm = GameManager::Instance(); gm && gm->npcManager)
            delay = gm->npcManager->staticTargetNavAgentSetDestDelay;
        co_await WaitForSeconds(delay);
    }
}

// Keeps the flag, the animation and the steam in step, so change the mood through here and not
// through isAngry. The animator is asked first because not each model has the parameter.
void CustomerNPCScript::SetAngry(bool angry) {
    isAngry = angry;
    if (Animator* a = anim.get(); a && a->HasParameter(kAngry)) a->SetBool(kAngry, angry);
    if (!particleEffectMarah) return;
    for (const Ref<ParticleSystem>& r : marahParticles) {
        ParticleSystem* ps = r.get();
        if (!ps) continue;
        if (!angry) {
            ps->Stop();
            continue;
        }
        ps->gameObject().SetActive(true);
        // A second rage on an object still active would otherwise stay without steam.
        if (!ps->isPlaying()) ps->Play();
    }
}

void CustomerNPCScript::Exit() {
    SpecialNPCParentScript::Exit();
    if (Animator* a = anim.get()) a->SetBool(kSit, false);
    if (CustomerReactionCanvasScript* bubble = reactionCanvas.get())
        if (bubble->gameObject().activeSelf()) HideBubbleLater(&bubble->gameObject());
}

void CustomerNPCScript::Kabur() {
    SpecialNPCParentScript::Kabur();
    if (Animator* a = anim.get()) a->SetBool(kSit, false);
    if (CustomerReactionCanvasScript* bubble = reactionCanvas.get())
        if (bubble->gameObject().activeSelf()) HideBubbleLater(&gameObject());
}

// The key is the handle by which Tweens can cancel the call: DitonjokPasKabur cancels by the
// bubble's object, OnDestroy by the customer's own. The callback holds a Ref and looks it up when
// it fires, so a bubble destroyed in the meantime is skipped.
void CustomerNPCScript::HideBubbleLater(GameObject* key) {
    CustomerReactionCanvasScript* bubble = reactionCanvas.get();
    if (!bubble) return;
    Ref<GameObject> shown(&bubble->gameObject());
    RT().Service<Tweens>().DelayedCall(key, bubble->activeDuration, [shown] {
        if (GameObject* g = shown.get()) g->SetActive(false);
    });
}

// The plain Kabur starts the run; this one adds the bill, which must be stored now because the
// payment on a punch is worked out from these fields. The layer and tag mark him as a runaway for
// code that looks customers up by them.
void CustomerNPCScript::Kabur(float billing, float bonusValue, bool consoleSet, float wp) {
    Kabur();
    billingDur = billing;
    bonus = bonusValue;
    isConsoleSet = consoleSet;
    totalWP = wp;
    gameObject().SetLayer(RT().layers().NameToLayer("InteractableNPC"));
    gameObject().SetTag("CustomerKabur");
}

void CustomerNPCScript::AddPaidQuestProgress() const {
    // The first match wins, so a customer counts for one kind only. A rich customer who did not
    // come for a gold set matches none of the branches unless another flag fits him.
    if (isSultan && isGold)
        AddProgress({"CustSultanGold1", "CustSultanGold2", "CustSultanGold3"});
    else if (isBocahSMP && custType == CustomerType::Normal)
        AddProgress({"CustBocahSMP1", "CustBocahSMP2", "CustBocahSMP3"});
    else if (custType == CustomerType::Alien)
        AddProgress({"CustAlien1", "CustAlien2", "CustAlien3"});
}

void CustomerNPCScript::DitonjokPasKabur() {
    // The flag is set before anything is paid, so a second punch returns here without a second
    // payment or more quest progress.
    if (isPunched) return;
    isPunched = true;
    AddPaidQuestProgress();
    float paid = 0;
    if (BillingManager* billing = BillingManager::Instance())
        paid = billing->PayBilling(billingDur, bonus, isAngry, false, custType, isConsoleSet, totalWP);
    SetReactionBayar(paid, totalWP);
    if (CustomerReactionCanvasScript* bubble = reactionCanvas.get()) {
        // A hide call still pending under this key would cut the payment bubble short; cancelling
        // it gives the new text its full activeDuration.
        RT().Service<Tweens>().Kill(&bubble->gameObject());
        HideBubbleLater(&bubble->gameObject());
    }
    ForgetAtGuard(this);
}

void CustomerNPCScript::SetReactionBayar(float jumlah, float jumlahWP) {
    CustomerReactionCanvasScript* bubble = reactionCanvas.get();
    if (!bubble) return;
    bubble->gameObject().SetActive(true);
    bubble->SetBayar(jumlah, custType, jumlahWP);
}

void CustomerNPCScript::SetExitTarget(Transform* exit, float runSpeed) {
    exitTarget = exit;
    kaburMoveSpeed = runSpeed;
}

// The customer takes over the object: DeactivateControllerOnHand destroys it, so pass an instance
// and not something shared. Without handPos it sits at the hand bone with no offset or turn.
void CustomerNPCScript::ActivateControllerOnHand(GameObject* obj, const ControllerHandPosition* handPos) {
    Transform* hand = controllerOnHandParent.get();
    if (!hand || !obj) return;
    obj->transform().SetParent(hand, false);
    obj->transform().SetLocalPosition(handPos ? handPos->positionInCustHand : kv::Vector3{0, 0, 0});
    obj->transform().SetLocalRotation(math::Euler(handPos ? handPos->rotationInCustHand : kv::Vector3{0, 0, 0}));
    controllerOnHand = obj;
    if (Animator* a = anim.get(); a && a->HasParameter(kController)) a->SetBool(kController, true);
}

void CustomerNPCScript::DeactivateControllerOnHand() {
    if (GameObject* held = controllerOnHand.get()) Destroy(held);
    controllerOnHand = nullptr;
    if (Animator* a = anim.get(); a && a->HasParameter(kController)) a->SetBool(kController, false);
}

void CustomerNPCScript::ReachedExit() {
    // Mirrors the counting in PickOrdinaryPCCustomer. Gold customers and those for console seats
    // never raised a count, so they must not lower one: with 3 schoolchildren counted, a console
    // kid leaving keeps it at 3, an ordinary one makes it 2.
    if (CustomerNPCSpawner* spawner = Spawner()) {
        if (isSultan && !isGold)
            --spawner->currSultanSpawned;
        else if (isBocahSMP && !isIgnoreBocahSMPLimit)
            --spawner->currBocahSMPSpawned;
    }
    ForgetAtGuard(this);
    Destroy(&gameObject());
}

// Cancels the delayed call that the plain Kabur keyed to this object, so it does not outlive him.
void CustomerNPCScript::OnDestroy() { RT().Service<Tweens>().Kill(&gameObject()); }

}  // namespace kav
