/*
 * Builds a small playable story for the tests: a wallet, a quest book with three chained quests,
 * two NPCs and a chapter that ties them together. ExampleChapter states its behaviour as rules,
 * mostly lambdas that ChapterScript calls back. StoryScene wires the objects under an inactive
 * story root, so a derived fixture or a test can still change them. Begin then activates that root
 * and runs the first frame, after which time moves only through Step and Settle. The helpers at
 * the end of the fixture make spots, NPCs and cutscenes and read what an NPC is showing.
 */
#pragma once
#include "TestSaveFolder.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/OnTriggerEnterNPCQuest.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/story/ChapterScript.hpp"
#include "game/story/DayNightTrack.hpp"
#include "game/story/NPCMayorScript.hpp"
#include "game/story/OnTriggerPayMoney.hpp"
#include "game/story/QuestRewardManager.hpp"
#include "game/story/StoryReferenceManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kav::test {

// A finished chapter to follow: three quests told by the mayor and a vendor who is in town only
// at night. The mayor wants money for the first (claimed by the chapter, with a cutscene either
// side), takes a delivery for the second (claimed at him, paid by both payers), and the vendor
// gives the boss quest.
class ExampleChapter final : public ChapterScript {
public:
    kv::Ref<NPCMayorScript> mayor, vendor;
    kv::Ref<OnTriggerPayMoney> mayorPayTrigger;
    std::vector<kv::Ref<kv::Transform>> mayorIdlePos;  // by quest, from slot 0
    kv::Ref<kv::Transform> vendorNightPos, vendorAwayPos;
    // The cast entry below keeps the address of this member, so the track must stay with the
    // chapter for as long as the rules are in use.
    DayNightTrack vendorTrack;

    // Quests count from 1 and slots from 0, so MayorSpot(1) is slot 0. Quest 0 wraps to a huge
    // index, and like any quest without a spot it makes at() throw.
    kv::Transform* MayorSpot(std::size_t quest) const { return mayorIdlePos.at(quest - 1).get(); }

protected:
    // The cast and the pay triggers take the references as they are when this runs, so mayor,
    // vendor and mayorPayTrigger must be assigned before then. The lambdas read the members later,
    // when they are called.
    void DefineRules() override {
        rules.number = 1;
        rules.chain = QuestNPCType::Story;
        rules.bossQuest = "Chapter1-3";
        rules.autoClaim = {"Chapter1-1"};
        rules.claimOnly = {"Chapter1-3"};
        rules.thanks = {"Thank you", "Terima kasih"};
        rules.startingExtrasNeedRecord = true;
        rules.payTriggers = {{mayorPayTrigger, "Chapter1-1"}};
        // The order matters: the line that sets onLeave reaches the vendor by index 1.
        rules.cast = {{mayor}, {vendor, &vendorTrack}};
        // Back from a cutscene the vendor keeps to his night spot again.
        rules.cast[1].onLeave = [this] { ArmVendor(); };

        // Hides what later quests may have left visible. The mayor is not touched here; it is
        // layOutWorld that places or hides him.
        rules.resetWorld = [this] {
            Show(mayorPayTrigger.get(), false);
            Show(vendor.get(), false);
            Mute(vendor.get());
        };
        // Puts the world where the given quest needs it, without walks or cutscenes. An id outside
        // the three branches changes nothing.
        rules.layOutWorld = [this](const std::string& id, bool started, bool complete) {
            const bool open = started && !complete;
            if (id == "Chapter1-1") {
                Place(mayor.get(), MayorSpot(1));
                // The mayor's quest and his pay trigger take turns. Before the start his quest
                // shows and the trigger is hidden, while the quest is open it is the other way
                // round, and once complete his quest shows again.
                mayor->SetQuestShown(!open);
                Show(mayorPayTrigger.get(), open);
            } else if (id == "Chapter1-2") {
                Place(mayor.get(), MayorSpot(2));
                mayor->SetQuestShown(true);
            } else if (id == "Chapter1-3") {
                Show(mayor.get(), false);
                Show(vendor.get(), true);
                PlaceByClock(vendor.get(), vendorNightPos.get(), vendorAwayPos.get(), true);
                ArmVendor();
            }
        };
        // Shows the same trigger that layOutWorld shows for an open Chapter1-1, so the payment can
        // be reached by either route.
        rules.startingExtras["Chapter1-1"] = [this] { Show(mayorPayTrigger.get(), true); };
        // Walks the mayor to the spot where layOutWorld puts him for Chapter1-2, so playing on and
        // laying out the world end in the same place. Keep the two in step.
        rules.afterQuest["Chapter1-1"] = [this] { Walk(mayor.get(), MayorSpot(2), WalkKind::ThanksOnDuty); };
        rules.afterQuest["Chapter1-2"] = [this] {
            Walk(mayor.get(), MayorSpot(3), WalkKind::ThanksOffDuty);
            // From here on the steps match the vendor's part of the Chapter1-3 layout, with a
            // Refresh added: he is shown, placed by the clock, then armed.
            Show(vendor.get(), true);
            Refresh(vendor.get());
            PlaceByClock(vendor.get(), vendorNightPos.get(), vendorAwayPos.get(), true);
            ArmVendor();
        };
        rules.signals["StartBossFight"] = [this] { StartBossFightTimelineFinished(); };
        rules.afterQuest["Chapter1-3"] = [this] {
            vendorTrack.Drop();
            Show(vendor.get(), false);
        };
    }

private:
    // Shared by the return from a cutscene, the layout and the end of Chapter1-2, so that they use
    // the same two spots and the same flag.
    void ArmVendor() { ArmTrack(vendorTrack, vendor.get(), vendorNightPos.get(), vendorAwayPos.get(), true); }
};

// The cafe as the story needs it: wallet, clock, quest book with the example chain, the shared
// story objects, the claim's reward table and the two NPCs with their givers.
class StoryScene : public ::testing::Test {
protected:
    // Derived fixtures call this first and then adjust the result. The story root is still
    // inactive when it returns, so the chapter has not started yet.
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);
        rt.Service<kv::AudioSystem>().OpenSilent();
        rt.layers().Define(7, "InteractableNPC");

        // Kept inactive until the managers are linked, so neither goes live with a missing
        // reference.
        kv::GameObject* hub = kv::GameObject::Create("GameManager", nullptr, false);
        gm = hub->AddComponent<GameManager>();
        // The disabled manager still answers direct calls, which is how the tests read and set the
        // wallet.
        gm->SetEnabled(false);
        gm->KaveloItemParent = &kv::GameObject::Create("Items", hub)->transform();
        clock = kv::GameObject::Create("Clock", hub)->AddComponent<DayNightManager>();
        clock->SetEnabled(false);
        gm->dayNightManager = clock;
        hub->SetActive(true);
        // The balance the other numbers build on: the boss snapshot is 1000, and a reward without
        // money leaves 1000. It is set after activation so that nothing done there can replace it.
        gm->SetMoney(1000);

        book = QuestManager::Instance();
        // A chain by NextQuestID: the first leads to the second, the second to the third, and the
        // third names no follower.
        book->questNPCs = {Def("Chapter1-1", 1, "Chapter1-2"), Def("Chapter1-2", 1, "Chapter1-3"),
                           Def("Chapter1-3", 1)};
        record = {{"Chapter1-1", -1, false}, {"Chapter1-2", -1, false}, {"Chapter1-3", -1, false}};
        book->LoadQuestData(record);

        kv::GameObject* story = kv::GameObject::Create("Story", nullptr, false);
        refs = story->AddComponent<StoryReferenceManager>();
        refs->mobileControl = kv::GameObject::Create("MobileControl", story);
        refs->mobileSkipButton = kv::GameObject::Create("SkipButton", story);
        rewards = story->AddComponent<QuestRewardManager>();
        // The claim pays 100 money for Chapter1-2, while the chapter's own reward for it further
        // down is 5 tokens. The different currencies let a test tell which of the two payers
        // acted.
        rewards->questRewards = {{.questID = "Chapter1-2", .money = 100}};

        chapter = story->AddComponent<ExampleChapter>();
        chapter->mayor = MakeNPC("Mayor", story);
        chapter->vendor = MakeNPC("Vendor", story);
        kv::GameObject* pay = kv::GameObject::Create("MayorPay", story);
        chapter->mayorPayTrigger = pay->AddComponent<OnTriggerPayMoney>();
        chapter->mayorPayTrigger->moneyCost = 300;
        // Spots at x = 10, 20 and 30, one for each quest, so a position tells which quest placed
        // the mayor.
        for (int i = 0; i < 3; ++i)
            chapter->mayorIdlePos.push_back(Spot("MayorSpot", {float(10 * (i + 1)), 0, 0}, story));
        chapter->vendorNightPos = Spot("VendorNight", {0, 0, 5}, story);
        chapter->vendorAwayPos = Spot("VendorAway", {0, 0, 50}, story);
        kv::GameObject* mayor = &chapter->mayor->gameObject();
        // Two lines before the quest and one after it, at 10 s a line, so the spoken parts last 20
        // s and 10 s.
        chapter->startingQuestCutscenes = {Cutscene("Chapter1-1", mayor, 2)};
        chapter->finishQuestCutscenes = {Cutscene("Chapter1-1", mayor, 1)};
        // Without a finishing cutscene the chapter pays at once; with one, only the claim's payer may.
        chapter->questRewards = {{.questID = "Chapter1-2", .sp = 5}};
        storyRoot = story;
    }

    // Makes the scene live: creation, then the first frame's starts.
    void Begin() {
        storyRoot->SetActive(true);
        Step();
    }
    // Time passes only in these frames: Step(5) is 0.5 s. Tests that wait for a duration leave a
    // frame's margin, because repeated 0.1f does not add up exactly.
    void Step(int frames = 1, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) rt.Frame(dt);
    }
    // Lets every pending line, fade and settle run out.
    void Settle() { Step(200); }

    static QuestNPC Def(std::string id, int goal, std::string next = "") {
        QuestNPC q;
        q.QuestID = std::move(id);
        q.MaxProgress = goal;
        q.NextQuestID = std::move(next);
        return q;
    }
    // The scene owns the object and the caller just borrows its transform. With a null parent the
    // spot stands outside the story root and is active straight away.
    kv::Transform* Spot(const char* name, kv::Vector3 at, kv::GameObject* parent) {
        kv::GameObject* go = kv::GameObject::Create(name, parent);
        go->transform().SetPosition(at);
        return &go->transform();
    }
    // Without a giver the questScript stays unset, so TalkShown, which goes through it, must not
    // be asked about such an NPC.
    NPCMayorScript* MakeNPC(const char* name, kv::GameObject* parent, bool withGiver = true) {
        kv::GameObject* go = kv::GameObject::Create(name, parent);
        auto* npc = go->AddComponent<NPCMayorScript>();
        // The walker tests depend on both values: a target closer than 0.5 counts as reached, and
        // settling onto it then takes 0.2 s, two default frames.
        npc->targetMinDist = 0.5f;
        npc->tweenToIdlePosDur = 0.2f;
        npc->dialogueCanvas = kv::GameObject::Create("Bubble", go, false);
        npc->dialogueText = npc->dialogueCanvas->AddComponent<LanguageText>();
        if (!withGiver) return npc;
        auto* giver = go->AddComponent<NPCQuestScript>();
        giver->NPC_Type = QuestNPCType::Story;
        giver->interactionTrigger = kv::GameObject::Create("Talk", go);
        // The giver knows its trigger and the trigger knows its giver; both links are set by hand
        // here.
        giver->interactionTrigger->AddComponent<OnTriggerEnterNPCQuest>()->questScript = giver;
        npc->questScript = giver;
        return npc;
    }
    // Lines of 10 s each, "line 1", "line 2", ...
    CutsceneStuff Cutscene(std::string quest, kv::GameObject* npc, int lines) {
        CutsceneStuff c;
        c.questID = std::move(quest);
        for (int i = 0; i < lines; ++i)
            c.dialogues.push_back({"line " + std::to_string(i + 1), "baris " + std::to_string(i + 1), 10});
        c.npcToMove = npc;
        // Each call makes its own pair of spots without a parent, so they do not depend on the
        // story root being active.
        c.npcCutscenePos = Spot("Stage", {1, 0, 1}, nullptr);
        c.npcDonePos = Spot("Done", {2, 0, 2}, nullptr);
        return c;
    }
    // Entry 0 is the first language given, English in these tests. It throws if the text has no
    // entries yet.
    const std::string& Bubble(NPCMayorScript* npc) const { return npc->dialogueText->stringText.at(0); }
    bool BubbleShown(NPCMayorScript* npc) const { return npc->dialogueCanvas->activeSelf(); }
    bool TalkShown(NPCMayorScript* npc) const { return npc->questScript->interactionTrigger->activeSelf(); }

    // Declared before the runtime, so it is destroyed after it, and the save folder outlives the
    // services configured with it.
    TestSaveFolder folder;
    kv::Runtime rt{11};
    // Plain pointers into objects the scene owns. They are set in SetUp and are valid while those
    // objects live.
    GameManager* gm = nullptr;
    DayNightManager* clock = nullptr;
    QuestManager* book = nullptr;
    std::vector<QuestData> record;
    StoryReferenceManager* refs = nullptr;
    QuestRewardManager* rewards = nullptr;
    ExampleChapter* chapter = nullptr;
    kv::GameObject* storyRoot = nullptr;
};

}  // namespace kav::test
