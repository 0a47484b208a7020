/*
 * Feeds the animator a pace worked out from the agent's real speed, so that steps match the ground
 * covered; without an active agent the last pace stays.
 */
#include "content/characters/Gait.hpp"

#include "content/characters/PersonAnimation.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/GameObject.hpp"

namespace kav::content {

void Gait::Update() {
    auto* anim = GetComponent<kv::Animator>();
    auto* agent = GetComponent<kv::NavMeshAgent>();
    if (!anim || !agent || !agent->isActiveAndEnabled()) return;
    const kv::Vector3 v = agent->velocity();
    // Ground speed only: rising or sinking does not quicken the steps.
    const float speed = std::sqrt(v.x * v.x + v.z * v.z);
    const float run = kv::math::InverseLerp(walkAt, runAt, anim->GetFloat(speedParameter));
    anim->SetFloat(person::kPace, person::GaitPace(speed, run));
}

}  // namespace kav::content
