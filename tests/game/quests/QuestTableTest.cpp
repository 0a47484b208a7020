/*
 * Tests the quest table in quests.yaml in two ways. First the real file goes through DataReader
 * and LoadQuests into ContentData, then through RegisterQuestBook into a QuestManager, whose
 * quests, chains and achievements are checked and then played. After that, copies of the file's
 * text are spoiled in one place each, written to a temporary folder and loaded again, and the
 * resulting DataProblem entries must name the reason. Both tests share the text in kTable, read
 * once at start-up, and a fixture holding the runtime and the errors it logged.
 */
#include "content/data/ContentData.hpp"
#include "content/quests/QuestBook.hpp"
#include "game/quests/QuestManager.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

using namespace kav;
using namespace kav::content;

namespace {

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened gives an empty string rather than an exception; the searches in
    // kTable would then find nothing.
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const std::string kTable = ReadFile(std::string(KV_SOURCE_DATA_DIR) + "/quests.yaml");

class QuestTable : public ::testing::Test {
protected:
    // Keeps messages of level Error and drops the rest, so a test can demand at its end that
    // nothing went wrong along the way.
    void SetUp() override {
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
    }
    kv::Runtime rt{11};
    std::vector<std::string> errors;
};

// The game's table through the template: every id in order, each chain ending, both languages,
// an icon for each quest, and a new game's list with every quest unstarted.
TEST_F(QuestTable, TheGamesQuestBookIsWhole) {
    auto data = std::make_shared<ContentData>();
    std::vector<DataProblem> problems;
    DataReader reader(std::string(KV_SOURCE_DATA_DIR) + "/quests.yaml", problems);
    LoadQuests(reader, data->quests);
    // ADD_FAILURE does not stop the test, so one run lists every problem in the table.
    for (const DataProblem& p : problems) ADD_FAILURE() << p.ToString();

    RegisterQuestBook(rt, data);
    QuestManager* book = QuestManager::Instance();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->gameObject().name(), "QuestManager");
    // The sizes must agree before going on, because the loop below reads questNPCs by the
    // positions of kAll.
    ASSERT_EQ(book->questNPCs.size(), QuestIds::kAll.size());
    std::vector<QuestData> record = NewGameQuests(*data);
    book->LoadQuestData(record);
    for (std::size_t i = 0; i < QuestIds::kAll.size(); ++i) {
        const QuestNPC& q = book->questNPCs[i];
        SCOPED_TRACE(q.QuestID);
        EXPECT_EQ(q.QuestID, QuestIds::kAll[i]);
        // A progress of -1 with the flag false is the unstarted state; 0 would not pass here.
        EXPECT_EQ(record[i], (QuestData{q.QuestID, -1, false}));
        EXPECT_GE(q.MaxProgress, 1);
        // Exactly two texts, index 0 for English and index 1 for Indonesian. The ASSERT stops the
        // test before the loop reads past a shorter list.
        ASSERT_EQ(q.QuestPopUpText.size(), 2u);
        ASSERT_EQ(q.QuestDescriptions.size(), 2u);
        for (std::size_t lang = 0; lang < 2; ++lang) {
            EXPECT_FALSE(q.QuestPopUpText[lang].empty());
            EXPECT_FALSE(q.QuestDescriptions[lang].empty());
        }
        // Equal texts would mean that one language was copied into the other's place and left
        // untranslated.
        EXPECT_NE(q.QuestPopUpText[0], q.QuestPopUpText[1]);
        EXPECT_NE(q.QuestDescriptions[0], q.QuestDescriptions[1]);
        ASSERT_NE(q.IconQuest, nullptr);
        EXPECT_EQ(q.IconQuest->texture->width(), 128);
        // An empty NextQuestID ends a chain; any other value has to lead to a quest that the book
        // knows.
        if (!q.NextQuestID.empty()) {
            EXPECT_NE(book->GetQuestNPC(q.NextQuestID), nullptr);
        }
    }
    // Walking each giver's chain reaches an end and visits every quest once.
    std::set<std::string> visited;
    for (int t = 0; t < kQuestNPCTypeCount; ++t) {
        std::string id(QuestChainHead(static_cast<QuestNPCType>(t)));
        for (int steps = 0; !id.empty(); ++steps) {
            // Bounds the walk, since a chain that leads back into itself would never give an empty
            // id. Steps 0 to 39 pass, so a chain may hold 40 quests and the 41st fails.
            ASSERT_LT(steps, 40) << "a chain from " << QuestChainHead(static_cast<QuestNPCType>(t)) << " loops";
            // insert gives false in second for an id already there, which catches a quest reached
            // twice, whether within one chain or from two givers.
            EXPECT_TRUE(visited.insert(id).second) << id;
            id = book->GetQuestNext(id);
        }
    }
    // Together with the check for repeats, the equal count shows that no quest is left outside the
    // chains.
    EXPECT_EQ(visited.size(), QuestIds::kAll.size());
    // Each chapter's last quest reports its chapter's achievement, and no other quest does.
    using Ach = MobileAchievementManager::AchievementIdEnum;
    const std::map<std::string, Ach> ends{{"Chapter1-10", Ach::FinishCh1},
                                          {"Chapter2-26", Ach::FinishCh2},
                                          {"Chapter3-37", Ach::FinishCh3},
                                          {"Chapter4-18", Ach::FinishCh4}};
    for (const QuestNPC& q : book->questNPCs) {
        const auto end = ends.find(q.QuestID);
        // Compares the flag with membership in the map, so both a missing achievement at a
        // chapter's end and a stray one elsewhere fail.
        EXPECT_EQ(q.completeMobileAchievement, end != ends.end()) << q.QuestID;
        if (end != ends.end()) {
            EXPECT_EQ(q.mobileAchToComplete, end->second) << q.QuestID;
        }
    }
    // The book plays a whole chain through on the real table.
    book->StartQuest(QuestIds::QUEST_SATPAM_1_ID);
    // Three steps are enough for the first Satpam quest. Once it is claimed, asking with the same
    // first id gives the giver's current quest, which is now Satpam2.
    book->AddQuestProgress(QuestIds::QUEST_SATPAM_1_ID, 3);
    EXPECT_TRUE(book->IsQuestComplete(QuestIds::QUEST_SATPAM_1_ID));
    book->ClaimCompletedQuest(QuestIds::QUEST_SATPAM_1_ID);
    EXPECT_EQ(book->GetQuestDataOngoingProgress(QuestIds::QUEST_SATPAM_1_ID)->QuestID, "Satpam2");
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(QuestTable, ABadEntryGivesItsLineAndReason) {
    struct Case {
        const char* from;
        const char* to;
        const char* reason;
    };
    // Each case changes one spot of the real table; the problem must point at that line.
    const std::vector<Case> cases{
        {"- id: Satpam2\n", "- id: Satpam9\n", "'Satpam9' is not a quest of the game"},
        {"- id: Listrik2\n", "- id: Listrik1\n", "'Listrik1' is there twice"},
        {"        goal: 1\n        popup: [\"POWER", "        goal: 0\n        popup: [\"POWER", "'goal' is 0"},
        {"        goal: 1\n        popup: [\"POWER", "        goal: 1.5\n        popup: [\"POWER", "whole number"},
        {"        icon: baton\n", "        icon: banana\n", "'banana' is not a quest icon"},
        {"achievement: FinishCh1", "achievement: FinishCh9", "'FinishCh9' is not an achievement"},
        {"popup: [\"BOMBER DOWN!\", \"TUKANG BOM TUMBANG!\"]", "popup: [\"BOMBER DOWN!\", \"\"]",
         "'popup' has no Indonesian text"},
        {"popup: [\"BOMBER DOWN!\", \"TUKANG BOM TUMBANG!\"]", "popup: [\"BOMBER DOWN!\"]",
         "'popup' should hold two texts"},
        {"        hideProgress: true\n        popup: [\"FEE", "        hideProgress: maybe\n        popup: [\"FEE",
         "'hideProgress' should be true or false"},
        {"  - giver: Satpam\n", "  - giver: Janitor\n", "'Janitor' is not a quest giver"},
        {"        goal: 3\n        popup: [\"BOMBER", "        goal: 3\n        reward: 5\n        popup: [\"BOMBER",
         "unknown key 'reward'"},
        {"    coin: AccentBlue\n", "    coin: Navy\n", "'Navy' is not a palette colour"},
    };
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("kv_quest_table_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = kTable;
        const auto at = text.find(c.from);
        // Fails when the real table was reworded and no longer holds the text; replace would throw
        // on npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(c.from), c.to);
        const int line = int(std::count(text.begin(), text.begin() + long(at) + long(std::strlen(c.to)) - 1, '\n')) + 1;
        std::ofstream(dir / "quests.yaml") << text;
        std::vector<DataProblem> problems;
        std::vector<QuestRow> rows;
        DataReader reader((dir / "quests.yaml").string(), problems);
        LoadQuests(reader, rows);
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems[0].reason.find(c.reason), std::string::npos) << problems[0].ToString();
        // The tolerance of one is for the longer replacements: with 'goal: 0' followed by the
        // popup line, the count gives the popup's line, one below the goal that is wrong.
        EXPECT_NEAR(problems[0].line, line, 1) << problems[0].ToString();
    }

    // Chains out of the game's order, and a chain that starts where its giver does not.
    struct Whole {
        std::string text;
        const char* reason;
    };
    // The Listrik block is taken to run from its giver line up to Emak's, so these two must follow
    // each other in that order in the table.
    const auto listrik = kTable.find("  - giver: Listrik\n"), emak = kTable.find("  - giver: Emak\n");
    std::string swapped = kTable;
    swapped.erase(listrik, emak - listrik);
    // Story is searched for after the erase, because its position may have shifted by the length
    // of the block taken out.
    swapped.insert(swapped.find("  - giver: Story\n"), kTable.substr(listrik, emak - listrik));
    std::string headless = kTable;
    // Removes the whole first entry, from its id line up to the next id, so that the Satpam chain
    // begins with Satpam2.
    headless.erase(headless.find("      - id: Satpam1\n"),
                   headless.find("      - id: Satpam2\n") - headless.find("      - id: Satpam1\n"));
    for (const Whole& w : {Whole{swapped, "'Listrik1' is out of order"},
                           Whole{headless, "the Satpam chain should start with 'Satpam1'"}}) {
        SCOPED_TRACE(w.reason);
        std::ofstream(dir / "quests.yaml") << w.text;
        std::vector<DataProblem> problems;
        std::vector<QuestRow> rows;
        DataReader reader((dir / "quests.yaml").string(), problems);
        LoadQuests(reader, rows);
        bool found = false;
        // Looks through every problem instead of the first, as moving or dropping a whole entry
        // can upset more than one rule.
        for (const DataProblem& p : problems) found = found || p.reason.find(w.reason) != std::string::npos;
        EXPECT_TRUE(found) << (problems.empty() ? "no problem" : problems[0].ToString());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
