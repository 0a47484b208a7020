/*
 * Checks sign-in and achievements against a local backend that keeps its state in a data folder.
 * Calls queue their answers for the next frame, so a test makes its calls, runs one frame and then
 * looks at what was reported. Opening a second game on the same folder shows what was stored, and
 * opening one on another folder shows what is kept apart.
 */
#include "engine/services/GameServices.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/services/LocalGameServices.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace kv;
namespace fs = std::filesystem;

namespace {

// One game on one data folder, signed in as the machine's account `user`.
struct Game {
    Runtime rt;
    GameServices* games = nullptr;
    LocalGameServices* local = nullptr;
    std::vector<SignInStatus> statuses;

    Game(const fs::path& data, const std::string& user) {
        rt.SetLogSink([](LogLevel, std::string_view) {});
        games = &rt.Service<GameServices>();
        auto backend = std::make_unique<LocalGameServices>(data, PlayerAccount{user, "Sari Dewi"});
        // Taken before the move empties the unique_ptr; the tests reach the faults and the stored
        // progress through it.
        local = backend.get();
        games->SetBackend(std::move(backend));
        games->onStatusChanged.Add([this](const SignInStatus& s) { statuses.push_back(s); });
    }
};

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kv-games-XXXXXX";
        root = ::mkdtemp(tmpl);
        fs::create_directories(root / "a");
        fs::create_directories(root / "b");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(GameServicesTest, ASignInOutlivesTheRunAndNamesTheSamePlayerInEveryFolder) {
    {
        // This game ends with the block, so the next one on the same folder can know of the
        // sign-in from the stored data alone.
        Game g(root / "a", "sari");
        EXPECT_FALSE(g.games->IsSignedIn());
        g.games->SignIn();
        EXPECT_TRUE(g.statuses.empty()) << "the answer comes after the call";
        g.rt.Frame(0.02f);
        ASSERT_EQ(g.statuses.size(), 1u);
        EXPECT_EQ(g.statuses[0].status, AuthStatus::SignedIn);
        EXPECT_EQ(g.statuses[0].playerId, "sari");
        EXPECT_EQ(g.statuses[0].displayName, "Sari Dewi");
        EXPECT_TRUE(g.statuses[0].error.empty());
    }
    Game again(root / "a", "sari");
    EXPECT_TRUE(again.games->IsSignedIn());
    Game other(root / "b", "sari");
    EXPECT_FALSE(other.games->IsSignedIn());
    other.games->SignIn();
    other.rt.Frame(0.02f);
    ASSERT_EQ(other.statuses.size(), 1u);
    // The id follows the account and not the folder: folder b knew of no sign-in, yet names the
    // same player.
    EXPECT_EQ(other.statuses[0].playerId, "sari");
}

TEST_F(GameServicesTest, FailedSignInsSayWhyAndLeaveThePlayerSignedOut) {
    Game g(root / "a", "sari");
    g.local->faults.unavailable = true;
    g.games->SignIn();
    // The second attempt fails for another reason, a write that cannot be made, and both answers
    // arrive in the one frame below.
    g.local->faults = {.unavailable = false, .failWrites = true};
    g.games->SignIn();
    g.rt.Frame(0.02f);
    ASSERT_EQ(g.statuses.size(), 2u);
    for (const SignInStatus& s : g.statuses) {
        EXPECT_EQ(s.status, AuthStatus::SignedOut);
        EXPECT_FALSE(s.error.empty());
    }
    // The faults are lifted first, so being signed out cannot be put down to a backend that is
    // still unavailable.
    g.local->faults = {};
    EXPECT_FALSE(g.games->IsSignedIn());
}

TEST_F(GameServicesTest, AchievementsAreReportedOnlyWhileSignedInAndOnlyToAnAskerStillThere) {
    Game g(root / "a", "sari");
    std::vector<AchievementReport> reports;
    auto note = [&](const AchievementReport& r) { reports.push_back(r); };
    GameObject* asker = GameObject::Create("Asker");
    // Reported before the sign-in, so it is dropped: its progress is still 0 at the end.
    g.games->ReportAchievementProgress("FinishCh1", 100, asker, note);
    g.games->SignIn();
    // Counts although no frame has passed since SignIn: the sign-in holds at once, and just its
    // answer waits.
    g.games->ReportAchievementProgress("FinishCh3", 100, asker, note);
    g.local->faults.failWrites = true;
    g.games->ReportAchievementProgress("FinishCh4", 100, asker, note);
    // Lifted before the frame runs, yet FinishCh4 stays at 0: the fault in force at the call
    // decides.
    g.local->faults = {};
    g.games->ReportAchievementProgress("FinishCh2", 100, asker, note);
    // With the asker gone the answers are dropped, but the progress already reported stays.
    g.rt.DestroyImmediate(asker);
    g.rt.Frame(0.02f);
    EXPECT_TRUE(reports.empty()) << "the asker went before the answers came";

    GameObject* next = GameObject::Create("Next");
    // 50 after 100 succeeds as a report and leaves the stored value at 100.
    g.games->ReportAchievementProgress("FinishCh2", 50, next, note);
    g.rt.Frame(0.02f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].succeeded());
    EXPECT_EQ(g.local->ProgressOf("FinishCh1"), 0);
    EXPECT_EQ(g.local->ProgressOf("FinishCh3"), 100);
    EXPECT_EQ(g.local->ProgressOf("FinishCh4"), 0);
    EXPECT_EQ(g.local->ProgressOf("FinishCh2"), 100) << "progress never goes back";

    Game later(root / "a", "sari");
    EXPECT_TRUE(later.games->IsSignedIn());
    later.games->ReportAchievementProgress("FinishCh1", 100, nullptr, note);
    later.rt.Frame(0.02f);
    // Storing FinishCh1 from a new game must not wipe what the earlier one stored.
    EXPECT_EQ(later.local->ProgressOf("FinishCh3"), 100);
}

}  // namespace
