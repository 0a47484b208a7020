/*
 * Feeds YAML tables to LoadContentData and checks that the game's own data loads without a
 * problem, and that a single mistake is reported as a single problem with its file, line and
 * reason. The constants at the top are small valid tables, while the larger ones are copied from
 * the game's data folder. Each test works in a temporary folder of its own that the fixture fills
 * and removes. The long table of cases restores all the files a case may change, then overwrites
 * one of them, so that just one thing is wrong at a time.
 */
#include "content/data/ContentData.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace kav::content;

namespace {

const char* kLooks = "skin: [0.0, -0.2]\nhair: [HairBlack]\nshirts: [AccentRed]\noutfits: [[AccentRed, Denim]]\n";
// The one shop is called A, and the commercials below refer to it by that name.
const char* kStreet =
    "shops:\n"
    "  - {name: A, at: Warung, width: 5, floors: 1, plaster: Mint, awning: AccentRed, sign: AccentBlue, trim: Cream, "
    "emblem: cup}\n";
// A sound without a clip needs a recipe of its own name, which SetUp writes as audio/cash.yaml.
const char* kSounds = "sounds:\n  - {name: cash}\n";
const char* kCommercials =
    "footer: [By the cafe, Dekat warnet]\ncommercials:\n  - {shop: A, slogan: [BUY!, BELI!], offer: [Now, Sekarang]}\n";
// One key to a line, so that the cases can name the line: Money is on 1, Gold on 3, IsBGMOn on 8
// and LanguageUsed on 12.
const char* kNewGame =
    "Money: 1000\nSpecialToken: 0\nGold: 0\nGachaKey: 0\nWP: 0\nSatpamDuration: 300\n"
    "TukangListrikDuration: 600\nIsBGMOn: true\nIsSFXOn: true\nIsPotatoOn: true\nCameraSensitivity: 1\n"
    "LanguageUsed: Indonesia\nCurrentTime: 9\nListSkills: []\n";
// Makes one row of the daylight table on one line of text, so the n-th row stands on line n + 1,
// below the heading. Doubled braces come out as single ones. The sun's colour can be changed per
// row, while the other colours stay equal, so two rows differ in their light only where a case
// wants it.
std::string Hour(float at, const char* sun = "#242C44") {
    return fmt::format(
        "  - {{at: {}, sun: \"{}\", ambientSky: \"#2C4068\", ambientEquator: \"#283654\", "
        "ambientGround: \"#161C32\", fog: \"#2A3F6B\", skyTop: \"#1A2A58\"}}\n",
        at, sun);
}
// The smallest day that loads: it starts at 0, ends at 24, and has the same light at both ends.
const std::string kDaylight = "hours:\n" + Hour(0) + Hour(24);
const char* kLinks = "channel: https://example.org/kavelori\n";
const char* kBilling =
    "pc:\n  - {seconds: 60, price: 1, perBonus: 1}\nconsole:\n  - {seconds: 60, price: 1, perBonus: 1}\n";

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name makes the folder, so tests of this fixture that run side by side
        // do not overwrite each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("kv_content_data_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Creates the folder itself as well as audio inside it, so it has to come before the first
        // Write.
        std::filesystem::create_directories(dir / "audio");
        Write("audio/cash.yaml", "layers: []\n");
        Write("commercials.yaml", kCommercials);
        // The quest, item, billing and shop tables are the game's own; the cases that need them take the real ones.
        for (const char* table : {"quests.yaml", "items.yaml", "billing.yaml", "shop.yaml", "chapter1.yaml"})
            std::filesystem::copy_file(std::string(KV_SOURCE_DATA_DIR) + "/" + table, dir / table,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // GoogleTest calls this even when an ASSERT has left the test early, so the folder is removed
    // in that case too.
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Replaces the whole file if it exists. The stream is a temporary, so the text is on disk
    // before the caller's next statement.
    void Write(const char* file, const std::string& text) { std::ofstream(dir / file) << text; }

    std::filesystem::path dir;
};

TEST_F(DataTest, TheGamesOwnDataLoadsClean) {
    ContentData data;
    std::vector<DataProblem> problems;
    // Reads straight from the source data and not from the fixture's folder.
    EXPECT_TRUE(LoadContentData(KV_SOURCE_DATA_DIR, data, problems));
    // Lists each problem as a failure of its own, so the log says what is wrong with the data and
    // not just that loading failed.
    for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    EXPECT_GE(data.shops.size(), 4u);
    EXPECT_FALSE(data.looks.skin.empty());
    EXPECT_GT(data.newGame.Money, 0);
    EXPECT_EQ(data.newGame.LanguageUsed, kav::Language::Indonesia);  // a new player sees Indonesian
}

TEST_F(DataTest, ABadEntryGivesItsFileLineAndReason) {
    // The text is the complete new content of the file, the line counts from 1, and the reason is
    // a part of the expected message.
    struct Case {
        const char* file;
        std::string text;
        int line;
        const char* reason;
    };
    // The same kind of shop as in kStreet, but with one key to a line so that a problem's line can
    // be told: name is on 2, width on 4, plaster on 6 and emblem on 10.
    const std::string shop =
        "shops:\n  - name: A\n    at: Warung\n    width: 5\n    floors: 1\n    plaster: Mint\n"
        "    awning: AccentRed\n    sign: AccentBlue\n    trim: Cream\n    emblem: cup\n";
    // Changes the first match only. When the text is not found, replace throws on npos, so an
    // outdated pattern stops the test and does not slip through as a case without a mistake.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = shop;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    auto looks = [](const std::string& from, const std::string& to) {
        std::string s = kLooks;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    auto newGame = [](const std::string& from, const std::string& to) {
        std::string s = kNewGame;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // The real shop table with one change, and the line it is on.
    std::ifstream shopIn(std::string(KV_SOURCE_DATA_DIR) + "/shop.yaml");
    // The real table is read once and kept unchanged. Each case edits a copy, and the line numbers
    // are counted in this original.
    const std::string realShop((std::istreambuf_iterator<char>(shopIn)), std::istreambuf_iterator<char>());
    auto shopTable = [&](const std::string& from, const std::string& to) {
        std::string s = realShop;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    std::ifstream itemsIn(std::string(KV_SOURCE_DATA_DIR) + "/items.yaml");
    const std::string realItems((std::istreambuf_iterator<char>(itemsIn)), std::istreambuf_iterator<char>());
    auto itemsTable = [&](const std::string& from, const std::string& to) {
        std::string s = realItems;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    auto itemsLine = [&](const std::string& at) {
        return 1 + int(std::count(realItems.begin(), realItems.begin() + long(realItems.find(at)), '\n'));
    };
    std::ifstream storyIn(std::string(KV_SOURCE_DATA_DIR) + "/chapter1.yaml");
    const std::string realStory((std::istreambuf_iterator<char>(storyIn)), std::istreambuf_iterator<char>());
    // Patterns have to be long enough for their first match in the chapter to be the intended one,
    // which is why some run over two lines.
    auto story = [&](const std::string& from, const std::string& to) {
        std::string s = realStory;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    auto storyLine = [&](const std::string& at) {
        return 1 + int(std::count(realStory.begin(), realStory.begin() + long(realStory.find(at)), '\n'));
    };
    auto shopLine = [&](const std::string& at) {
        return 1 + int(std::count(realShop.begin(), realShop.begin() + long(realShop.find(at)), '\n'));
    };
    const std::vector<Case> cases{
        {"street.yaml", replace("plaster: Mint", "plaster: Mauve"), 6, "'Mauve' is not a palette colour"},
        {"street.yaml", replace("width: 5", "width: 40"), 4, "'width' is 40 but must lie in [3, 12]"},
        {"street.yaml", replace("width: 5", "width: wide"), 4, "'width' should be a number"},
        {"street.yaml", replace("at: Warung", "at: Moon"), 2, "'Moon' is not a spot of the map"},
        {"street.yaml", replace("emblem: cup", "emblem: cup\n    colour: Mint"), 11, "unknown key 'colour'"},
        {"street.yaml", replace("    trim: Cream\n", ""), 2, "missing 'trim'"},
        {"street.yaml", replace("emblem: cup", "emblem: rocket"), 2, "'rocket' is not an emblem"},
        {"street.yaml", "shops:\n  - {name: [unclosed\n", 3, ""},
        {"looks.yaml", looks("[0.0, -0.2]", "[0.0, 2.5]"), 1, "'shade' is 2.5"},
        {"looks.yaml", looks("hair: [HairBlack]", "hair: []"), 2, "'hair' needs at least one colour"},
        {"looks.yaml", looks("[[AccentRed, Denim]]", "[[AccentRed]]"), 4, "an outfit should be a list of two"},
        {"sounds.yaml", "sounds:\n  - {name: cash, type: loud}\n", 2, "'type' should be 'sfx' or 'bgm'"},
        {"sounds.yaml", "sounds:\n  - {name: cash}\n  - {name: coin}\n", 3, "no recipe 'coin.yaml'"},
        {"sounds.yaml", "sounds:\n  - {name: coin, clip: cash, volume: 1.5}\n", 2, "'volume' is 1.5"},
        {"sounds.yaml", "sounds:\n  - {name: cash}\n  - {name: cash, volume: 0.5}\n", 3, "'cash' is listed twice"},
        {"newgame.yaml", newGame("Gold: 0", "Gold: -3"), 3, "'Gold' should be a whole number from 0"},
        {"newgame.yaml", newGame("Money: 1000", "Money: -5"), 1, "'Money' is -5"},
        {"newgame.yaml", newGame("IsBGMOn: true", "IsBGMOn: yes"), 8, "'IsBGMOn' should be true or false"},
        {"newgame.yaml", newGame("Indonesia", "Klingon"), 12, "'LanguageUsed' should be Indonesia or English"},
        {"commercials.yaml", "footer: [a, b]\ncommercials:\n  - {shop: B, slogan: [x, y], offer: [x, y]}\n", 3,
         "'B' is not a shop of street.yaml"},
        {"commercials.yaml", "footer: [a, b]\ncommercials:\n  - {shop: A, slogan: [x], offer: [x, y]}\n", 3,
         "'slogan' should hold two texts"},
        {"daylight.yaml", "hours:\n" + Hour(0) + Hour(12, "#FFF") + Hour(24), 3, "should be a colour as #RRGGBB"},
        {"daylight.yaml", "hours:\n" + Hour(0) + Hour(12) + Hour(11) + Hour(24), 4, "the hours should rise"},
        {"daylight.yaml", "hours:\n" + Hour(0) + Hour(24, "#FFFFFF"), 2, "the light at 24 should be the light at 0"},
        {"daylight.yaml", "hours:\n" + Hour(6) + Hour(24), 2, "the hours should run from 0 to 24"},
        {"links.yaml", "channel: file:///etc/passwd\n", 1, "'channel' should be an https:// link"},
        {"billing.yaml",
         "pc:\n  - {seconds: 60, price: 1, perBonus: 1}\n  - {seconds: 60, price: 2, perBonus: 1}\nconsole:\n"
         "  - {seconds: 60, price: 1, perBonus: 1}\n",
         3, "two 'pc' rows have the same 'seconds'"},
        {"billing.yaml", "pc:\n  - {seconds: 60, price: 1, perBonus: 1}\nconsole: []\n", 3,
         "'console' needs at least one row"},
        {"shop.yaml", shopTable("pay: Sp", "pay: Gold"), shopLine("pay: Sp"), "'pay' should be Lp or Sp"},
        {"shop.yaml", shopTable("pockets: [hotbar3,", "pockets: [hotbar9,"), shopLine("pockets:"),
         "'hotbar9' is not an unlock"},
        {"shop.yaml", shopTable("price: 15000000\n    pay: Lp", "price: 60\n    pay: Sp"), shopLine("  shop: ["),
         "'special1' is sold by the shop computer, which takes money"},
        {"shop.yaml", shopTable("price: 2000000\n    pay: Lp", "price: 90\n    pay: Sp"), shopLine("  shop: ["),
         "'special4' is sold by the internet page, which takes money"},
        {"items.yaml", itemsTable("price: 120000, bonus", "price: 12, currency: Sp, bonus"), itemsLine("{id: Desk,"),
         "'Desk' is sold by the shop computer, which takes money"},
        {"items.yaml", itemsTable("{id: Baton, kind: decoration,", "{id: Baton, kind: decoration, currency: Gold,"),
         itemsLine("{id: Baton,"), "'Baton' is sold on the black market at its price, which takes Lp or Sp"},
        {"chapter1.yaml", story("at: MayorQuest2", "at: MayorsYacht"), storyLine("at: MayorQuest2"),
         "'MayorsYacht' is not a spot of the map"},
        {"chapter1.yaml", story("npc: Officer", "npc: Sheriff"), storyLine("npc: Officer"),
         "'Sheriff' is not one of the chapter's people"},
        {"chapter1.yaml", story("quest: Chapter1-2\n    when: start", "quest: Chapter1-1\n    when: start"),
         storyLine("  - quest: Chapter1-2"), "'Chapter1-1' has this cutscene twice"},
        {"chapter1.yaml", story("{quest: Chapter1-4, money: 500000}", "{quest: Chapter1-44, money: 500000}"),
         storyLine("{quest: Chapter1-4, money"), "'Chapter1-44' is not a quest of the quest book"},
        {"chapter1.yaml", story("who: Mayor, seconds: 3.5,\n", "seconds: 3.5,\n"), storyLine("who: Mayor, seconds"),
         "a shot's line needs its speaker"},
    };
    for (const Case& c : cases) {
        // Prints the damaged text with a failure, since the cases have no names.
        SCOPED_TRACE(c.text);
        // All tables that a case can damage are written afresh, otherwise the previous case's
        // mistake would still be there and give a second problem. The quest table is not among
        // them because no case changes it.
        Write("street.yaml", kStreet);
        Write("looks.yaml", kLooks);
        Write("sounds.yaml", kSounds);
        Write("newgame.yaml", kNewGame);
        Write("commercials.yaml", kCommercials);
        Write("daylight.yaml", kDaylight);
        Write("links.yaml", kLinks);
        Write("billing.yaml", kBilling);
        for (const char* table : {"shop.yaml", "items.yaml", "chapter1.yaml"})
            std::filesystem::copy_file(std::string(KV_SOURCE_DATA_DIR) + "/" + table, dir / table,
                                       std::filesystem::copy_options::overwrite_existing);
        // This has to come last, over the valid version written above.
        Write(c.file, c.text);
        ContentData data;
        std::vector<DataProblem> problems;
        EXPECT_FALSE(LoadContentData(dir.string(), data, problems));
        // More than one problem means that a mistake set off further messages. On failure the
        // second problem is printed, the first surplus one: with three problems, 1 % 3 is 1. An
        // empty list is handled first, because the remainder by zero is undefined.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[1 % problems.size()].ToString());
        // Only the file name is compared, so the temporary folder's path does not matter.
        EXPECT_EQ(std::filesystem::path(problems[0].file).filename(), c.file);
        EXPECT_EQ(problems[0].line, c.line) << problems[0].ToString();
        // The case gives a fragment, so the wording around it may change without breaking the
        // test.
        EXPECT_NE(problems[0].reason.find(c.reason), std::string::npos) << problems[0].ToString();
    }
}

// Everything but street.yaml is in place. The commercials written by SetUp name shop A, which now
// cannot be found, yet the unreadable file must remain the only problem reported.
TEST_F(DataTest, AMissingFileIsNamed) {
    Write("looks.yaml", kLooks);
    Write("sounds.yaml", kSounds);
    Write("newgame.yaml", kNewGame);
    Write("daylight.yaml", kDaylight);
    Write("links.yaml", kLinks);
    ContentData data;
    std::vector<DataProblem> problems;
    EXPECT_FALSE(LoadContentData(dir.string(), data, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(std::filesystem::path(problems[0].file).filename(), "street.yaml");
    // Here the whole reason is compared, not a fragment of it.
    EXPECT_EQ(problems[0].reason, "cannot be read");
}

}  // namespace
