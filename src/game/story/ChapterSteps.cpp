// The steps a chapter's tables are written in.
#include "game/story/ChapterScript.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/story/DayNightTrack.hpp"
#include "game/story/NPCMayorScript.hpp"
#include "game/story/OnTriggerPayMoney.hpp"
#include "game/story/StoryReferenceManager.hpp"

namespace kav {

using namespace kv;

// A null object is skipped here, so the steps built on Show can pass an unset reference straight
// through.
void ChapterScript::Show(GameObject* go, bool isShown) {
    if (go) go->SetActive(isShown);
}
void ChapterScript::Show(Component* c, bool isShown) {
    if (c) c->gameObject().SetActive(isShown);
}
void ChapterScript::ShowAll(const std::vector<Ref<GameObject>>& list, bool isShown) {
    for (const auto& go : list) Show(go.get(), isShown);
}

// With no NPC nothing walks, and onArrive is dropped without being called. ThanksOnDuty sets both
// flags below, ThanksOffDuty only thanks, OnDuty only onDuty, and another kind neither.
void ChapterScript::Walk(NPCMayorScript* npc, Transform* to, WalkKind how, std::function<void()> onArrive) {
    if (!npc) return;
    const bool thanks = how == WalkKind::ThanksOnDuty || how == WalkKind::ThanksOffDuty;
    const bool onDuty = how == WalkKind::OnDuty || how == WalkKind::ThanksOnDuty;
    npc->MoveToTarget(to, thanks ? rules.thanks : LanguageTexts{}, rules.thanksDur, onDuty, std::move(onArrive));
}

void ChapterScript::Leave(NPCMayorScript* npc, Transform* to, WalkKind how, std::function<void()> onArrive) {
    // The track goes first: left armed, its next day or night edge would start another walk and
    // replace this target and its callback.
    if (const CastMember* m = CastOf(npc); m && m->track) m->track->Drop();
    Walk(npc, to, how, std::move(onArrive));
}

void ChapterScript::Place(NPCMayorScript* npc, Transform* at) {
    if (npc) npc->PlaceAt(at);
}

void ChapterScript::Refresh(NPCMayorScript* npc) {
    if (NPCQuestScript* giver = npc ? npc->questScript.get() : nullptr) giver->RefreshCurrQuest(rules.chain);
}

void ChapterScript::Mute(NPCMayorScript* npc) {
    if (npc) npc->SetQuestShown(false);
}

void ChapterScript::PlaceByClock(NPCMayorScript* npc, Transform* spot, Transform* away, bool presentAtNight) {
    if (!npc) return;
    // Present means the clock agrees with the wanted half: night with presentAtNight true, or day
    // with it false. Without a clock IsNightNow is false, so the NPC is placed as by day.
    const bool present = IsNightNow() == presentAtNight;
    npc->SetQuestShown(present);
    npc->PlaceAt(present ? spot : away);
}

void ChapterScript::ArmTrack(DayNightTrack& track, NPCMayorScript* npc, Transform* spot, Transform* away,
                             bool presentAtNight, bool onDuty) {
    // The handlers run at a later edge, so they hold Refs and test the NPC again then.
    Ref<NPCMayorScript> n(npc);
    Ref<Transform> s(spot), a(away);
    auto comeIn = [n, s, onDuty] {
        if (n) n->MoveToTarget(s.get(), {}, 3, onDuty);
    };
    auto goAway = [n, a] {
        if (n) n->MoveToTarget(a.get(), {}, 3, false);
    };
    // Arm takes the day handler first. A night NPC therefore leaves when day starts and comes in
    // when night starts; a day NPC gets the pair swapped. Arming moves nobody until the next edge.
    if (presentAtNight)
        track.Arm(this, goAway, comeIn);
    else
        track.Arm(this, comeIn, goAway);
}

void ChapterScript::SetPayState(NPCMayorScript* npc, OnTriggerPayMoney* payTrigger, std::string_view questID) {
    QuestManager* quests = QuestManager::Instance();
    // Payment is open from the quest's start until its completion; without a quest manager it
    // counts as closed.
    const bool open = quests && quests->IsQuestStarted(questID) && !quests->IsQuestComplete(questID);
    NPCQuestScript* giver = npc ? npc->questScript.get() : nullptr;
    // The talk trigger and the pay trigger are opposites, so the player is offered one of them at
    // a time. The canvas is on in both cases.
    if (giver) Show(giver->interactionTrigger.get(), !open);
    Show(payTrigger, open);
    if (giver) giver->SetQuestCanvas(true);
}

void ChapterScript::ArmPayTrack(DayNightTrack& track, NPCMayorScript* npc, OnTriggerPayMoney* payTrigger,
                                std::string questID, Transform* spot, Transform* away, bool presentAtNight) {
    Ref<NPCMayorScript> n(npc);
    Ref<OnTriggerPayMoney> p(payTrigger);
    Ref<Transform> s(spot), a(away);
    auto comeIn = [n, p, s, questID] {
        Show(p.get(), false);
        // SetPayState runs in the arrival callback, after Arrive has switched the talk trigger
        // back on, so it has the last word. It reads the quest at arrival, not at the edge, and
        // questID is captured as a string so that it outlives this call.
        if (n) n->MoveToTarget(s.get(), {}, 3, true, [n, p, questID] { SetPayState(n.get(), p.get(), questID); });
    };
    auto goAway = [n, p, a] {
        Show(p.get(), false);
        if (n) n->MoveToTarget(a.get(), {}, 3, false);
    };
    if (presentAtNight)
        track.Arm(this, goAway, comeIn);
    else
        track.Arm(this, comeIn, goAway);
}

void ChapterScript::PlacePayByClock(NPCMayorScript* npc, OnTriggerPayMoney* payTrigger, std::string_view questID,
                                    Transform* spot, Transform* away, bool presentAtNight) {
    if (!npc) return;
    const bool present = IsNightNow() == presentAtNight;
    npc->SetQuestShown(present);
    npc->PlaceAt(present ? spot : away);
    // Must follow SetQuestShown, which has just switched the talk trigger on; an open payment
    // hides it again here.
    if (present)
        SetPayState(npc, payTrigger, questID);
    else
        Show(payTrigger, false);
}

void ChapterScript::SetObjectDuringTimeline(bool isActive) {
    if (StoryReferenceManager* refs = StoryReferenceManager::Instance())
        SetAllActive(refs->objectsToDeactivateDuringTimeline, isActive);
}

void ChapterScript::TeleportPlayer(Transform* to) {
    GameManager* gm = GameManager::Instance();
    FirstPersonController* fpc = gm ? gm->playerFirstPersonController.get() : nullptr;
    if (fpc && to) fpc->transform().SetPositionAndRotation(to->position(), to->rotation());
}
}  // namespace kav
