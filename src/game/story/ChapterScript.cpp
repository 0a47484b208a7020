#include "game/story/ChapterScript.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/story/DayNightTrack.hpp"
#include "game/story/NPCMayorScript.hpp"
#include "game/story/OnTriggerPayMoney.hpp"
#include "game/story/QuestRewardManager.hpp"
#include "game/story/StoryBoss.hpp"
#include "game/story/StoryReferenceManager.hpp"

#include <algorithm>
#include <array>

namespace kav {

using namespace kv;

namespace {

constexpr int kChapters = 4;

struct ChapterSlots {
    std::array<Ref<ChapterScript>, kChapters + 1> byNumber;  // 1 to 4
};
ChapterSlots& Slots() { return RT().Statics<ChapterSlots>(); }

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

template <class T>
bool IsOneOf(const std::vector<T>& list, const T* record) {
    return !list.empty() && record >= list.data() && record < list.data() + list.size();
}

// Through black: atBlack runs when the screen is covered.
void Fade(float toBlack, float back, std::function<void()> atBlack) {
    UIUtilityManager::Instance()->FadeTransition(std::move(atBlack), {}, toBlack, back, Ease::InSine, Ease::InCubic);
}

PlayerScript* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->PlayerScript.get() : nullptr;
}
void FreezePlayer(bool frozen) {
    if (PlayerScript* p = Player()) p->SetPlayerCanMove(!frozen, true, false);
}
void ClearInteraction() {
    GameManager* gm = GameManager::Instance();
    if (PlayerInteractScript* interact = gm ? gm->playerInteractScript.get() : nullptr) interact->ClearTriggerEvent();
}
void ShowMobileControl(bool shown) {
    if (StoryReferenceManager* refs = StoryReferenceManager::Instance())
        ChapterScript::Show(refs->mobileControl.get(), shown);
}
void ShowSkipButton(bool shown) {
    if (StoryReferenceManager* refs = StoryReferenceManager::Instance())
        ChapterScript::Show(refs->mobileSkipButton.get(), shown);
}

}  // namespace

ChapterScript* ChapterNumber(int number) {
    if (number < 1 || number > kChapters) return nullptr;
    return Slots().byNumber[std::size_t(number)].get();
}

ChapterScript* ChapterOf(QuestNPCType chain) {
    for (int n = 1; n <= kChapters; ++n)
        if (ChapterScript* c = ChapterNumber(n); c && c->rules.chain == chain) return c;
    return nullptr;
}

bool SkipStoryDialogue() {
    for (int n = 1; n <= kChapters; ++n)
        if (ChapterScript* c = ChapterNumber(n); c && c->isDialogueSkippable) {
            c->SkipDialogue();
            return true;
        }
    return false;
}

void ChapterScript::Awake() {
    DefineRules();
    if (rules.number < 1 || rules.number > kChapters) {
        Log::Error("Story chapter number out of range");
        return;
    }
    Slots().byNumber[std::size_t(rules.number)] = this;
}

void ChapterScript::OnDestroy() {
    if (rules.number >= 1 && rules.number <= kChapters) {
        auto& slot = Slots().byNumber[std::size_t(rules.number)];
        if (slot.get() == this) slot = nullptr;
    }
}

void ChapterScript::Start() {
    if (QuestManager* quests = QuestManager::Instance()) {
        quests->OnQuestStart.Add(this, &ChapterScript::OnQuestStart);
        quests->OnQuestFinish.Add(this, &ChapterScript::OnQuestFinish);
    }
    for (auto& [trigger, questID] : rules.payTriggers) {
        OnTriggerPayMoney* pay = trigger.get();
        if (!pay) continue;
        pay->onPaid.Add(this, [pay = Ref<OnTriggerPayMoney>(pay), id = questID] {
            if (QuestManager* quests = QuestManager::Instance()) quests->AddQuestProgress(id, 1);
            if (pay) pay->gameObject().SetActive(false);
            ClearInteraction();
        });
    }
    isDialogueSkippable = false;
    if (StoryReferenceManager* refs = StoryReferenceManager::Instance()) {
        Show(refs->mobileSkipButton.get(), false);
        Show(refs->pcSkipHint.get(), false);
    }
}

void ChapterScript::Run(const ChapterRules::ByQuest<ChapterRules::Step>& table, std::string_view id) {
    if (auto it = table.find(id); it != table.end() && it->second) it->second();
}

// ---- The saved world, once.

void ChapterScript::SetInitialStates(const std::string& questID, bool isQuestStarted, bool isQuestCompleted) {
    if (hasSetInitialState) return;
    hasSetInitialState = true;
    if (rules.resetWorld) rules.resetWorld();
    if (questID.empty()) {
        HandOverToNextChapter();
        return;
    }
    if (rules.layOutWorld) rules.layOutWorld(questID, isQuestStarted, isQuestCompleted);
    if (questID == rules.bossQuest && isQuestStarted && !isQuestCompleted) StartBossFightTimelineFinished();
    SetAfterFinalQuestObjects(false);
}

void ChapterScript::SetAfterFinalQuestObjects(bool haveCompletedFinalQuest) {
    if (rules.setAfterFinalQuestObjects) rules.setAfterFinalQuestObjects(haveCompletedFinalQuest);
}

void ChapterScript::HandOverToNextChapter() {
    SetAfterFinalQuestObjects(true);
    if (ChapterNumber(rules.number + 1)) return;  // already made: once per scene
    StoryReferenceManager* refs = StoryReferenceManager::Instance();
    TemplateRef next = rules.nextChapter;
    if (!next && refs) {
        if (rules.number == 1) next = refs->storyStuffCh2;
        if (rules.number == 2) next = refs->storyStuffCh3;
        if (rules.number == 3) next = refs->storyStuffCh4;
    }
    if (next) Instantiate(next, refs ? refs->allChaptersStoryStuffParent.get() : nullptr);
}

// ---- The quest book's events.

void ChapterScript::OnQuestStart(const std::string& id) {
    if (Contains(rules.talkOnly, id))
        if (QuestManager* quests = QuestManager::Instance()) quests->AddQuestProgress(id, 1);
}

void ChapterScript::OnQuestFinish(const std::string& id) {
    const bool claimAndEnd = Contains(rules.autoClaim, id);
    if (!claimAndEnd && !Contains(rules.claimOnly, id)) return;
    if (QuestManager* quests = QuestManager::Instance()) quests->ClaimCompletedQuest(id);
    MoveGiversOn(id);
    if (claimAndEnd) StartEndingCutscene(id);
}

void ChapterScript::MoveGiversOn(const std::string& claimedID) {
    for (const CastMember& m : rules.cast) {
        NPCMayorScript* npc = m.npc.get();
        NPCQuestScript* giver = npc ? npc->questScript.get() : nullptr;
        if (giver && giver->currentQuest() && giver->currentQuest()->QuestID == claimedID) giver->FollowClaim();
    }
}

// ---- Cutscenes.

void ChapterScript::StartStartingCutscene(const std::string& cutsceneID) {
    if (const CutsceneStuff* single = FindCutscene(startingQuestCutscenes, cutsceneID))
        StartCutscene(*single, "---");
    else if (const MultiNPCCutsceneStuff* multi = FindCutscene(startingQuestMultiNPCCutscenes, cutsceneID))
        StartMultiNPCCutscenes(*multi, cutsceneID);
    else if (rules.startingExtrasNeedRecord)
        return;
    Run(rules.startingExtras, cutsceneID);
}

void ChapterScript::StartEndingCutscene(const std::string& cutsceneID) {
    if (const CutsceneStuff* single = FindCutscene(finishQuestCutscenes, cutsceneID))
        StartCutscene(*single, cutsceneID);
    else if (const MultiNPCCutsceneStuff* multi = FindCutscene(finishQuestMultiNPCCutscenes, cutsceneID))
        StartMultiNPCCutscenes(*multi, cutsceneID);
    else
        SetStateAfterQuestComplete(cutsceneID);
    Run(rules.endingExtras, cutsceneID);
}

const CastMember* ChapterScript::CastOf(const NPCMayorScript* npc) const {
    for (const CastMember& m : rules.cast)
        if (m.npc.get() == npc) return &m;
    return nullptr;
}

void ChapterScript::JoinCutscene(NPCMayorScript& npc, bool multiNPC) {
    npc.SetQuestShown(false);
    const CastMember* m = CastOf(&npc);
    if (!m) return;
    if (m->track) m->track->Drop();
    if (m->isPolice && (!multiNPC || m->policeInMultiNPC))
        npc.gameObject().SetLayer(RT().layers().NameToLayer("Default"));
    if (m->onJoin) m->onJoin();
}

void ChapterScript::LeaveCutscene(NPCMayorScript& npc, bool multiNPC, bool questBack) {
    npc.ShowBubble(false);
    if (questBack) npc.SetQuestShown(true);
    const CastMember* m = CastOf(&npc);
    if (!m) return;
    if (m->isPolice && (!multiNPC || m->policeInMultiNPC))
        npc.gameObject().SetLayer(RT().layers().NameToLayer("InteractableNPC"));
    if (m->onLeave) m->onLeave();
}

namespace {
NPCMayorScript* ActorOf(const CutsceneStuff& record) {
    GameObject* go = record.npcToMove.get();
    return go ? go->GetComponent<NPCMayorScript>() : nullptr;
}
}  // namespace

void ChapterScript::StartCutscene(const CutsceneStuff& record, std::string questIDToComplete) {
    currentCutsceneToComplete = &record;
    currentCutsceneQuestIDToComplete = std::move(questIDToComplete);
    if (NPCMayorScript* npc = ActorOf(record)) JoinCutscene(*npc, false);
    ClearInteraction();
    Show(record.npcToMove.get(), true);
    FreezePlayer(true);
    Ref<ChapterScript> self(this);
    Fade(record.beginCutsceneFadeToBlackDur, record.beginCutsceneFadeInDur, [self, rec = &record] {
        if (!self || self->currentCutsceneToComplete != rec) return;
        ShowMobileControl(false);
        ShowSkipButton(true);
        self->isDialogueSkippable = true;
        ClearInteraction();
        TeleportPlayer(rec->playerCutscenePos.get());
        if (NPCMayorScript* npc = ActorOf(*rec)) {
            Place(npc, rec->npcCutscenePos.get());
            npc->ShowBubble(true);
        }
        self->currCutsceneDialogueIdx = 0;
        self->SetCutsceneDialogues();
    });
}

void ChapterScript::SetCutsceneDialogues() {
    const CutsceneStuff* rec = currentCutsceneToComplete;
    if (!rec) return;
    if (currCutsceneDialogueIdx >= int(rec->dialogues.size())) {
        FinishedCutsceneDialogues();
        return;
    }
    const CutsceneDialogue& line = rec->dialogues[std::size_t(currCutsceneDialogueIdx)];
    if (NPCMayorScript* npc = ActorOf(*rec)) npc->SetDialogueText({line.en, line.id});
    tween::DelayedCall(this, line.duration, [this] { GoToNextDialogue(); });
}

void ChapterScript::GoToNextDialogue() {
    ++currCutsceneDialogueIdx;
    SetCutsceneDialogues();
}

void ChapterScript::FinishedCutsceneDialogues() {
    const CutsceneStuff* rec = currentCutsceneToComplete;
    const std::string questID = currentCutsceneQuestIDToComplete;
    const bool finishing = IsOneOf(finishQuestCutscenes, rec);
    currentCutsceneToComplete = nullptr;
    currentCutsceneQuestIDToComplete.clear();
    isDialogueSkippable = false;
    const auto& extrasTable = finishing ? rules.finishingCutscene : rules.startingCutscene;
    CutsceneExtras extras;
    if (auto it = extrasTable.find(rec->questID); it != extrasTable.end()) extras = it->second;
    if (extras.linesDone) extras.linesDone();
    Ref<ChapterScript> self(this);
    Fade(rec->endCutsceneFadeToBlackDur, rec->endCutsceneFadeInDur, [self, rec, questID, finishing, extras] {
        if (!self) return;
        ShowMobileControl(true);
        ShowSkipButton(false);
        ClearInteraction();
        FreezePlayer(true);
        TeleportPlayer(rec->playerDonePos.get());
        FreezePlayer(false);
        if (NPCMayorScript* npc = ActorOf(*rec)) {
            Place(npc, rec->npcDonePos.get());
            self->LeaveCutscene(*npc, false, true);
        }
        if (finishing) self->SetStateAfterQuestComplete(questID);
        if (extras.ended) extras.ended();
    });
}

void ChapterScript::StartMultiNPCCutscenes(const MultiNPCCutsceneStuff& record, std::string questIDToComplete) {
    currentMultiNPCCutsceneToComplete = &record;
    currentCutsceneQuestIDToComplete = std::move(questIDToComplete);
    for (const MultiNPCCutscenePos& p : record.NPCPositions)
        if (NPCMayorScript* npc = p.NPC.get()) {
            JoinCutscene(*npc, true);
            npc->gameObject().SetActive(true);
        }
    ClearInteraction();
    FreezePlayer(true);
    Ref<ChapterScript> self(this);
    Fade(record.beginCutsceneFadeToBlackDur, record.beginCutsceneFadeInDur, [self, rec = &record] {
        if (!self || self->currentMultiNPCCutsceneToComplete != rec) return;
        ShowMobileControl(false);
        ShowSkipButton(true);
        self->isDialogueSkippable = true;
        ClearInteraction();
        TeleportPlayer(rec->playerCutscenePos.get());
        for (const MultiNPCCutscenePos& p : rec->NPCPositions) Place(p.NPC.get(), p.cutscenePos.get());
        self->currCutsceneDialogueIdx = 0;
        self->previousDialogueSpeaker = nullptr;
        self->SetMultiNPCCutsceneDialogues();
    });
}

void ChapterScript::SetMultiNPCCutsceneDialogues() {
    const MultiNPCCutsceneStuff* rec = currentMultiNPCCutsceneToComplete;
    if (!rec) return;
    if (currCutsceneDialogueIdx >= int(rec->dialogues.size())) {
        FinishedMultiNPCCutsceneDialogues();
        return;
    }
    const MultiNPCCutsceneDialogue& line = rec->dialogues[std::size_t(currCutsceneDialogueIdx)];
    NPCMayorScript* speaker = line.talkingNPC.get();
    if (NPCMayorScript* before = previousDialogueSpeaker.get(); before && before != speaker) {
        before->ShowBubble(false);
        previousDialogueSpeaker = nullptr;
    }
    if (speaker) {
        speaker->ShowBubble(true);
        speaker->SetDialogueText({line.en, line.id});
    }
    previousDialogueSpeaker = speaker;
    tween::DelayedCall(this, line.duration, [this] { GoToMultiNPCNextDialogue(); });
}

void ChapterScript::GoToMultiNPCNextDialogue() {
    ++currCutsceneDialogueIdx;
    SetMultiNPCCutsceneDialogues();
}

void ChapterScript::FinishedMultiNPCCutsceneDialogues() {
    const MultiNPCCutsceneStuff* rec = currentMultiNPCCutsceneToComplete;
    const std::string questID = currentCutsceneQuestIDToComplete;
    const bool finishing = IsOneOf(finishQuestMultiNPCCutscenes, rec);
    currentMultiNPCCutsceneToComplete = nullptr;
    currentCutsceneQuestIDToComplete.clear();
    isDialogueSkippable = false;
    previousDialogueSpeaker = nullptr;
    const auto& extrasTable = finishing ? rules.finishingCutscene : rules.startingCutscene;
    CutsceneExtras extras;
    if (auto it = extrasTable.find(rec->questID); it != extrasTable.end()) extras = it->second;
    if (extras.linesDone) extras.linesDone();
    Ref<ChapterScript> self(this);
    Fade(rec->endCutsceneFadeToBlackDur, rec->endCutsceneFadeInDur, [self, rec, questID, finishing, extras] {
        if (!self) return;
        ShowMobileControl(true);
        ShowSkipButton(false);
        ClearInteraction();
        FreezePlayer(true);
        TeleportPlayer(rec->playerDonePos.get());
        FreezePlayer(false);
        for (const MultiNPCCutscenePos& p : rec->NPCPositions)
            if (NPCMayorScript* npc = p.NPC.get()) {
                Place(npc, p.donePos.get());
                self->LeaveCutscene(*npc, true, !finishing && p.isQuestNPC);
            }
        if (finishing) self->SetStateAfterQuestComplete(questID);
        if (extras.ended) extras.ended();
    });
}

void ChapterScript::SkipDialogue() {
    if (!isDialogueSkippable) return;
    tween::Kill(this);
    if (currentCutsceneToComplete)
        GoToNextDialogue();
    else if (currentMultiNPCCutsceneToComplete)
        GoToMultiNPCNextDialogue();
}

// ---- The advance and the chapter's own pay.

void ChapterScript::SetStateAfterQuestComplete(const std::string& questID) {
    RewardQuest(questID);
    Run(rules.afterQuest, questID);
}

void ChapterScript::RewardQuest(const std::string& questID) {
    if (const QuestReward* reward = FindReward(questRewards, questID))
        PayQuestReward(*reward, RewardOrder::TokensMoneyGold);
}

// ---- The boss fight and timelines.

void ChapterScript::StartBossFightTimelineFinished() {
    Ref<ChapterScript> self(this);
    Fade(0.5f, 1, [self] {
        if (!self) return;
        if (GameManager* gm = GameManager::Instance()) {
            AudioManager::Instance()->PlayAudio("bgmfight");
            gm->isBGMOverriden = true;
        }
        ClearInteraction();
        FreezePlayer(true);
        TeleportPlayer(self->playerBossFightPos.get());
        FreezePlayer(false);
        if (GameManager* gm = GameManager::Instance()) gm->SetIsKaveloOpen(false);
        SetObjectDuringTimeline(true);
        ShowMobileControl(true);
        if (GameObject* fight = self->bossFightStuff.get()) {
            std::vector<StoryBoss*> bosses;
            fight->GetComponentsInChildren(bosses, true);
            for (StoryBoss* boss : bosses) boss->chapter = self.get();
            fight->SetActive(true);
        }
        ShowAll(self->rules.hiddenDuringBossFight, false);
        if (self->rules.onBossFightStarts) self->rules.onBossFightStarts();
        self->EndTimeline();
    });
}

void ChapterScript::BossDies() {
    Ref<ChapterScript> self(this);
    Fade(0.5f, 1, [self] {
        if (!self) return;
        SetObjectDuringTimeline(false);
        ShowMobileControl(false);
        FreezePlayer(true);
        Show(self->bossFightStuff.get(), false);
        self->PlayTimeline(self->timelineBossFightEnds);
        ShowAll(self->rules.hiddenDuringBossFight, false);
        if (self->rules.onBossDies) self->rules.onBossDies();
        if (QuestManager* quests = QuestManager::Instance()) quests->AddQuestProgress(self->rules.bossQuest, 1);
    });
}

GameObject* ChapterScript::PlayTimeline(const TemplateRef& timeline) {
    EndTimeline();
    if (!timeline) return nullptr;
    GameObject* copy = Instantiate(timeline);
    currentActiveTimeline = copy;
    return copy;
}

void ChapterScript::EndTimeline() {
    if (GameObject* t = currentActiveTimeline.get()) Destroy(t);
    currentActiveTimeline = nullptr;
}

void ChapterScript::OnTimelineSignal(std::string_view name) { Run(rules.signals, name); }

// ---- Steps for the tables.

void ChapterScript::Show(GameObject* go, bool isShown) {
    if (go) go->SetActive(isShown);
}
void ChapterScript::Show(Component* c, bool isShown) {
    if (c) c->gameObject().SetActive(isShown);
}
void ChapterScript::ShowAll(const std::vector<Ref<GameObject>>& list, bool isShown) {
    for (const auto& go : list) Show(go.get(), isShown);
}

void ChapterScript::Walk(NPCMayorScript* npc, Transform* to, WalkKind how, std::function<void()> onArrive) {
    if (!npc) return;
    const bool thanks = how == WalkKind::ThanksOnDuty || how == WalkKind::ThanksOffDuty;
    const bool onDuty = how == WalkKind::OnDuty || how == WalkKind::ThanksOnDuty;
    npc->MoveToTarget(to, thanks ? rules.thanks : LanguageTexts{}, rules.thanksDur, onDuty, std::move(onArrive));
}

void ChapterScript::Leave(NPCMayorScript* npc, Transform* to, WalkKind how, std::function<void()> onArrive) {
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
    const bool present = IsNightNow() == presentAtNight;
    npc->SetQuestShown(present);
    npc->PlaceAt(present ? spot : away);
}

void ChapterScript::ArmTrack(DayNightTrack& track, NPCMayorScript* npc, Transform* spot, Transform* away,
                             bool presentAtNight, bool onDuty) {
    Ref<NPCMayorScript> n(npc);
    Ref<Transform> s(spot), a(away);
    auto comeIn = [n, s, onDuty] {
        if (n) n->MoveToTarget(s.get(), {}, 3, onDuty);
    };
    auto goAway = [n, a] {
        if (n) n->MoveToTarget(a.get(), {}, 3, false);
    };
    if (presentAtNight)
        track.Arm(this, goAway, comeIn);
    else
        track.Arm(this, comeIn, goAway);
}

void ChapterScript::SetPayState(NPCMayorScript* npc, OnTriggerPayMoney* payTrigger, std::string_view questID) {
    QuestManager* quests = QuestManager::Instance();
    const bool open = quests && quests->IsQuestStarted(questID) && !quests->IsQuestComplete(questID);
    NPCQuestScript* giver = npc ? npc->questScript.get() : nullptr;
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
