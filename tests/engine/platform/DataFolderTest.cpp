/*
 * Checks where the data folder lies by default and how preparing one succeeds or fails. The first
 * test changes the environment of the whole process; the second works in a fresh folder under
 * /tmp.
 */
#include "engine/platform/DataFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace kv;
namespace fs = std::filesystem;

namespace {

TEST(DataFolderTest, FollowsXdgElseHome) {
    // getenv gives null for an unset variable, from which no std::string may be built, so unset is
    // kept as empty.
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DefaultDataFolder(), fs::path("/xdg/data/kavelori"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DefaultDataFolder(), fs::path("/home/player/.local/share/kavelori"));
    if (!savedXdg.empty()) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(DataFolderTest, IsMadeWhenMissingAndRefusedWithOneLineWhenItCannotBe) {
    char tmpl[] = "/tmp/kv-data-XXXXXX";
    fs::path dir = ::mkdtemp(tmpl);
    std::string error;
    EXPECT_TRUE(PrepareDataFolder(dir / "a" / "kavelori", &error)) << error;
    EXPECT_TRUE(fs::is_empty(dir / "a" / "kavelori"));  // the write test leaves nothing behind

    std::ofstream(dir / "file") << "x";
    // Three ways to fail: the path is a regular file, its parent is one, or it lies in /proc,
    // which takes no new folders.
    for (fs::path bad : {dir / "file", dir / "file" / "kavelori", fs::path("/proc/kavelori")}) {
        // Cleared so that the checks below cannot pass on the message of the round before.
        error.clear();
        EXPECT_FALSE(PrepareDataFolder(bad, &error)) << bad;
        EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
        EXPECT_NE(error.find("choose another with --data-dir"), std::string::npos) << "it says what to do: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    fs::remove_all(dir);
}

}  // namespace
