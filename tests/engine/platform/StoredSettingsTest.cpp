/*
 * Takes StoredSettings through restarts, a damaged file, a failed save and kills in the middle of
 * saving. A restart is played by opening the same file from a second Runtime. The fixture gives
 * each test its own temporary folder, so no settings pass from one test to the next.
 */
#include "engine/platform/StoredSettings.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

using namespace kv;
namespace fs = std::filesystem;

namespace {

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so this must be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/kv-settings-XXXXXX";
        dir = ::mkdtemp(tmpl);
        file = dir / "settings.json";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, file;
};

TEST_F(StoredSettingsTest, ValuesSurviveARestartWithTheirTypes) {
    {
        Runtime rt;
        auto& s = rt.Service<StoredSettings>();
        s.Open(file);
        s.SetInt("saveNoticeShown", 1);
        s.SetString("SV_UpdateDitawarkanUtc", "638712345678901234");
        s.SetFloat("volume", 0.25f);
        s.SetInt("gone", 5);
        s.DeleteKey("gone");
        ASSERT_TRUE(s.Save());
    }
    Runtime rt;
    auto& s = rt.Service<StoredSettings>();
    s.Open(file);
    EXPECT_EQ(s.GetInt("saveNoticeShown"), 1);
    EXPECT_EQ(s.GetString("SV_UpdateDitawarkanUtc"), "638712345678901234");
    EXPECT_EQ(s.GetFloat("volume"), 0.25f);
    EXPECT_FALSE(s.HasKey("gone"));
    // Read as another type, or missing: the default.
    EXPECT_EQ(s.GetInt("SV_UpdateDitawarkanUtc", -1), -1);
    // The stored int 1 is not converted to 1.0; a getter of another type gives the default, here
    // 9.
    EXPECT_EQ(s.GetFloat("saveNoticeShown", 9.0f), 9.0f);
    EXPECT_EQ(s.GetString("KJ1_GrafisDipilihPemain", "none"), "none");
}

TEST_F(StoredSettingsTest, AnUnreadableFileStartsEmptyWithAWarning) {
    // The JSON breaks off after the comma, so even the complete first pair is not kept.
    std::ofstream(file) << "{\"saveNoticeShown\": 1,";
    Runtime rt;
    int warnings = 0;
    rt.SetLogSink([&](LogLevel l, std::string_view) { warnings += l == LogLevel::Warning; });
    auto& s = rt.Service<StoredSettings>();
    s.Open(file);
    EXPECT_FALSE(s.HasKey("saveNoticeShown"));
    EXPECT_EQ(warnings, 1);
}

TEST_F(StoredSettingsTest, ASaveThatFailsKeepsTheOldFileAndSaysSo) {
    {
        Runtime rt;
        auto& s = rt.Service<StoredSettings>();
        s.Open(file);
        s.SetInt("saveNoticeShown", 1);
        ASSERT_TRUE(s.Save());
    }
    Runtime rt;
    int warnings = 0;
    rt.SetLogSink([&](LogLevel l, std::string_view) { warnings += l == LogLevel::Warning; });
    auto& s = rt.Service<StoredSettings>();
    s.Open(file);
    fs::create_directory(dir / "settings.json.tmp");  // the twin cannot be written
    s.SetInt("saveNoticeShown", 2);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(warnings, 1);
    fs::remove(dir / "settings.json.tmp");
    // Reopening drops the unsaved 2 from memory and reads the 1 that the failed save left on disk.
    s.Open(file);
    EXPECT_EQ(s.GetInt("saveNoticeShown"), 1);
}

// A process killed at a random moment of a save leaves the old or the new file, whole.
TEST_F(StoredSettingsTest, AKillMidSaveLeavesTheOldOrTheNewFileWhole) {
    // The texts differ in letter and length, so a mixed or cut-off record equals neither.
    const std::string oldText(200000, 'o'), newText(300000, 'n');
    {
        Runtime rt;
        auto& s = rt.Service<StoredSettings>();
        s.Open(file);
        s.SetString("record", oldText);
        ASSERT_TRUE(s.Save());
    }
    std::mt19937 chance(11);
    int sawNew = 0;
    for (int round = 0; round < 20; ++round) {
        // The child uses this pipe to tell the parent that its first save is done.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves the endless loop below; only SIGKILL ends it, so it cannot run
        // the parent's checks or fork again.
        if (child == 0) {
            Runtime rt;
            auto& s = rt.Service<StoredSettings>();
            s.Open(file);
            for (int i = 0;; ++i) {
                // Even turns write the new text and odd ones the old, so the file keeps changing
                // until the kill.
                s.SetString("record", i % 2 ? oldText : newText);
                s.Save();
                if (i == 0) (void)!::write(ready[1], "k", 1);  // one new file is down: kill from now on
            }
        }
        // Blocks until the first save is over; otherwise a short delay could kill the child before
        // it had written anything.
        char k;
        ASSERT_EQ(::read(ready[0], &k, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::usleep(std::uniform_int_distribution<int>(0, 20000)(chance));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for by now, so nothing writes the file while it is read.
        Runtime rt;
        auto& s = rt.Service<StoredSettings>();
        s.Open(file);
        std::string got = s.GetString("record");
        ASSERT_TRUE(got == oldText || got == newText) << "round " << round << ": " << got.size() << " bytes";
        sawNew += got == newText;
    }
    // Guards against a run in which the child's saves never reached the file and the old text
    // alone satisfied each round.
    EXPECT_GT(sawNew, 0);
}

}  // namespace
