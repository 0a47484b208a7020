/*
 * Plays runs of the game on one temporary data folder to check when AppUpdateChecker offers an
 * update. Run builds a new Runtime, sets its clock, opens the settings file, loads a menu scene
 * and starts the checker's coroutine there; Play steps frames so that its delay can pass. The
 * settings file carries over from run to run, while the prompts that Offers counts belong to the
 * current Runtime.
 */
#include "StoreFixtures.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/services/Updates.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/store/AppUpdateChecker.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace kv;
using namespace kav;
namespace fs = std::filesystem;

namespace {

struct Menu final : Component {};

// The main menu's script as far as the checker sees it: registered, but not running the menu.
void AddMainMenu(GameObject* go) {
    // The object is off while the script is added and disabled; on an active object the script
    // could start before SetEnabled(false) reached it.
    go->SetActive(false);
    go->AddComponent<MainMenuScript>()->SetEnabled(false);
    go->SetActive(true);
}

constexpr double kHour = 3600;

// Runs of the game on one data folder: each run is a fresh Runtime at a given wall-clock time.
class UpdateCheckTest : public ::testing::Test {
protected:
    // The test's name is part of the path, so tests do not share a folder, and clearing it first
    // drops what an aborted run left behind.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kv_update_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Newer("available");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Opening the stream truncates the file, so a later call replaces the status. The stream is a
    // temporary and closes at the end of the statement, before anything reads the file.
    void Newer(const char* status) {
        std::ofstream(dir / Updates::kFileName) << R"({"status": ")" << status << R"(", "version": "0.2.0"})";
    }
    // Starts a run at `hours` after the first one, plays its main menu for `seconds`.
    Runtime& Run(double hours, float seconds = 6) {
        Fresh(11);
        utcSeconds = 1.7e9 + hours * kHour;
        // Ticks are 100 ns, hence 1e7 per second. The clock reads utcSeconds, which Play does not
        // advance, so wall time stands still within a run.
        rt->clocks().utcTicks = [this] { return kUnixEpochTicks + std::int64_t(utcSeconds * 1e7); };
        rt->Service<Application>().SetPaths(dir, {});
        rt->Service<StoredSettings>().Open(dir / "settings.json");
        rt->resources().AddTemplate(std::string(RewardedAdConfirmPopup::RESOURCE_PATH), storetest::PromptTemplate());
        rt->RegisterScene("menu", [](Runtime&) {
            GameObject* go = GameObject::Create("Menu");
            go->AddComponent<Menu>();
            AddMainMenu(go);
        });
        rt->LoadScene("menu");
        // The previous pointer died with its Runtime, so it has to be looked up again in each run.
        menu = rt->FindObjectOfType<Menu>();
        menu->StartRoutine(AppUpdateChecker::CekSetelahJeda());
        Play(seconds);
        return *rt;
    }
    // The last run ends before the next begins, so that the next is the one game code talks to.
    void Fresh(std::uint64_t seed) {
        // Assigning alone would construct the new Runtime first and destroy the old one after it.
        rt.reset();
        rt = std::make_unique<Runtime>(seed);
    }
    void Play(float seconds) {
        // Half a second is exact in binary, so Play(6) is 12 frames and Play(0) none.
        for (float t = 0; t < seconds; t += 0.5f) rt->Frame(0.5f);
    }
    std::size_t Offers() { return rt->Service<Updates>().prompts().size(); }

    fs::path dir;
    std::unique_ptr<Runtime> rt;
    double utcSeconds = 0;
    Menu* menu = nullptr;
};

TEST_F(UpdateCheckTest, AnUpdateIsOfferedAtMostOnceADay) {
    Run(0, 4);
    EXPECT_EQ(Offers(), 0u);  // the menu waits 5 s first
    Play(2);
    ASSERT_EQ(Offers(), 1u);
    EXPECT_EQ(rt->Service<Updates>().prompts()[0].title, "New version available");
    EXPECT_FALSE(rt->Service<Updates>().prompts()[0].allowInstallIfDownloaded);
    menu->StartRoutine(AppUpdateChecker::CekSetelahJeda());
    Play(6);
    EXPECT_EQ(Offers(), 1u);  // once per run

    // Hours count from the first run, which made an offer at 0. 23 is too soon; 25 offers and
    // moves the stamp; 26 is one hour after that. 10 lies before the stamp, and a stamp in the
    // future must not block offers. The run at 23 leaves the stamp alone, or 25 would be too soon
    // as well.
    const struct {
        double hours;
        bool offered;
    } runs[]{{23, false}, {25, true}, {26, false}, {10, true}};  // the last: the clock went back
    for (const auto& r : runs) {
        SCOPED_TRACE(r.hours);
        Run(r.hours);
        EXPECT_EQ(Offers(), r.offered ? 1u : 0u);
    }
}

TEST_F(UpdateCheckTest, AnUnreadableStampCountsAsNeverOffered) {
    // "12ab" starts with digits, so the whole string has to parse, and the last value is too large
    // for a 64-bit integer. Each pass replaces the valid stamp left by the run before, which would
    // otherwise hold the offer back.
    for (const char* stamp : {"", "soon", "12ab", "99999999999999999999999"}) {
        SCOPED_TRACE(stamp);
        {
            Runtime prep;
            auto& s = prep.Service<StoredSettings>();
            s.Open(dir / "settings.json");
            s.SetString(AppUpdateChecker::KEY_TERAKHIR_DITAWARKAN, stamp);
            s.Save();
        }
        Run(0);
        EXPECT_EQ(Offers(), 1u);
    }
}

TEST_F(UpdateCheckTest, WithoutANetworkNothingIsAskedUntilTheMenuStartsAgain) {
    // No frames are played, so the network is off before the wait runs out.
    Run(0, 0);
    rt->Service<SystemInfo>().internetReachable = false;
    Play(6);
    EXPECT_EQ(Offers(), 0u);
    rt->Service<SystemInfo>().internetReachable = true;
    // The offline attempt must not use up the run's one check, or this start would offer nothing.
    menu->StartRoutine(AppUpdateChecker::CekSetelahJeda());
    Play(6);
    EXPECT_EQ(Offers(), 1u);
}

TEST_F(UpdateCheckTest, ADownloadedUpdateAsksToRestartOnlyInTheMenu) {
    Newer("downloaded");
    Run(0);
    ASSERT_TRUE(RewardedAdConfirmPopup::IsOpen());
    auto* prompt = rt->FindObjectOfType<RewardedAdConfirmPopup>();
    EXPECT_EQ(prompt->titleText->text(), "Update ready");
    prompt->watchButton->Press();
    ASSERT_EQ(Offers(), 1u);
    EXPECT_TRUE(rt->Service<Updates>().prompts()[0].allowInstallIfDownloaded);
    // A restart leaves the daily stamp unset, so it does not count as an offer.
    EXPECT_FALSE(rt->Service<StoredSettings>().HasKey(AppUpdateChecker::KEY_TERAKHIR_DITAWARKAN));

    // Confirmed after the menu has gone: nothing.
    Run(1);
    rt->RegisterScene("cafe", [](Runtime&) {});
    rt->LoadScene("cafe");
    // The popup outlives the scene change, so its button can still be pressed without a menu.
    rt->FindObjectOfType<RewardedAdConfirmPopup>()->watchButton->Press();
    EXPECT_EQ(Offers(), 0u);

    // The prompt already open for something else: no restart question.
    Newer("downloaded");
    Fresh(12);
    // Fresh does none of Run's setup, so the prompt's template has to be added by hand.
    rt->resources().AddTemplate(std::string(RewardedAdConfirmPopup::RESOURCE_PATH), storetest::PromptTemplate());
    RewardedAdConfirmPopup::ShowCustom({"Other"}, {"Question"}, {"Yes"}, {"No"}, {}, {});
    AppUpdateChecker::TanyaRestart();
    EXPECT_EQ(rt->FindObjectOfType<RewardedAdConfirmPopup>()->titleText->text(), "Other");
}

TEST_F(UpdateCheckTest, NoFileNoOfferAndAFailedRequestOnlyWarns) {
    fs::remove(dir / Updates::kFileName);
    Run(0);
    EXPECT_EQ(Offers(), 0u);
    EXPECT_EQ(rt->errorCount(), 0);

    Fresh(13);
    std::vector<std::string> warnings;
    rt->SetLogSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    rt->Service<Updates>().faults.requestFails = true;
    // Called directly, with no menu and no delay to play through.
    AppUpdateChecker::Cek();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("[AppUpdateChecker] Gagal cek update: ", 0), 0u);
}

}  // namespace
