/*
 * Runs a salaried worker as a small state machine. Once hired he stands idle at his post while a
 * pay timer runs down in Update; when it is used up he turns unpaid and a bubble appears, until a
 * payment sets him idle again. SetState holds what each state does to the agent and the animator,
 * so state changes go through it.
 */
#include "game/npc/NPCListrikScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/StaffMotion.hpp"

namespace kav {

using namespace kv;

namespace {
constexpr const char* kFixing = "fixing";
}

void NPCListrikScript::Awake() {
    nmAgent = GetComponent<NavMeshAgent>();
    anim = GetComponent<Animator>();
    // Comes after the lookups because SetState works on the agent and animator found there.
    SetState(SatpamState::NotHired);
    if (GameObject* bubble = canvasReactionGaji.get()) bubble->SetActive(false);
}

void NPCListrikScript::SetState(SatpamState value) {
    _state = value;
    NavMeshAgent* agent = nmAgent.get();
    Animator* a = anim.get();
    switch (value) {
        case SatpamState::NotHired:
        case SatpamState::Unpaid:
            staff::SetAgent(agent, false);
            staff::SetSpeedParam(a, 0);
            if (a) a->SetBool(kFixing, false);
            break;
        case SatpamState::Idle:
            staff::SetAgent(agent, false);
            staff::SetSpeedParam(a, 0);
            if (a) a->SetBool(kFixing, true);
            // At his post the lights come back: he mends a cut that is on.
            if (GameManager* gm = GameManager::Instance(); gm && gm->IsMatiLampu()) gm->SetIsMatiLampu(false);
            break;
        case SatpamState::WalkBack:
            staff::SetAgent(agent, true);
            if (Transform* post = idlePos.get(); post && agent && agent->isOnNavMesh())
                agent->SetDestination(post->position());
            staff::SetSpeedParam(a, 0.5f);
            if (a) a->SetBool(kFixing, false);
            break;
        default:  // he never chases: the values are only kept
            break;
    }
}

void NPCListrikScript::Update() {
    if (_state == SatpamState::NotHired) return;
    if (_state == SatpamState::WalkBack) {
        if (Transform* post = idlePos.get()) {
            staff::Steer(nmAgent.get(), post->position(), nmAgent ? nmAgent->speed : 0);
            if (math::HorizontalDistance(transform().position(), post->position()) < staff::ARRIVE_DIST) {
                // Idle is entered first so that its SetAgent(false) runs before the glide starts
                // to move the transform.
                SetState(SatpamState::Idle);
                staff::GlideOnto(transform(), *post, tweenToIdlePosDur);
            }
        }
    }
    // The timer is not clamped: with 0.01 left, a frame of 0.02 leaves -0.01, and the next update
    // finds him out of pay. Only Idle turns to Unpaid, so when pay ends on the walk back he still
    // reaches his post first.
    if (timerPay > 0) {
        timerPay -= RT().time().deltaTime;
    } else if (_state == SatpamState::Idle) {
        SetState(SatpamState::Unpaid);
        if (GameObject* bubble = canvasReactionGaji.get()) bubble->SetActive(true);
    }
}

// Hiring brings no pay of its own: if timerPay is still 0, the next Update turns him unpaid.
void NPCListrikScript::SetHiredAtStart() {
    if (Transform* post = idlePos.get()) staff::PlaceAt(transform(), *post);
    SetState(SatpamState::Idle);
}

// Payments add up: 10 seconds left plus 60 gives 70. Before he is hired the time is stored without
// running down, and paying does not hire him.
void NPCListrikScript::PayListrik(float addDurSec) {
    timerPay += addDurSec;
    if (_state == SatpamState::Unpaid) SetState(SatpamState::Idle);
    if (GameObject* bubble = canvasReactionGaji.get()) bubble->SetActive(false);
}

void NPCListrikScript::SetToolbox(bool active) {
    if (GameObject* box = toolboxModel.get()) box->SetActive(active);
}

}  // namespace kav
