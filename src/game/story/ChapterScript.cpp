#include "game/story/ChapterScript.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/story/ChapterShared.hpp"
#include "game/story/NPCMayorScript.hpp"
#include "game/story/OnTriggerPayMoney.hpp"
#include "game/story/QuestRewardManager.hpp"
#include "game/story/StoryBoss.hpp"
#include "game/story/StoryReferenceManager.hpp"

#include <algorithm>
#include <array>

namespace kav {

using namespace kv;
using namespace story_detail;

namespace {

constexpr int kChapters = 4;

struct ChapterSlots {
    std::array<Ref<ChapterScript>, kChapters + 1> byNumber;  // 1 to 4
};
ChapterSlots& Slots() { return RT().Statics<ChapterSlots>(); }

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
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
}  // namespace kav
