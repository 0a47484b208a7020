/*
 * Drives a story chapter through the shared fixture: quests from NPCs, payments, cutscenes, day
 * and night tracks, timelines and the hand-over to the next chapter. Saved quests go into the
 * record before Begin, which starts the story from them. Talks, payments, skips and clock changes
 * then move it on, while Step and Settle let time pass. Results are read from the quest book, the
 * game manager's money and tokens, the speech bubbles and which objects are active.
 */
#include "StoryFixture.hpp"

#include "engine/animation/PlayableDirector.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/story/StoryDataCheck.hpp"
#include "game/story/TimelineSignalsScript.hpp"

using namespace kv;
using namespace kav;
using namespace kav::test;

namespace {

// A second chapter that only needs to exist: the skip order and the hand-over look for it.
class QuietChapter final : public ChapterScript {
protected:
    // The number is what ChapterNumber(2) finds in the hand-over test, and what puts this chapter
    // behind chapter 1 when a skip is asked for.
    void DefineRules() override {
        rules.number = 2;
        rules.chain = QuestNPCType::StoryCh2;
    }
};

class ChapterTest : public StoryScene {
protected:
    NPCQuestScript* MayorGiver() { return chapter->mayor->questScript.get(); }
    // Goes straight to the quest script, past PlayerScript::Interact, so a talk here does not skip
    // a line.
    void Talk(NPCMayorScript* npc) { npc->questScript->InteractQuestNPC(); }
};

TEST_F(ChapterTest, PayingTheMayorClaimsHisQuestAndHeOffersTheNext) {
    Begin();
    EXPECT_EQ(chapter->mayor->transform().position(), chapter->MayorSpot(1)->position());
    EXPECT_FALSE(chapter->mayorPayTrigger->gameObject().activeSelf());

    Talk(chapter->mayor.get());
    ASSERT_TRUE(chapter->isInCutscene());
    EXPECT_TRUE(chapter->isDialogueSkippable);
    EXPECT_EQ(Bubble(chapter->mayor.get()), "line 1");
    EXPECT_TRUE(chapter->mayorPayTrigger->gameObject().activeSelf()) << "the starting extras ran";
    Settle();
    EXPECT_FALSE(chapter->isInCutscene());
    EXPECT_TRUE(TalkShown(chapter->mayor.get()));

    // No frame passes until the cutscene check below, so this one call has to take the money,
    // claim the quest, hide the trigger, move the giver on to the next quest and start the
    // finishing cutscene.
    chapter->mayorPayTrigger->Execute();
    EXPECT_FLOAT_EQ(gm->Money(), 700);
    EXPECT_TRUE(book->IsCompletedQuestClaimed("Chapter1-1"));
    EXPECT_FALSE(chapter->mayorPayTrigger->gameObject().activeSelf());
    ASSERT_NE(MayorGiver()->currentQuest(), nullptr);
    EXPECT_EQ(MayorGiver()->currentQuest()->QuestID, "Chapter1-2") << "the giver moved on at the chapter's claim";
    EXPECT_TRUE(chapter->isInCutscene()) << "its finishing cutscene";
    Settle();
    EXPECT_TRUE(chapter->mayor->isWalking());
    EXPECT_EQ(chapter->mayor->idlePos.get(), chapter->MayorSpot(2));
    EXPECT_EQ(Bubble(chapter->mayor.get()), "Thank you");

    // The payment made Chapter1-2 the current quest but did not start it; that takes another talk.
    Talk(chapter->mayor.get());
    EXPECT_TRUE(book->IsQuestStarted("Chapter1-2"));
}

TEST_F(ChapterTest, EachRewardIsPaidOnceTheClaimsAtTheClaimTheChaptersAtTheAdvance) {
    // The fields are the quest's ID, its state and whether it was claimed. State 1 is finished, 0
    // running and -1 not started, so Chapter1-2 is done here but its reward is still waiting.
    record = {{"Chapter1-1", 1, true}, {"Chapter1-2", 1, false}, {"Chapter1-3", -1, false}};
    // The extra finishing cutscene puts time between the claim and the chapter's advance, so that
    // the two rewards can be told apart.
    chapter->finishQuestCutscenes.push_back(Cutscene("Chapter1-2", &chapter->mayor->gameObject(), 1));
    Begin();
    Talk(chapter->mayor.get());
    EXPECT_TRUE(book->IsCompletedQuestClaimed("Chapter1-2"));
    EXPECT_FLOAT_EQ(gm->Money(), 1100);
    EXPECT_EQ(gm->SpecialToken(), 0) << "the chapter pays after the finishing cutscene";
    Settle();
    // The second talk must not pay the claim again: money stays at 1100 while the tokens go from 0
    // to 5.
    Talk(chapter->mayor.get());
    EXPECT_FLOAT_EQ(gm->Money(), 1100);
    EXPECT_EQ(gm->SpecialToken(), 5);
    EXPECT_TRUE(chapter->vendor->gameObject().activeSelf());
    EXPECT_EQ(chapter->vendor->questScript->currentQuest()->QuestID, "Chapter1-3");
}

// That wait is what the data check warns of; the example chapter itself passes it.
TEST_F(ChapterTest, TheDataCheckFindsWhatWouldBreakTheStory) {
    Begin();
    // The untouched chapter has to come out empty, so that the four faults counted below stem from
    // the three edits.
    EXPECT_EQ(StoryDataFaults(*chapter), std::vector<std::string>{});
    chapter->finishQuestCutscenes.push_back(Cutscene("Chapter1-2", &chapter->mayor->gameObject(), 1));
    chapter->rules.talkOnly = {"Chapter1-1"};
    MultiNPCCutsceneStuff silent;
    silent.questID = "Chapter1-3";
    // A line with no speaker, in a cutscene that places no NPCs.
    silent.dialogues = {{nullptr, "who?", "siapa?", 1}};
    chapter->startingQuestMultiNPCCutscenes = {silent};
    EXPECT_EQ(StoryDataFaults(*chapter).size(), 4u);
}

TEST_F(ChapterTest, SkipStepsThroughTheLinesAndTheLastEndsTheCutscene) {
    kv::GameObject* second = kv::GameObject::Create("Chapter2", storyRoot);
    QuietChapter* later = second->AddComponent<QuietChapter>();
    Begin();
    EXPECT_FALSE(SkipStoryDialogue()) << "no line showing";

    Talk(chapter->mayor.get());
    // Both chapters would now accept a skip, so the order in which they are asked decides whose
    // line moves.
    later->isDialogueSkippable = true;
    EXPECT_TRUE(SkipStoryDialogue());
    EXPECT_EQ(Bubble(chapter->mayor.get()), "line 2") << "chapter 1 is asked first";
    Step(50);  // the skipped line's timer is gone; the new one has 5 s left
    EXPECT_EQ(Bubble(chapter->mayor.get()), "line 2");
    EXPECT_TRUE(chapter->isInCutscene());

    // With the second chapter out of the way, the final false means that nothing is left to skip
    // anywhere.
    later->isDialogueSkippable = false;
    EXPECT_TRUE(SkipStoryDialogue());
    EXPECT_FALSE(chapter->isDialogueSkippable);
    EXPECT_FALSE(chapter->isInCutscene());
    EXPECT_FALSE(BubbleShown(chapter->mayor.get()));
    EXPECT_FALSE(SkipStoryDialogue());
}

TEST_F(ChapterTest, ThePlayersInteractSkipsALineBeforeAnythingElse) {
    // Created inactive so that the player script is in place before the object first wakes.
    kv::GameObject* view = kv::GameObject::Create("Player", nullptr, false);
    auto* player = view->AddComponent<PlayerScript>();
    view->SetActive(true);
    Begin();
    Talk(chapter->mayor.get());
    player->Interact();
    EXPECT_EQ(Bubble(chapter->mayor.get()), "line 2");
    // The press is spent on the line and does not reach the quest.
    EXPECT_FALSE(book->IsQuestComplete("Chapter1-1"));
}

// The mayor speaks twice, then a passer-by with no quest of his own: the bubble moves only on a
// change of speaker, and after a starting cutscene only the quest NPC gets his talk back.
TEST_F(ChapterTest, AMultiNPCCutscenePassesTheBubbleOnAChangeOfSpeaker) {
    NPCMayorScript* passerBy = MakeNPC("PasserBy", storyRoot, false);
    MultiNPCCutsceneStuff scene;
    scene.questID = "Chapter1-2";
    // Each entry names an NPC, the spot where he starts and the one where he ends. The passer-by
    // is put at x = 2 when the scene opens and at x = 4 once it is over.
    scene.NPCPositions = {{chapter->mayor, Spot("A", {1, 0, 0}, storyRoot), Spot("A2", {3, 0, 0}, storyRoot), true},
                          {passerBy, Spot("B", {2, 0, 0}, storyRoot), Spot("B2", {4, 0, 0}, storyRoot), false}};
    // The lines are long, so the skips move this scene on and not the timers.
    scene.dialogues = {
        {chapter->mayor, "one", "satu", 10}, {chapter->mayor, "two", "dua", 10}, {passerBy, "three", "tiga", 10}};
    chapter->startingQuestMultiNPCCutscenes = {scene};
    Begin();

    // Started directly and not by a talk, so the book has no reason to open the quest; the last
    // check relies on that.
    chapter->StartStartingCutscene("Chapter1-2");
    EXPECT_FALSE(TalkShown(chapter->mayor.get()));
    EXPECT_EQ(passerBy->transform().position(), Vector3(2, 0, 0));
    EXPECT_EQ(Bubble(chapter->mayor.get()), "one");
    SkipStoryDialogue();
    EXPECT_TRUE(BubbleShown(chapter->mayor.get()));
    EXPECT_EQ(Bubble(chapter->mayor.get()), "two");
    SkipStoryDialogue();
    EXPECT_FALSE(BubbleShown(chapter->mayor.get()));
    EXPECT_TRUE(BubbleShown(passerBy));
    EXPECT_EQ(Bubble(passerBy), "three");
    SkipStoryDialogue();
    // The end state is read only after a step, unlike in the single-speaker test, where the last
    // skip ends the cutscene at once.
    Step();
    EXPECT_FALSE(chapter->isInCutscene());
    EXPECT_FALSE(BubbleShown(passerBy));
    EXPECT_EQ(passerBy->transform().position(), Vector3(4, 0, 0));
    EXPECT_TRUE(TalkShown(chapter->mayor.get()));
    EXPECT_FALSE(book->IsQuestStarted("Chapter1-2")) << "a starting record does not advance";
}

TEST_F(ChapterTest, ATrackHoldsOnePairAndACutsceneDropsItUntilTheNPCIsBack) {
    Begin();
    int days = 0, nights = 0;
    {
        // The block ends the track's life early, so that its destructor can be checked too.
        DayNightTrack track;
        track.Arm(
            chapter, [&] { ++days; }, [&] { ++nights; });
        // Arming again replaces the first pair. If both were kept, one nightfall would bring
        // nights to 2.
        track.Arm(
            chapter, [&] { ++days; }, [&] { ++nights; });
        clock->SetIsNight(true);
        EXPECT_EQ(nights, 1);
        track.Drop();
        clock->SetIsNight(false);
        EXPECT_EQ(days, 0);
        // Armed once more so that the destructor has a pair to take along; if it stayed behind,
        // the next nightfall would raise nights to 2.
        track.Arm(
            chapter, [&] { ++days; }, [&] { ++nights; });
    }
    clock->SetIsNight(true);
    EXPECT_EQ(nights, 1) << "a track leaving takes its pair along";

    NPCMayorScript* vendor = chapter->vendor.get();
    chapter->ArmTrack(chapter->vendorTrack, vendor, chapter->vendorNightPos.get(), chapter->vendorAwayPos.get(), true);
    chapter->finishQuestCutscenes.push_back(Cutscene("Chapter1-9", &vendor->gameObject(), 1));
    chapter->StartEndingCutscene("Chapter1-9");
    // Daybreak would normally send the vendor to his away spot, but the cutscene has taken his
    // track off the clock.
    clock->SetIsNight(false);
    EXPECT_FALSE(vendor->isWalking()) << "acting, off the clock";
    Settle();
    // Once the cutscene has settled the track works again, and nightfall sends him to his night
    // spot.
    clock->SetIsNight(true);
    EXPECT_TRUE(vendor->isWalking());
    EXPECT_EQ(vendor->idlePos.get(), chapter->vendorNightPos.get());

    chapter->Leave(vendor, chapter->vendorAwayPos.get());
    // A full day and night gives a track that was still armed the chance to call him back to the
    // night spot.
    clock->SetIsNight(false);
    clock->SetIsNight(true);
    EXPECT_EQ(vendor->idlePos.get(), chapter->vendorAwayPos.get()) << "a giver who leaves is off the clock";
}

// A guard who wants paying, in town by night: away by day with his pay trigger off; at night he
// walks in and, on arrival, offers his talk until his quest is open, then his pay trigger.
TEST_F(ChapterTest, APayingNPCComesInAtItsTimeAndOffersTalkOrPayByItsQuest) {
    Begin();
    NPCMayorScript* guard = chapter->vendor.get();
    // The vendor and the mayor's trigger are borrowed to play the guard and his pay trigger.
    OnTriggerPayMoney* pay = chapter->mayorPayTrigger.get();
    Transform* post = chapter->vendorNightPos.get();
    Transform* away = chapter->vendorAwayPos.get();
    ChapterScript::Show(guard, true);
    // Places him at once by the current time. It is day and he belongs to the night, so he is put
    // at the away spot with talk and pay both off.
    ChapterScript::PlacePayByClock(guard, pay, "Chapter1-2", post, away, true);
    EXPECT_EQ(guard->transform().position(), away->position());
    EXPECT_FALSE(TalkShown(guard));
    EXPECT_FALSE(pay->gameObject().activeSelf());

    chapter->ArmPayTrack(chapter->vendorTrack, guard, pay, "Chapter1-2", post, away, true);
    // The unstarted case has to come first, since the quest stays open once started. It starts
    // after the track was armed, so the track must look the quest up on arrival and not when it is
    // armed.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "quest open" : "quest not started");
        if (open) book->StartQuest("Chapter1-2");
        // The first pass ends at night, so day has to come first for nightfall to be a change
        // again.
        clock->SetIsNight(false);
        clock->SetIsNight(true);
        // Puts him on his post instead of waiting for the walk; the step then lets his arrival be
        // noticed.
        guard->transform().SetPosition(post->position());
        Step();
        EXPECT_EQ(TalkShown(guard), !open);
        EXPECT_EQ(pay->gameObject().activeSelf(), open);
    }
    clock->SetIsNight(false);
    EXPECT_FALSE(pay->gameObject().activeSelf());
    EXPECT_EQ(guard->idlePos.get(), away);
}

TEST_F(ChapterTest, TheSavedWorldIsLaidOutOnceAndAResumedBossQuestFightsAtOnce) {
    record = {{"Chapter1-1", 1, true}, {"Chapter1-2", 1, true}, {"Chapter1-3", 0, false}};
    chapter->bossFightStuff = kv::GameObject::Create("Fight", storyRoot, false);
    // Set before Begin, because the layout reads the clock: the vendor must already stand at his
    // night spot.
    clock->SetIsNight(true);
    Begin();
    // There is no talk or step after Begin, so resuming a running boss quest has to start the
    // fight by itself.
    EXPECT_TRUE(chapter->bossFightStuff->activeSelf());
    EXPECT_TRUE(gm->isBGMOverriden);
    EXPECT_FALSE(gm->IsKaveloOpen());
    EXPECT_FALSE(chapter->mayor->gameObject().activeSelf());
    EXPECT_EQ(chapter->vendor->transform().position(), chapter->vendorNightPos->position());

    // The arguments describe an early state of the chain. Laying the world out again from them
    // could bring the mayor back, so the call must change nothing.
    chapter->SetInitialStates("Chapter1-1", false, false);  // a later giver's call
    EXPECT_FALSE(chapter->mayor->gameObject().activeSelf());
}

TEST_F(ChapterTest, ATimelinesSignalReachesItsChapterWhichEndsTheTimeline) {
    auto asset = std::make_shared<TimelineAsset>("BossFightStarts");
    asset->AddTrack(TrackKind::Signal, "").Signal(1, "StartBossFight");
    asset->fixedDuration = 5;
    // The lambda holds the asset by shared pointer, which keeps it alive for as long as the
    // template can build from it.
    const TemplateRef timeline = MakeTemplate("Story/BossFightStarts", [asset] {
        GameObject* go = GameObject::Create("BossFightStarts", nullptr, false);
        go->AddComponent<PlayableDirector>()->asset = asset;
        go->AddComponent<TimelineSignalsScript>();
        return go;
    });
    chapter->bossFightStuff = GameObject::Create("Fight", storyRoot, false);
    Begin();
    // The reference turns empty when the object is destroyed, which is how the test sees the
    // timeline go.
    Ref<GameObject> playing(chapter->PlayTimeline(timeline));
    ASSERT_TRUE(playing);
    Step(5);
    EXPECT_FALSE(chapter->bossFightStuff->activeSelf());
    // Five steps end before the signal at 1 s, so fifteen stay under 3 s. The timeline lasts 5 s,
    // so it is gone because the chapter ended it and not because it ran out.
    Step(10);
    EXPECT_TRUE(chapter->bossFightStuff->activeSelf());
    EXPECT_FALSE(playing);
    EXPECT_EQ(chapter->currentActiveTimeline.get(), nullptr);
}

// The later chapters' end objects come from the claims in the save, once the book holds them.
TEST_F(ChapterTest, TheEndObjectsOfEachFinishedChapterAreRestoredAtLoad) {
    // Chapter 2's last quest is claimed while chapter 3's is only running, so just the first
    // counts as finished.
    record.push_back({"Chapter2-26", 1, true});
    record.push_back({"Chapter3-37", 0, false});
    auto object = [this](const char* name) { return Ref<GameObject>(GameObject::Create(name, storyRoot)); };
    // An empty slot in the list has to be passed over.
    refs->ch2ObjectsToDeactivateWhenEndingTimelineStarts = {object("Ch2Before"), nullptr};
    refs->ch2ObjectsToActivateAfterEndingTimelineFinished = {object("Ch2After")};
    refs->ch3ObjectsToActivateAfterFinalQuest = {object("Ch3After")};
    refs->ch3ObjectsToDeactivateAfterFinalQuest = {object("Ch3Before")};
    Begin();
    EXPECT_FALSE(refs->ch2ObjectsToDeactivateWhenEndingTimelineStarts[0]->activeSelf());
    EXPECT_TRUE(refs->ch2ObjectsToActivateAfterEndingTimelineFinished[0]->activeSelf());
    // This object was created active, so an unfinished chapter must also have its end objects
    // switched off, not merely left as they were.
    EXPECT_FALSE(refs->ch3ObjectsToActivateAfterFinalQuest[0]->activeSelf());
    EXPECT_TRUE(refs->ch3ObjectsToDeactivateAfterFinalQuest[0]->activeSelf());
}

TEST_F(ChapterTest, AClaimedChainHandsOverToTheNextChapterOnce) {
    record = {{"Chapter1-1", 1, true}, {"Chapter1-2", 1, true}, {"Chapter1-3", 1, true}};
    // Counts builds over both Begin and the explicit call, so a chapter made by each of them would
    // show as 2.
    int made = 0;
    chapter->rules.nextChapter = MakeTemplate("Story/Chapter2", [&made] {
        ++made;
        kv::GameObject* go = kv::GameObject::Create("Chapter2", nullptr, false);
        go->AddComponent<QuietChapter>();
        return go;
    });
    bool ended = false;
    Begin();
    // Set after Begin, so it is the explicit hand-over that has to report the end.
    chapter->rules.setAfterFinalQuestObjects = [&ended](bool done) { ended = done; };
    chapter->HandOverToNextChapter();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(ended);
    EXPECT_NE(ChapterNumber(2), nullptr);
}

}  // namespace
