/*
 * Moves a story NPC between spots and runs what should follow its arrival. MoveToTarget stores the
 * spot, the trigger flag and the callback and switches to walking; Update then steers the agent
 * each frame until the spot is near or the agent is stuck, and Arrive settles the NPC and uses up
 * the callback. PlaceAt skips the walk and cancels what an earlier one left pending.
 */
#include "game/story/NPCMayorScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/OnTriggerEnterNPCQuest.hpp"

namespace kav {

using namespace kv;

namespace {

float FlatDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

Vector3 Wrapped(Vector3 degrees) {
    // Brings each angle into 0 to 360, so -90 becomes 270.
    for (int i = 0; i < 3; ++i) degrees[i] = math::Repeat(degrees[i], 360.0f);
    return degrees;
}

}  // namespace

void NPCMayorScript::Awake() {
    if (!nmAgent) nmAgent = GetComponent<NavMeshAgent>();
    if (!anim) anim = GetComponent<Animator>();
    toDoAfterArrive = {};
}

void NPCMayorScript::SetState(SatpamState state) {
    _state = state;
    if (state == SatpamState::WalkBack) {
        if (NavMeshAgent* agent = nmAgent.get()) agent->SetEnabled(true);
        if (Animator* a = anim.get()) a->SetFloat("speed", 0.5f);
    } else if (state == SatpamState::Idle) {
        if (NavMeshAgent* agent = nmAgent.get()) agent->SetEnabled(false);
        if (Animator* a = anim.get()) a->SetFloat("speed", 0);
    }
}

void NPCMayorScript::SetQuestShown(bool isShown) {
    NPCQuestScript* giver = questScript.get();
    if (!giver) return;
    if (GameObject* trigger = giver->interactionTrigger.get()) {
        trigger->SetActive(isShown);
        if (!isShown) {
            GameManager* gm = GameManager::Instance();
            PlayerInteractScript* player = gm ? gm->playerInteractScript.get() : nullptr;
            auto* talk = trigger->GetComponent<OnTriggerEnterNPCQuest>();
            // Only this NPC's own trigger is cleared; an interaction the player holds with
            // something else stays.
            if (player && talk && player->CurrentTriggerEvent() == static_cast<ITriggerEvent*>(talk))
                player->ClearTriggerEvent();
        }
    }
    giver->SetQuestCanvas(isShown);
}

void NPCMayorScript::MoveToTarget(Transform* target, const LanguageTexts& text, float textDur, bool reactivate,
                                  std::function<void()> onArrive) {
    if (!target) {
        // A spot missing from the chapter's data: walking nowhere would never arrive.
        Log::Warning("Story NPC " + gameObject().name() + " sent to no spot");
        return;
    }
    idlePos = target;
    // Ends the settle tweens of the last arrival, which would otherwise pull at the transform
    // while the agent walks.
    tween::Kill(&gameObject());
    _stuckCheck.Reset();
    SetState(SatpamState::WalkBack);
    SetQuestShown(false);
    toDoAfterArrive = std::move(onArrive);
    reactivateInteractionTrigger = reactivate;
    if (text.empty()) return;
    if (GameObject* bubble = dialogueCanvas.get()) {
        bubble->SetActive(true);
        SetDialogueText(text);
        // Keyed on the bubble: a later walk leaves this timer running.
        tween::DelayedCall(bubble, textDur, [b = Ref<GameObject>(bubble)] {
            if (b) b->SetActive(false);
        });
    }
}

void NPCMayorScript::PlaceAt(Transform* target) {
    tween::Kill(&gameObject());
    toDoAfterArrive = {};
    reactivateInteractionTrigger = false;
    // Going idle before the null test means that a missing target still ends the walk, with the
    // NPC left where it stands. It also switches the agent off before the transform is written.
    SetState(SatpamState::Idle);
    if (!target) return;
    idlePos = target;
    transform().SetPositionAndRotation(target->position(), target->rotation());
}

void NPCMayorScript::SetDialogueText(const LanguageTexts& dialogues) {
    if (dialogues.empty()) return;
    if (LanguageText* t = dialogueText.get()) {
        t->stringText = dialogues;
        t->UpdateCurrentLanguage();
    }
}

void NPCMayorScript::ShowBubble(bool isShown) {
    if (GameObject* bubble = dialogueCanvas.get()) bubble->SetActive(isShown);
}

void NPCMayorScript::Update() {
    if (_state != SatpamState::WalkBack) return;
    Transform* spot = idlePos.get();
    if (!spot) return;
    NavMeshAgent* agent = nmAgent.get();
    if (agent && agent->isOnNavMesh()) agent->SetDestination(spot->position());
    // Height is ignored: with the default radius of 0.5, an offset of 0.3 in x and 0.3 in z is
    // about 0.42 and counts as arrived, whatever y is.
    if (FlatDistance(transform().position(), spot->position()) < targetMinDist) {
        Arrive();
        return;
    }
    // A stuck agent is put onto the spot, so the arrival callback still runs and the chapter can
    // go on.
    if (agent && _stuckCheck.Tick(*agent)) {
        transform().SetPosition(spot->position());
        Arrive();
    }
}

void NPCMayorScript::Arrive() {
    // Idle comes first: it stops Update from arriving again next frame and keeps the agent off
    // while the tweens move the transform.
    SetState(SatpamState::Idle);
    if (Transform* spot = idlePos.get()) {
        tween::Move(transform(), spot->position(), tweenToIdlePosDur).SetEase(Ease::InOutSine);
        tween::Rotate(transform(), Wrapped(spot->eulerAngles()), tweenToIdlePosDur).SetEase(Ease::InOutSine);
    }
    // Done before the callback, so the callback can still change which triggers show.
    if (reactivateInteractionTrigger) SetQuestShown(true);
    // The callback is moved out and the member emptied before the call, because the callback may
    // start a new walk and store its own; clearing afterwards would wipe that one.
    if (auto done = std::move(toDoAfterArrive)) {
        toDoAfterArrive = {};
        done();
    }
}

}  // namespace kav
