/*
 * Brings a ghost to its seat, keeps it there for a time and removes it. Start sends it to
 * hantuTarget, so SetTarget has to come before it; Update watches for arrival and then counts the
 * seated time. It ends through Vanish when time or night is over, or through OnDeath when its
 * health runs out, and both call Disappear to release it from the shaman's targets.
 */
#include "game/npc/HantuNPCScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/NPCManager.hpp"
#include "game/npc/ShamanScript.hpp"
#include "game/quests/QuestIds.hpp"
#include "game/quests/QuestManager.hpp"

namespace kav {

using namespace kv;

namespace {

bool IsNight() {
    // Without a clock it counts as day, so a living ghost vanishes at its next update.
    const DayNightManager* clock = DayNightManager::OfScene();
    return clock && clock->IsNight();
}

}  // namespace

void HantuNPCScript::SetTarget(Transform* target) { hantuTarget = target; }

void HantuNPCScript::Awake() {
    state = CustomerState::WalkToPC;
    if (NavMeshAgent* agent = nmAgent.get()) agent->avoidancePriority = RT().random().Range(0, 100);
    if (HealthController* health = hc.get()) health->OnDead.Add(this, &HantuNPCScript::OnDeath);
}

void HantuNPCScript::Start() {
    if (NavMeshAgent* agent = nmAgent.get(); agent && hantuTarget) agent->SetDestination(hantuTarget->position());
}

void HantuNPCScript::Update() {
    // A dead ghost has already been through Disappear; an update after that could play the effect
    // a second time.
    if (hc && hc->isDead) return;
    if (state == CustomerState::WalkToPC) {
        if (!IsNight()) {
            Vanish();
            return;
        }
        // Without a target it never sits and stays in this state until daybreak or death.
        if (hantuTarget && math::HorizontalDistance(transform().position(), hantuTarget->position()) <= targetMinDist)
            SitDown();
        return;
    }
    if (state != CustomerState::OnPC) return;
    timer += RT().time().deltaTime;
    const GameManager* gm = GameManager::Instance();
    // Without a manager the limit is 0, so a seated ghost vanishes at its first update in the
    // seat.
    const float idle = gm && gm->npcManager ? gm->npcManager->hantuIdleDur : 0;
    if (timer >= idle || !IsNight()) Vanish();
}

// Ends the tweens tied to the object, so none outlives it and writes to a transform that is gone.
void HantuNPCScript::OnDestroy() { RT().Service<Tweens>().Kill(&gameObject()); }

// Needs hantuTarget, which Update has checked. The agent goes off first, or it would compete with
// the glide for the position.
void HantuNPCScript::SitDown() {
    if (NavMeshAgent* agent = nmAgent.get()) agent->SetEnabled(false);
    state = CustomerState::OnPC;
    if (Animator* a = anim.get()) a->SetBool(kSit, true);
    Transform& t = transform();
    tween::Move(t, hantuTarget->position(), tweenToPosDur).SetEase(Ease::InOutSine);
    tween::Rotate(t, hantuTarget->eulerAngles(), tweenToPosDur).SetEase(Ease::InOutSine);
    if (GameManager* gm = GameManager::Instance()) gm->AdaHantu();
}

void HantuNPCScript::Disappear() {
    if (disappearEffect) {
        const Vector3 at = transform().position();
        // The effect appears at height 1 whatever the ghost's own height: from (4, 0.2, 7) it is
        // placed at (4, 1, 7).
        Instantiate(disappearEffect, {at.x, 1, at.z}, math::Identity());
    }
    if (GameManager* gm = GameManager::Instance(); gm && gm->ShamanScript) gm->ShamanScript->RemoveTarget(this);
}

void HantuNPCScript::Vanish() {
    Disappear();
    Destroy(&gameObject());
}

void HantuNPCScript::OnDeath() {
    if (NavMeshAgent* agent = nmAgent.get()) agent->SetEnabled(false);
    if (Animator* a = anim.get()) a->SetEnabled(false);
    Disappear();
    // Counted only here, so a ghost that vanishes by itself brings no quest progress.
    if (QuestManager* quests = QuestManager::Instance()) quests->AddQuestProgress(QuestIds::QUEST_SHAMAN_1_ID, 1);
    Destroy(&gameObject());
}

}  // namespace kav
