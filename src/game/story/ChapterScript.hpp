#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/core/Language.hpp"
#include "game/quests/QuestNPC.hpp"
#include "game/story/StoryRecords.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

class DayNightTrack;
class NPCMayorScript;
class OnTriggerPayMoney;

// A story NPC as a cutscene sees it: what to drop, switch and restore while it acts.
struct CastMember {
    kv::Ref<NPCMayorScript> npc;
    DayNightTrack* track = nullptr;         // dropped when the NPC joins a cutscene
    bool isPolice = false;                  // off the punch's layer while acting, so a punch does not count
    bool policeInMultiNPC = true;           // false: the multi-NPC runner leaves its layer alone
    std::function<void()> onJoin, onLeave;  // anything else the chapter switches for it
};

// What a chapter adds around one cutscene of a quest.
struct CutsceneExtras {
    std::function<void()> linesDone;  // after the last line, before the end fade
    std::function<void()> ended;      // at the end's black, after the advance
};

// A chapter's tables. Everything a chapter decides is here, by quest id; the script runs it.
struct ChapterRules {
    using Step = std::function<void()>;
    template <class T>
    using ByQuest = std::map<std::string, T, std::less<>>;

    int number = 1;  // 1 to 4; a skip goes to the lowest chapter in a skippable line
    QuestNPCType chain = QuestNPCType::Story;
    std::string bossQuest;
    std::vector<std::string> talkOnly;   // one progress the moment it starts
    std::vector<std::string> autoClaim;  // claimed at the finish, then its ending cutscene
    std::vector<std::string> claimOnly;  // claimed at the finish, nothing more (the boss quest)
    LanguageTexts thanks;                // the leaving giver's bubble; empty: none
    float thanksDur = 3;
    kv::TemplateRef nextChapter;  // made once the chain is claimed; none after the last
    std::vector<kv::Ref<kv::GameObject>> hiddenDuringBossFight;
    std::vector<std::pair<kv::Ref<OnTriggerPayMoney>, std::string>> payTriggers;  // trigger, quest paid
    std::vector<CastMember> cast;

    Step resetWorld;  // everything neutral before the saved quest is laid out
    // The world of the saved quest; an open boss quest's fight is resumed by the script itself.
    std::function<void(const std::string& questID, bool started, bool complete)> layOutWorld;
    std::function<void(bool haveCompletedFinalQuest)> setAfterFinalQuestObjects;
    ByQuest<Step> afterQuest;               // the advance after each quest
    ByQuest<Step> startingExtras;           // after a quest's starting cutscene is asked for
    bool startingExtrasNeedRecord = false;  // true: a quest without a starting record gets no extras
    ByQuest<Step> endingExtras;             // after its ending cutscene is asked for
    ByQuest<CutsceneExtras> startingCutscene, finishingCutscene;
    ByQuest<Step> signals;   // timeline signals by name
    Step onBossFightStarts;  // at the black of the fight's start, after the common steps
    Step onBossDies;         // at the black of the boss's fade, before the boss quest's progress
};

// How a table sends an NPC off: with the chapter's thanks or not, trigger back on arrival or not.
enum class WalkKind { OnDuty, OffDuty, ThanksOnDuty, ThanksOffDuty };

// The shape every chapter script has: it rebuilds its world from the saved quest once, plays a
// quest's starting cutscene and its finishing one, claims talk-only quests itself, sets the world
// for the next quest, pays its rewards, runs the boss fight's start and end and hands over to the
// next chapter. A chapter derives, adds its fields and fills `rules` in DefineRules; nothing else.
// Every NPC whose giver the chapter's own claims must move on belongs in rules.cast.
class ChapterScript : public kv::Component {
public:
    ChapterRules rules;

    std::vector<CutsceneStuff> startingQuestCutscenes, finishQuestCutscenes;
    std::vector<MultiNPCCutsceneStuff> startingQuestMultiNPCCutscenes, finishQuestMultiNPCCutscenes;
    std::vector<QuestReward> questRewards;  // paid after the finishing cutscene
    kv::Ref<kv::GameObject> bossFightStuff;
    kv::Ref<kv::Transform> playerBossFightPos;
    kv::TemplateRef timelineBossFightStarts, timelineBossFightEnds;
    kv::Ref<kv::GameObject> lastQuestWarning;

    bool hasSetInitialState = false;
    bool isDialogueSkippable = false;
    const CutsceneStuff* currentCutsceneToComplete = nullptr;
    const MultiNPCCutsceneStuff* currentMultiNPCCutsceneToComplete = nullptr;
    std::string currentCutsceneQuestIDToComplete;
    int currCutsceneDialogueIdx = 0;
    kv::Ref<NPCMayorScript> previousDialogueSpeaker;
    kv::Ref<kv::GameObject> currentActiveTimeline;

    // From the chapter's givers (first call only); an empty id means the whole chain is claimed.
    void SetInitialStates(const std::string& questID, bool isQuestStarted, bool isQuestCompleted);
    void StartStartingCutscene(const std::string& cutsceneID);
    // Its finishing cutscene, or the advance at once.
    void StartEndingCutscene(const std::string& cutsceneID);
    // Only in a skippable line: the line's timer goes and the next line shows, or the end.
    void SkipDialogue();
    void SetStateAfterQuestComplete(const std::string& questID);
    void RewardQuest(const std::string& questID);

    // The boss fight: its start (from the start timeline's signal, or a resumed save) and the
    // boss's death (adds the boss quest's progress at black).
    void StartBossFightTimelineFinished();
    void BossDies();
    // A timeline copy becomes the current one; EndTimeline destroys it.
    kv::GameObject* PlayTimeline(const kv::TemplateRef& timeline);
    void EndTimeline();
    void OnTimelineSignal(std::string_view name);
    void SetAfterFinalQuestObjects(bool haveCompletedFinalQuest);
    // The chapter's end objects on and the next chapter's story object made.
    void HandOverToNextChapter();

    void StartCutscene(const CutsceneStuff& record, std::string questIDToComplete);
    void StartMultiNPCCutscenes(const MultiNPCCutsceneStuff& record, std::string questIDToComplete);
    bool isInCutscene() const { return currentCutsceneToComplete || currentMultiNPCCutsceneToComplete; }

    // Steps for the tables; each takes nulls quietly.
    static void Show(kv::GameObject* go, bool isShown);
    static void Show(kv::Component* c, bool isShown);
    static void ShowAll(const std::vector<kv::Ref<kv::GameObject>>& list, bool isShown);
    void Walk(NPCMayorScript* npc, kv::Transform* to, WalkKind how, std::function<void()> onArrive = {});
    // A giver going off duty: its track is dropped first, so no clock edge calls it back.
    void Leave(NPCMayorScript* npc, kv::Transform* to, WalkKind how = WalkKind::ThanksOffDuty,
               std::function<void()> onArrive = {});
    static void Place(NPCMayorScript* npc, kv::Transform* at);
    // The NPC's giver takes the chain's first unclaimed quest, trigger and canvas on.
    void Refresh(NPCMayorScript* npc);
    static void Mute(NPCMayorScript* npc);
    // Where the clock says: at spot with its quest shown when it is its time, else away and muted.
    static void PlaceByClock(NPCMayorScript* npc, kv::Transform* spot, kv::Transform* away, bool presentAtNight);
    // On the clock: at its time it walks to spot on duty, at the other it walks away.
    void ArmTrack(DayNightTrack& track, NPCMayorScript* npc, kv::Transform* spot, kv::Transform* away,
                  bool presentAtNight, bool onDuty = true);
    // A paying NPC: its talk while the quest is not open, its pay trigger while it is.
    static void SetPayState(NPCMayorScript* npc, OnTriggerPayMoney* payTrigger, std::string_view questID);
    void ArmPayTrack(DayNightTrack& track, NPCMayorScript* npc, OnTriggerPayMoney* payTrigger, std::string questID,
                     kv::Transform* spot, kv::Transform* away, bool presentAtNight);
    static void PlacePayByClock(NPCMayorScript* npc, OnTriggerPayMoney* payTrigger, std::string_view questID,
                                kv::Transform* spot, kv::Transform* away, bool presentAtNight);
    static void SetObjectDuringTimeline(bool isActive);
    static void TeleportPlayer(kv::Transform* to);

    void Awake() final;
    void Start() override;
    void OnDestroy() override;

protected:
    // Fills rules, once the configured fields are set; called first thing when the chapter is made.
    virtual void DefineRules() = 0;

private:
    void OnQuestStart(const std::string& id);
    void OnQuestFinish(const std::string& id);
    // A claim the giver did not make: its givers move on to the next quest.
    void MoveGiversOn(const std::string& claimedID);
    const CastMember* CastOf(const NPCMayorScript* npc) const;
    void JoinCutscene(NPCMayorScript& npc, bool multiNPC);
    void LeaveCutscene(NPCMayorScript& npc, bool multiNPC, bool questBack);
    void SetCutsceneDialogues();
    void GoToNextDialogue();
    void FinishedCutsceneDialogues();
    void SetMultiNPCCutsceneDialogues();
    void GoToMultiNPCNextDialogue();
    void FinishedMultiNPCCutsceneDialogues();
    static void Run(const ChapterRules::ByQuest<ChapterRules::Step>& table, std::string_view id);
};

// The chapter that tells a chain's story, or null.
ChapterScript* ChapterOf(QuestNPCType chain);
ChapterScript* ChapterNumber(int number);
// The skip of the interact input and the on-screen button: true when a chapter took it.
bool SkipStoryDialogue();

}  // namespace kav
