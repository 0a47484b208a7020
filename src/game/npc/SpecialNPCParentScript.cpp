/*
 * Holds the shared way out of the cafe: Exit and Kabur differ in speed and animation, and both go
 * through Leave, which brings the agent back onto the mesh before giving it a destination. That
 * needs RememberStandUpPos to be called before the agent is switched off for sitting.
 */
#include "game/npc/SpecialNPCParentScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/navigation/NavMesh.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/ComputerSetScript.hpp"

namespace kav {

using namespace kv;

void SpecialNPCParentScript::SetTarget(Transform* t, ComputerSetScript* p, Transform* exit) {
    target = t;
    pc = p;
    exitTarget = exit;
}

void SpecialNPCParentScript::Exit() { Leave(0); }

void SpecialNPCParentScript::Kabur() {
    if (NavMeshAgent* agent = nmAgent.get()) agent->speed = kaburMoveSpeed;
    Leave(1);
}

void SpecialNPCParentScript::Leave(float speedParameter) {
    if (Collider* c = coll.get()) c->SetEnabled(true);
    EnableAgentSafely();
    state = CustomerState::Exit;
    NavMeshAgent* agent = nmAgent.get();
    if (agent && agent->isOnNavMesh() && exitTarget) agent->SetDestination(exitTarget->position());
    if (Animator* a = anim.get()) a->SetFloat(kSpeed, speedParameter);
}

void SpecialNPCParentScript::EnableAgentSafely() {
    NavMeshAgent* agent = nmAgent.get();
    if (!agent) return;
    // A disabled agent means he is off the mesh, so he returns to the remembered spot before the
    // agent is enabled. The spot serves once.
    if (!agent->enabled() && _hasStandUpPos) transform().SetPosition(_standUpPos);
    _hasStandUpPos = false;
    agent->SetEnabled(true);
    // Still off the mesh: warp to the nearest mesh point within 2 units, if there is one.
    if (!agent->isOnNavMesh())
        if (auto hit = NavMesh::SamplePosition(transform().position(), 2)) agent->Warp(hit->position);
}

void SpecialNPCParentScript::RememberStandUpPos() {
    NavMeshAgent* agent = nmAgent.get();
    if (!agent || !agent->enabled() || !agent->isOnNavMesh()) return;
    _standUpPos = transform().position();
    _hasStandUpPos = true;
}

}  // namespace kav
