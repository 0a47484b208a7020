#include "content/data/ContentData.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kav::content;

namespace {

const char* kLooks = "skin: [0.0, -0.2]\nhair: [HairBlack]\nshirts: [AccentRed]\n";
const char* kStreet =
    "shops:\n"
    "  - {name: A, side: cafe, width: 5, floors: 1, plaster: Mint, awning: AccentRed, sign: AccentBlue, trim: Cream, "
    "emblem: cup}\n";
const char* kLinks = "channel: https://example.org/kavelori\n";

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("kv_content_data_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const char* file, const std::string& text) { std::ofstream(dir / file) << text; }

    std::filesystem::path dir;
};

TEST_F(DataTest, TheGamesOwnDataLoadsClean) {
    ContentData data;
    std::vector<DataProblem> problems;
    EXPECT_TRUE(LoadContentData(KV_SOURCE_DATA_DIR, data, problems));
    for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    EXPECT_GE(data.shops.size(), 4u);
    EXPECT_FALSE(data.looks.skin.empty());
}

TEST_F(DataTest, ABadEntryGivesItsFileLineAndReason) {
    struct Case {
        const char* file;
        std::string text;
        int line;
        const char* reason;
    };
    const std::string shop =
        "shops:\n  - name: A\n    side: cafe\n    width: 5\n    floors: 1\n    plaster: Mint\n"
        "    awning: AccentRed\n    sign: AccentBlue\n    trim: Cream\n    emblem: cup\n";
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = shop;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::vector<Case> cases{
        {"street.yaml", replace("plaster: Mint", "plaster: Mauve"), 6, "'Mauve' is not a palette colour"},
        {"street.yaml", replace("width: 5", "width: 40"), 4, "'width' is 40 but must lie in [3, 12]"},
        {"street.yaml", replace("width: 5", "width: wide"), 4, "'width' should be a number"},
        {"street.yaml", replace("side: cafe", "side: left"), 2, "'side' should be 'cafe' or 'across'"},
        {"street.yaml", replace("emblem: cup", "emblem: cup\n    colour: Mint"), 11, "unknown key 'colour'"},
        {"street.yaml", replace("    trim: Cream\n", ""), 2, "missing 'trim'"},
        {"street.yaml", replace("emblem: cup", "emblem: rocket"), 2, "'rocket' is not an emblem"},
        {"street.yaml", "shops:\n  - {name: [unclosed\n", 3, ""},
        {"looks.yaml", "skin: [0.0, 2.5]\nhair: [HairBlack]\nshirts: [AccentRed]\n", 1, "'shade' is 2.5"},
        {"looks.yaml", "skin: [0.0]\nhair: []\nshirts: [AccentRed]\n", 2, "'hair' needs at least one colour"},
        {"links.yaml", "channel: file:///etc/passwd\n", 1, "'channel' should be an https:// link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write("street.yaml", kStreet);
        Write("looks.yaml", kLooks);
        Write("links.yaml", kLinks);
        Write(c.file, c.text);
        ContentData data;
        std::vector<DataProblem> problems;
        EXPECT_FALSE(LoadContentData(dir.string(), data, problems));
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[1 % problems.size()].ToString());
        EXPECT_EQ(std::filesystem::path(problems[0].file).filename(), c.file);
        EXPECT_EQ(problems[0].line, c.line) << problems[0].ToString();
        EXPECT_NE(problems[0].reason.find(c.reason), std::string::npos) << problems[0].ToString();
    }
}

TEST_F(DataTest, AMissingFileIsNamed) {
    Write("looks.yaml", kLooks);
    Write("links.yaml", kLinks);
    ContentData data;
    std::vector<DataProblem> problems;
    EXPECT_FALSE(LoadContentData(dir.string(), data, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(std::filesystem::path(problems[0].file).filename(), "street.yaml");
    EXPECT_EQ(problems[0].reason, "cannot be read");
}

}  // namespace
