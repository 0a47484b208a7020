/*
 * Walks the bomber to his target, burns the fuse and blows him up, unless his health runs out
 * first. Start sends the agent off and hooks OnDeath to the HealthController's OnDead; Update then
 * works in two phases told apart by isExploding, the approach and the countdown. Explode ends by
 * taking his health, so that a blast and a kill share the same wind-up in OnDeath, where
 * diedOfExploding tells them apart.
 */
#include "game/npc/BomberNPCScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/menus/MainMenuBomberSpawner.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/SatpamScript.hpp"
#include "game/quests/QuestIds.hpp"
#include "game/quests/QuestManager.hpp"

namespace kav {

using namespace kv;

void BomberNPCScript::SetTarget(Transform* target) { bomberTarget = target; }

bool BomberNPCScript::IsDead() const { return hc && hc->isDead; }

void BomberNPCScript::Start() {
    state = CustomerState::WalkToPC;
    NavMeshAgent* agent = nmAgent.get();
    if (agent) {
        agent->avoidancePriority = RT().random().Range(0, 100);
        if (bomberTarget) agent->SetDestination(bomberTarget->position());
    }
    if (HealthController* health = hc.get()) {
        health->OnDead.Add(this, &BomberNPCScript::OnDeath);
        health->deadRagdollForce = deadRagdollForce;
    }
    isExploding = false;
    if (const GameManager* gm = GameManager::Instance(); gm && gm->mobileBalancingManager && agent)
        agent->speed = gm->mobileBalancingManager->Reduced(agent->speed);
}

void BomberNPCScript::Update() {
    if (IsDead() || state != CustomerState::WalkToPC) return;
    if (!isExploding) {
        // Without a target he neither walks nor lights the fuse. The distance ignores height, so a
        // target point above or below the floor still counts as reached.
        if (!bomberTarget || math::HorizontalDistance(transform().position(), bomberTarget->position()) > distToExplode)
            return;
        if (NavMeshAgent* agent = nmAgent.get()) agent->SetEnabled(false);
        isExploding = true;
        if (Animator* a = anim.get()) a->SetBool(kFuse, true);
        if (AudioSource* fuse = audio.get()) fuse->Play();
        // The lighting frame adds nothing to the timer. With timeToExplode 3 and frames of 0.5 s,
        // the blast comes on the sixth Update after this one.
        return;
    }
    timer += RT().time().deltaTime;
    if (timer >= timeToExplode) Explode();
}

// The physics does the damage: what it throws off a seat makes the seat incomplete.
void BomberNPCScript::Explode() {
    OnExplode.Invoke();
    const Vector3 centre = transform().position();
    for (Collider* c : Physics::OverlapSphere(centre, explosionRadius))
        if (Rigidbody* body = c->attachedRigidbody())
            body->AddExplosionForce(explosionForce, centre, explosionRadius, explosionUpwardsForce, ForceMode::Impulse);
    if (explosionEffect) Instantiate(explosionEffect, centre, math::Identity());
    // Must be set before the health drops: OnDeath reads it, and a blast would otherwise count as
    // a kill for the guard's quest.
    diedOfExploding = true;
    if (HealthController* health = hc.get()) health->ReduceHealth(100);
}

void BomberNPCScript::OnDeath() {
    if (NavMeshAgent* agent = nmAgent.get()) agent->SetEnabled(false);
    if (Animator* a = anim.get()) a->SetEnabled(false);
    if (AudioSource* fuse = audio.get()) fuse->Stop();
    if (GameObject* fire = fireEffect.get()) {
        std::vector<ParticleSystem*> systems;
        fire->GetComponentsInChildren(systems, true);
        for (ParticleSystem* ps : systems) ps->Stop();
    }
    GameManager* gm = GameManager::Instance();
    // Without a GameManager the bomber belongs to the main menu's scene, whose own guard has to
    // drop him as a target; quest progress is not touched there.
    if (!gm) {
        if (MainMenuBomberSpawner* menu = MainMenuBomberSpawner::Instance(); menu && menu->satpam)
            menu->satpam->RemoveTargetBomber(this);
        return;
    }
    if (SatpamScript* guard = gm->SatpamScript.get()) guard->RemoveTargetBomber(this);
    if (!diedOfExploding)
        if (QuestManager* quests = QuestManager::Instance()) quests->AddQuestProgress(QuestIds::QUEST_SATPAM_1_ID, 1);
}

}  // namespace kav
