/*
 * Feeds small YAML files to LoadItems through a DataReader and checks both what it reports and
 * what it returns. Faulty rows must each leave one DataProblem with the right file, line and
 * reason, and sound rows must come back with the expected flag words and place. Problems are
 * gathered in a vector owned by the test, so a bad row is seen there and not through a return
 * value or an exception.
 */
#include "content/data/ItemsData.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kav::content;

namespace {

const char* kGood =
    "  - {id: Desk, kind: table, model: DeskWood, name: [Desk, Meja], price: 100, bonus: 1, wp: 1, tab: meja}\n";

// The cause is matched as a substring, so the rest of a message can be reworded freely.
struct BadEntry {
    const char* row;    // written on line 3, after the good one
    const char* cause;  // part of the problem's reason
};

// Every fault of a row is reported with the file and the row's line.
TEST(ItemsData, EachBadEntryIsReportedWithFileAndLine) {
    // Each row has a single fault and is otherwise valid, because exactly one problem is expected
    // for it.
    const BadEntry cases[]{
        {"  - {id: A, kind: chair, model: NoSuchModel, name: [A, A], price: 1, tab: bangku}", "there is no model"},
        {"  - {id: A, kind: sofa, model: ChairWood, name: [A, A], price: 1, tab: bangku}", "'kind' should be one of"},
        {"  - {id: A, kind: chair, model: ChairWood, name: [A], price: 1, tab: bangku}", "two texts"},
        {"  - {id: Desk, kind: chair, model: ChairWood, name: [A, A], price: 1, tab: bangku}", "is taken"},
        {"  - {id: A, kind: mouse, console: true, model: MouseBall, name: [A, A], price: 1, tab: x}", "no mouse"},
        {"  - {id: A, kind: decoration, theme: gold, model: NoodleCup, name: [A, A], price: 1, tab: x}",
         "no seat theme"},
        {"  - {id: A, kind: chair, model: ChairWood, name: [A, A], price: 0, tab: bangku}", "'price' is 0"},
        {"  - {id: A, kind: chair, model: ChairWood, name: [A, A], price: 1, tab: bangku, flags: [Shiny]}", "'Shiny'"},
        {"  - {id: A, kind: chair, model: ChairWood, name: [A, A], price: 1, tab: bangku, colour: red}", "unknown key"},
        {"  - {id: A, kind: chair, model: ChairWood, name: [A, A], price: 1, currency: Yen, tab: bangku}", "currency"},
    };
    const auto file = std::filesystem::temp_directory_path() / "kv_items_bad.yaml";
    for (const BadEntry& c : cases) {
        SCOPED_TRACE(c.row);
        // The stream is a temporary: it empties the file left by the last case, and is flushed and
        // closed at the end of this statement, before the reader opens the path.
        std::ofstream(file) << "items:\n" << kGood << c.row << "\n";
        std::vector<DataProblem> problems;
        DataReader r(file.string(), problems);
        LoadItems(r);
        // Has to stop the test on a mismatch, as the lines below index problems[0].
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].file, file.string());
        EXPECT_EQ(problems[0].line, 3);
        EXPECT_NE(problems[0].reason.find(c.cause), std::string::npos) << problems[0].reason;
    }
    std::filesystem::remove(file);
}

// A seat part carries its theme's bit and, for a console, the console bit; named flags add theirs.
TEST(ItemsData, FlagWordsFollowKindThemeAndFlags) {
    const auto file = std::filesystem::temp_directory_path() / "kv_items_flags.yaml";
    std::ofstream(file) << "items:\n"
                        << kGood
                        << "  - {id: P, kind: tower, theme: pelito, console: true, model: TowerBeige, name: [P, P], "
                           "price: 1, tab: gift}\n"
                           "  - {id: C, kind: decoration, model: NoodleCup, name: [C, C], price: 1, tab: x, "
                           "flags: [Jam, Flower], place: wall}\n";
    std::vector<DataProblem> problems;
    DataReader r(file.string(), problems);
    const auto rows = LoadItems(r);
    ASSERT_TRUE(problems.empty()) << problems[0].ToString();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].flags, 16384);  // NormalPCSet
    // The row names no place, so this is the value filled in for a table.
    EXPECT_EQ(rows[0].place, ItemPlace::Floor) << "a table never stands on a table";
    EXPECT_LT(rows[1].flags, 0) << "the Pelito theme is the sign bit";
    EXPECT_EQ(rows[1].flags2, 128);  // ConsolePart
    // The two named flags land in different words. This one holds bit 23 alone (1 << 23 =
    // 8388608), so a decoration gets no theme bit.
    EXPECT_EQ(rows[2].flags, 8388608);
    EXPECT_EQ(rows[2].flags2, 1);
    EXPECT_EQ(rows[2].place, ItemPlace::Wall);
    std::filesystem::remove(file);
}

}  // namespace
