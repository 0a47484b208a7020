/*
 * Walks a teacher to a child and, after the catch, sends both towards the exit. SetTarget supplies
 * the child, seat and exit, Update aims at the child anew each frame because the child moves, and
 * CatchChild decides who runs ahead. A child who is not an alien leaves the state at WalkToPC, so
 * isChasing is what keeps the catch from repeating.
 */
#include "game/npc/GuruNPCScript.hpp"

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

namespace kav {

using namespace kv;

void GuruNPCScript::SetTarget(CustomerNPCScript* child, ComputerSetScript* seat, Transform* exit) {
    SpecialNPCParentScript::SetTarget(child ? &child->transform() : nullptr, seat, exit);
    customerTarget = child;
}

void GuruNPCScript::Awake() {
    _audio = GetComponent<AudioSource>();
    coll = GetComponent<Collider>();
    nmAgent = GetComponent<NavMeshAgent>();
    anim = GetComponent<Animator>();
}

void GuruNPCScript::Start() {
    state = CustomerState::WalkToPC;
    // Random priorities let agents that meet give way to one another instead of all ranking the
    // same.
    if (NavMeshAgent* agent = nmAgent.get()) agent->avoidancePriority = RT().random().Range(0, 100);
    // He walks at his own pace; only his run is slowed.
    if (const GameManager* gm = GameManager::Instance(); gm && gm->mobileBalancingManager)
        kaburMoveSpeed = gm->mobileBalancingManager->Reduced(kaburMoveSpeed);
}

void GuruNPCScript::Update() {
    NavMeshAgent* agent = nmAgent.get();
    // A destination is set only while the agent is enabled and on the mesh; the distance checks
    // below work from the transform and go on regardless.
    const bool onMesh = agent && agent->isActiveAndEnabled() && agent->isOnNavMesh();
    const Vector3 here = transform().position();
    if (state == CustomerState::Exit) {
        if (!exitTarget) return;
        if (onMesh) agent->SetDestination(exitTarget->position());
        if (math::HorizontalDistance(here, exitTarget->position()) < targetMinDist) Destroy(&gameObject());
        return;
    }
    if (state != CustomerState::WalkToPC) return;
    CustomerNPCScript* child = customerTarget.get();
    if (!child) {
        // The child has left through the exit: a chaser has nobody left to chase.
        if (isChasing)
            Destroy(&gameObject());
        else
            Exit();
        return;
    }
    if (onMesh) agent->SetDestination(child->transform().position());
    if (!isChasing && math::HorizontalDistance(here, child->transform().position()) < targetMinDist) CatchChild(*child);
}

void GuruNPCScript::CatchChild(CustomerNPCScript& child) {
    if (AudioSource* voice = _audio.get()) voice->Play();
    isChasing = true;
    if (child.custType == CustomerType::Alien) {
        // He runs out himself and the alien child follows him, just slower.
        Kabur();
        child.exitTarget = exitTarget;
        // Start may already have reduced kaburMoveSpeed, and the child's pace follows from that
        // value: 3 for him gives 2.9 for the child. Exit and speed are set before the child is
        // sent off at the end of this method.
        child.kaburMoveSpeed = kaburMoveSpeed - 0.1f;
    } else {
        // Here Update keeps steering him after the child, now at running speed, until the child is
        // gone.
        if (NavMeshAgent* agent = nmAgent.get()) agent->speed = kaburMoveSpeed;
        if (Animator* a = anim.get()) a->SetFloat(kSpeed, 1);
    }
    ComputerSetScript* seat = pc.get();
    // The seat gets the first chance to send the child off; without a seat, or when it returns
    // false, the child is told directly.
    if (!seat || !seat->BocahSMPKabur(&child.gameObject())) child.Kabur();
}

}  // namespace kav
