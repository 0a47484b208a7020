/*
 * Runs the quest book through starting, progress, completion, claiming and loading, and checks the
 * events and the saved record it leaves. The fixture gives the book a table of definitions and a
 * list of saved entries, and turns its four events into strings such as "start A2", so a case can
 * compare their order as one list. The book edits the loaded entries in place, so results can be
 * read from the fixture's own record as well as through the book. Logged errors are collected too,
 * which separates a harmless question from a faulty change.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/services/GameServices.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/quests/QuestManager.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace kv;
using namespace kav;

namespace {

QuestNPC Def(std::string id, int goal, std::string next = "") {
    QuestNPC q;
    q.QuestID = std::move(id);
    q.MaxProgress = goal;
    q.NextQuestID = std::move(next);
    q.QuestPopUpText = {"STEP!", "LANGKAH!"};
    return q;
}

// Game services that are always signed in and remember what was reported.
struct RecordingGames final : GameServicesBackend {
    explicit RecordingGames(std::vector<std::string>& out) : reported(out) {}
    void Connect(Replies) override {}
    bool IsSignedIn() override { return true; }
    void SignIn() override {}
    // Answers within the call, so a report can be checked straight after the claim that caused it.
    void ReportProgress(std::string id, double, std::function<void(AchievementReport)> done) override {
        reported.push_back(id);
        done({id, ""});
    }
    std::vector<std::string>& reported;
};

// A three-quest chain, a talk-only quest and a saved entry whose definition is missing.
class QuestBook : public ::testing::Test {
protected:
    void SetUp() override {
        rt.SetLogSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Error) errors.emplace_back(m);
        });
        book = QuestManager::Instance();
        book->questNPCs = {Def("A1", 1, "A2"), Def("A2", 3, "A3"), Def("A3", 2), Def("Talk", 1)};
        // -1 marks a quest not started and 0 one started without progress; Orphan is started but
        // has no definition in the table.
        record = {{"A1", -1, false}, {"A2", -1, false}, {"A3", -1, false}, {"Talk", -1, false}, {"Orphan", 0, false}};
        book->LoadQuestData(record);
        // These listeners are added first, so an event is written down before a case's own
        // listeners react to it.
        for (auto* e : {&book->OnQuestStart, &book->OnAddProgress, &book->OnQuestFinish, &book->OnQuestClaimed}) {
            const char* name = e == &book->OnQuestStart    ? "start"
                               : e == &book->OnAddProgress ? "add"
                               : e == &book->OnQuestFinish ? "finish"
                                                           : "claim";
            e->Add([this, name](const std::string& id) { events.push_back(std::string(name) + " " + id); });
        }
    }
    // For ids in the record: GetQuestData gives null for others.
    const QuestData& Entry(const std::string& id) { return *book->GetQuestData(id); }

    Runtime rt{7};
    QuestManager* book = nullptr;
    std::vector<QuestData> record;
    std::vector<std::string> events;
    std::vector<std::string> errors;
};

TEST_F(QuestBook, StartingTwiceStartsOnce) {
    book->StartQuest("A2");
    book->StartQuest("A2");
    EXPECT_EQ(events, std::vector<std::string>{"start A2"});
    EXPECT_EQ(Entry("A2").CurrentProgress, 0);
    EXPECT_TRUE(book->IsQuestStarted("A2"));
    EXPECT_FALSE(book->IsQuestComplete("A2"));
}

TEST_F(QuestBook, ProgressOvershootsTheGoalThenIsRefused) {
    book->AddQuestProgress("A2", 1);  // not started: nothing at all
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Entry("A2").CurrentProgress, -1);

    book->StartQuest("A2");
    book->AddQuestProgress("A2", 2);
    // 2 + 5 = 7 passes the goal of 3 and is stored as it is, not cut down to 3.
    book->AddQuestProgress("A2", 5);
    EXPECT_EQ(Entry("A2").CurrentProgress, 7);
    EXPECT_TRUE(book->IsQuestComplete("A2"));
    book->AddQuestProgress("A2", 1);  // complete: refused
    EXPECT_EQ(Entry("A2").CurrentProgress, 7);
    // The step that reaches the goal raises finish before its own add.
    EXPECT_EQ(events, (std::vector<std::string>{"start A2", "add A2", "finish A2", "add A2"}));
}

TEST_F(QuestBook, AClaimNeedsNoCompletionAndEndsProgress) {
    book->StartQuest("A3");
    book->ClaimCompletedQuest("A3");
    EXPECT_TRUE(book->IsCompletedQuestClaimed("A3"));
    // 0 of 2 done: claiming leaves the progress alone, so claimed and complete are separate
    // answers.
    EXPECT_FALSE(book->IsQuestComplete("A3"));
    book->AddQuestProgress("A3", 2);
    EXPECT_EQ(Entry("A3").CurrentProgress, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"start A3", "claim A3"}));
}

// A chapter that adds a talk's progress at its start and claims it at its finish does both
// inside StartQuest, in this order, and the book's list is the record's own.
TEST_F(QuestBook, ListenersCarryATalkOnInsideTheStart) {
    book->OnQuestStart.Add([this](const std::string& id) { book->AddQuestProgress(id, 1); });
    book->OnQuestFinish.Add([this](const std::string& id) { book->ClaimCompletedQuest(id); });
    book->StartQuest("Talk");
    // The add comes last because AddQuestProgress raises it after the finish listeners, and the
    // claim inside them, have returned.
    EXPECT_EQ(events, (std::vector<std::string>{"start Talk", "finish Talk", "claim Talk", "add Talk"}));
    EXPECT_EQ(record[3], (QuestData{"Talk", 1, true}));
}

TEST_F(QuestBook, TheOngoingQuestIsTheFirstUnclaimedOfTheChain) {
    struct Case {
        std::vector<const char*> claimed;
        const char* from;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases{
        {{}, "A1", "A1"},
        {{"A1"}, "A1", "A2"},
        {{"A1", "A2"}, "A1", "A3"},
        {{"A1", "A2", "A3"}, "A1", std::nullopt},
        {{"A1"}, "A2", "A2"},
        {{"A2"}, "A1", "A1"},  // the walk stops at the first unclaimed, even before a claimed one
    };
    for (const Case& c : cases) {
        // Flags are written straight into the record, so no claim event or sound comes into it;
        // resetting them keeps the rows apart.
        for (QuestData& q : record) q.isClaimed = false;
        for (const char* id : c.claimed) book->GetQuestData(id)->isClaimed = true;
        const QuestData* q = book->GetQuestDataOngoingProgress(c.from);
        EXPECT_EQ(q ? std::optional(q->QuestID) : std::nullopt, c.expected) << c.from << " / " << c.claimed.size();
    }
    EXPECT_TRUE(errors.empty());

    // A chain that loops round in the data ends the walk with a fault instead of hanging.
    book->questNPCs[2].NextQuestID = "A1";
    // With A3 leading back to A1 and all claimed, the walk meets no unclaimed quest to stop at:
    // A1, A2, A3, A1 and so on.
    for (QuestData& q : record) q.isClaimed = true;
    EXPECT_EQ(book->GetQuestDataOngoingProgress("A1"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(QuestBook, UnknownIdsGiveEmptyAnswersAndChangeNothing) {
    EXPECT_EQ(book->GetQuestData("Nope"), nullptr);
    EXPECT_EQ(book->GetQuestNPC("Nope"), nullptr);
    EXPECT_EQ(book->GetQuestNext("Nope"), "");
    EXPECT_EQ(book->GetQuestNext("A3"), "");
    EXPECT_EQ(book->GetQuestNext("A1"), "A2");
    // The goal of a quest without a definition reads as -1; even so, Orphan at progress 0 must not
    // count as complete below.
    EXPECT_EQ(book->GetMaxProgress(Entry("Orphan")), -1.0f);
    EXPECT_EQ(book->GetMaxProgress(Entry("A2")), 3.0f);
    EXPECT_EQ(book->GetQuestIcon("Nope"), nullptr);
    EXPECT_EQ(book->GetQuestPopUpText(Entry("Orphan")), nullptr);
    EXPECT_EQ(book->GetQuestDescriptions("Nope"), nullptr);
    EXPECT_FALSE(book->IsHideQuestProgress("Nope"));
    EXPECT_FALSE(book->IsQuestStarted("Nope"));
    EXPECT_FALSE(book->IsQuestComplete("Orphan"));  // started, but no goal to reach
    EXPECT_FALSE(book->IsCompletedQuestClaimed("Nope"));
    EXPECT_TRUE(errors.empty());

    // Changing what the table or the record lacks is a fault of the data: logged, nothing done.
    const std::vector<QuestData> before = record;
    book->StartQuest("Nope");
    book->AddQuestProgress("Nope", 1);
    book->ClaimCompletedQuest("Nope");
    // Orphan stands in the record but not in the table; that is refused like an unknown id, making
    // four errors for four calls.
    book->AddQuestProgress("Orphan", 1);
    EXPECT_EQ(record, before);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(errors.size(), 4u);
}

// The start and the claim each play their sound, once; each accepted step pops up its line in the
// player's language, and a refused one shows nothing.
TEST_F(QuestBook, TheBookIsHeardAndSeen) {
    rt.Service<AudioSystem>().OpenSilent();
    AudioManager* audio = AudioManager::Instance();
    // 800 samples at 8000 Hz: the clip lasts 0.1 s.
    auto sound = [](const char* name) {
        return AudioData{name, std::make_shared<AudioClip>(name, std::vector<std::int16_t>(800, 1000), 1, 8000)};
    };
    GameObject* root = GameObject::Create("UIUtilityManager", nullptr, false);
    UIUtilityManager* ui = root->AddComponent<UIUtilityManager>();
    GameObject* line = GameObject::Create("PopUp", root);
    line->AddComponent<ui::CanvasGroup>();
    ui->popUpText = line->AddComponent<ui::Text>();
    root->SetActive(true);
    // 3 s in steps of 0.1 s, enough for the clip to end and the pop-up to clear, so the next check
    // starts from silence and a blank line.
    auto settle = [this] {
        for (int i = 0; i < 30; ++i) rt.Frame(0.1f);
    };

    // One clip in the table at a time: a playing source then proves which sound was asked for.
    audio->ListAudioData() = {sound("questInteract")};
    book->StartQuest("A2");
    EXPECT_TRUE(audio->AudioSourceSFX()->isPlaying());
    settle();
    book->StartQuest("A2");
    EXPECT_FALSE(audio->AudioSourceSFX()->isPlaying());

    // A1 was not started, so the step is refused and the line stays blank.
    book->AddQuestProgress("A1", 1);
    EXPECT_EQ(ui->popUpText->text(), "");
    book->AddQuestProgress("A2", 1);
    // No language is set in this case, and the second of the two texts in Def is the one shown.
    EXPECT_EQ(ui->popUpText->text(), "LANGKAH!");
    settle();

    audio->ListAudioData() = {sound("questFinish")};
    book->ClaimCompletedQuest("A2");
    EXPECT_TRUE(audio->AudioSourceSFX()->isPlaying());
    EXPECT_EQ(ui->popUpText->text(), "");
}

TEST_F(QuestBook, AChapterEndReportsItsAchievementWhenClaimedAndAtEveryLoad) {
    std::vector<std::string> reported;
    rt.Service<GameServices>().SetBackend(std::make_unique<RecordingGames>(reported));
    // A2 carries the achievement too, so the load below would report twice if it ignored the claim
    // flag.
    for (QuestNPC* def : {&book->questNPCs[1], &book->questNPCs[2]}) {
        def->completeMobileAchievement = true;
        def->mobileAchToComplete = MobileAchievementManager::AchievementIdEnum::FinishCh2;
    }
    book->ClaimCompletedQuest("A1");  // names none
    book->ClaimCompletedQuest("A3");
    EXPECT_EQ(reported, std::vector<std::string>{"FinishCh2"});
    std::vector<QuestData> later{{"A1", 1, true}, {"A2", 3, false}, {"A3", 2, true}};
    book->LoadQuestData(later);  // A2 is not claimed yet: only A3 reports again
    EXPECT_EQ(reported, (std::vector<std::string>{"FinishCh2", "FinishCh2"}));
}

TEST_F(QuestBook, LoadingAnotherListMovesTheBookOntoIt) {
    book->StartQuest("A1");
    std::vector<QuestData> other{{"A1", 5, true}};
    book->LoadQuestData(other);
    EXPECT_TRUE(book->IsCompletedQuestClaimed("A1"));
    EXPECT_EQ(book->GetQuestData("A2"), nullptr);
    // Addresses are compared: the book works on the caller's list itself, so that list has to
    // outlive its use.
    EXPECT_EQ(&book->questDatas(), &other);
    EXPECT_EQ(record[0].CurrentProgress, 0);  // the first list keeps what was done to it
}

}  // namespace
