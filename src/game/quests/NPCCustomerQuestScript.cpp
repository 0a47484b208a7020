/*
 * Sends a finished giver walking to finishedPos and hides him there, and switches the gold
 * investor's generators from a list of flags.
 */
#include "game/quests/NPCCustomerQuestScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "game/npc/StaffMotion.hpp"

namespace kav {

using namespace kv;

namespace {
constexpr float kGoneDist = 1.5f;
}

void NPCCustomerQuestScript::Awake() {
    nmAgent = GetComponent<NavMeshAgent>();
    anim = GetComponent<Animator>();
}

// For a chain already finished when the scene starts: he is hidden with no walk.
void NPCCustomerQuestScript::SetFinishedAtStart() { gameObject().SetActive(false); }

// Only prepares the walk; Update steers from the next frame on, and without a finishedPos he stays
// where he is.
void NPCCustomerQuestScript::SetFinishedQuest() {
    if (NavMeshAgent* agent = nmAgent.get()) agent->SetEnabled(true);
    if (Animator* a = anim.get()) a->SetFloat("speed", 0.5f);
    isQuestFinished = true;
}

void NPCCustomerQuestScript::Update() {
    Transform* to = finishedPos.get();
    if (!isQuestFinished || !to) return;
    if (NavMeshAgent* agent = nmAgent.get()) staff::Steer(agent, to->position(), agent->speed);
    if (math::HorizontalDistance(transform().position(), to->position()) < kGoneDist) gameObject().SetActive(false);
}

void NPCGoldInvestScript::SetActiveGoldGenerators(const std::vector<bool>& isActive) {
    // Stops at the shorter list; an empty slot is skipped without shifting the later ones.
    for (std::size_t i = 0; i < isActive.size() && i < goldGeneratorGameObjects.size(); ++i)
        if (GameObject* generator = goldGeneratorGameObjects[i].get()) generator->SetActive(isActive[i]);
}

}  // namespace kav
