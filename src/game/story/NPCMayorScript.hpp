#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/core/Language.hpp"
#include "game/npc/NavAgentStuckCheck.hpp"
#include "game/npc/StaffStates.hpp"

#include <functional>

namespace kv {
class Animator;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

class LanguageText;
class NPCQuestScript;

// A story NPC: the chapters send it walking to a spot with an optional timed bubble; on arrival it
// settles onto the spot, may bring its quest trigger and canvas back, and runs a one-shot callback.
// It need not give quests: without a quest script the trigger steps do nothing.
class NPCMayorScript final : public kv::Component {
public:
    kv::Ref<kv::NavMeshAgent> nmAgent;  // from the own object when not set
    kv::Ref<kv::Animator> anim;         // likewise
    kv::Ref<kv::Transform> idlePos;     // the first spot, then each walk's target
    float tweenToIdlePosDur = 0.5f;
    float targetMinDist = 0.5f;  // horizontal arrival radius
    kv::Ref<NPCQuestScript> questScript;
    kv::Ref<kv::GameObject> dialogueCanvas;  // the bubble
    kv::Ref<LanguageText> dialogueText;

    SatpamState State() const { return _state; }
    // WalkBack switches the agent on and walks; Idle switches it off and stands.
    void SetState(SatpamState state);
    bool isWalking() const { return _state == SatpamState::WalkBack; }

    // Walks to target; text (English, Indonesian) shows in the bubble for textDur seconds, empty
    // shows nothing. The quest trigger and canvas are off for the walk and come back on arrival
    // only when asked. A later walk replaces the target, the flag and the callback.
    void MoveToTarget(kv::Transform* target, const LanguageTexts& text = {}, float textDur = 3,
                      bool reactivateInteractionTrigger = false, std::function<void()> toDoAfterArrive = {});
    // Puts the NPC on target at once and standing: a walk in progress, its callback and the
    // settle tweens end here, so nothing sends it off again.
    void PlaceAt(kv::Transform* target);
    // The bubble's text, in the current language; does not show the bubble.
    void SetDialogueText(const LanguageTexts& dialogues);
    void ShowBubble(bool isShown);
    // The quest giver's trigger object and canvas together ("mute" is false); also lets go of the
    // player's interaction when it was this trigger.
    void SetQuestShown(bool isShown);

    void Awake() override;
    void Update() override;

private:
    void Arrive();

    SatpamState _state = SatpamState::Idle;
    bool reactivateInteractionTrigger = false;
    std::function<void()> toDoAfterArrive;
    NavAgentStuckCheck _stuckCheck{5};
};

}  // namespace kav
