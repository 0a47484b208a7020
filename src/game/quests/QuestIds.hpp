/*
 * Gives each quest id a compile-time name and gathers the ids into one array that code can walk.
 * QuestManager derives from the struct, so the same constants are also reachable as its members,
 * and its lookups compare this text with the ids in the save record and in the quest definitions.
 * A changed string therefore no longer finds entries that were saved under the old one. The
 * constants carry no chain order: which quest follows which comes from the NextQuestID of each
 * definition, not from the numbers in the names.
 */
#pragma once
#include <array>
#include <string_view>

namespace kav {
// The id of every quest of the game, in the quest table's order. The witch's six quests are the
// teleports they open, so they share the teleports' ids.
struct QuestIds {
    // Each view points at a string literal, which lives for the whole run, so an id can be stored
    // or passed by value without any ownership. Comparison goes by content and is case-sensitive:
    // "Satpam1" and "satpam1" would be two different quests.
    static constexpr std::string_view QUEST_SATPAM_1_ID = "Satpam1";
    static constexpr std::string_view QUEST_SATPAM_2_ID = "Satpam2";

    // The blocks here stand in the same order as in kAll, so a position can be worked out by
    // counting: the two ids above take 0 and 1, these take 2 and 3.
    static constexpr std::string_view QUEST_LISTRIK_1_ID = "Listrik1";
    static constexpr std::string_view QUEST_LISTRIK_2_ID = "Listrik2";

    // Positions 4 and 5 in kAll, the last before the first chapter.
    static constexpr std::string_view QUEST_EMAK_1_ID = "Emak1";
    static constexpr std::string_view QUEST_EMAK_2_ID = "Emak2";

    // The first chapter's constants leave the chapter number out, while later chapters include it.
    // QUEST_STORY_2_ID is therefore "Chapter1-2", the second quest of chapter 1, whereas the
    // opening quest of chapter 2 is QUEST_STORY_2_1_ID. Mixing the two up still compiles and
    // silently addresses another quest.
    static constexpr std::string_view QUEST_STORY_1_ID = "Chapter1-1";
    static constexpr std::string_view QUEST_STORY_2_ID = "Chapter1-2";
    static constexpr std::string_view QUEST_STORY_3_ID = "Chapter1-3";
    static constexpr std::string_view QUEST_STORY_4_ID = "Chapter1-4";
    static constexpr std::string_view QUEST_STORY_5_ID = "Chapter1-5";
    static constexpr std::string_view QUEST_STORY_6_ID = "Chapter1-6";
    static constexpr std::string_view QUEST_STORY_7_ID = "Chapter1-7";
    static constexpr std::string_view QUEST_STORY_8_ID = "Chapter1-8";
    static constexpr std::string_view QUEST_STORY_9_ID = "Chapter1-9";
    // From the tenth quest on, one id is the beginning of another: "Chapter1-10" starts with
    // "Chapter1-1". Ids must be compared whole, since a prefix test would take the tenth quest for
    // the first. Sorting by text does not give the quest order either, as "Chapter1-10" comes
    // before "Chapter1-2".
    static constexpr std::string_view QUEST_STORY_10_ID = "Chapter1-10";

    // Positions 16 to 18 in kAll, right after the ten quests of chapter 1 at 6 to 15.
    static constexpr std::string_view QUEST_SHAMAN_1_ID = "Shaman1";
    static constexpr std::string_view QUEST_SHAMAN_2_ID = "Shaman2";
    static constexpr std::string_view QUEST_SHAMAN_3_ID = "Shaman3";

    // A second set with a hyphen in its ids, at positions 19 to 21. "Shaman2-1" is a different
    // quest from "Shaman2" above, although the one text begins with the other, and the constants
    // differ just as little: QUEST_SHAMAN_2_1_ID against QUEST_SHAMAN_2_ID.
    static constexpr std::string_view QUEST_SHAMAN_2_1_ID = "Shaman2-1";
    static constexpr std::string_view QUEST_SHAMAN_2_2_ID = "Shaman2-2";
    static constexpr std::string_view QUEST_SHAMAN_2_3_ID = "Shaman2-3";

    // Chapter 2 has 26 quests, at positions 22 to 47 in kAll. From here on the constant holds both
    // numbers in the order of the text: QUEST_STORY_2_14_ID is "Chapter2-14".
    static constexpr std::string_view QUEST_STORY_2_1_ID = "Chapter2-1";
    static constexpr std::string_view QUEST_STORY_2_2_ID = "Chapter2-2";
    static constexpr std::string_view QUEST_STORY_2_3_ID = "Chapter2-3";
    static constexpr std::string_view QUEST_STORY_2_4_ID = "Chapter2-4";
    static constexpr std::string_view QUEST_STORY_2_5_ID = "Chapter2-5";
    static constexpr std::string_view QUEST_STORY_2_6_ID = "Chapter2-6";
    static constexpr std::string_view QUEST_STORY_2_7_ID = "Chapter2-7";
    static constexpr std::string_view QUEST_STORY_2_8_ID = "Chapter2-8";
    static constexpr std::string_view QUEST_STORY_2_9_ID = "Chapter2-9";
    static constexpr std::string_view QUEST_STORY_2_10_ID = "Chapter2-10";
    static constexpr std::string_view QUEST_STORY_2_11_ID = "Chapter2-11";
    static constexpr std::string_view QUEST_STORY_2_12_ID = "Chapter2-12";
    static constexpr std::string_view QUEST_STORY_2_13_ID = "Chapter2-13";
    static constexpr std::string_view QUEST_STORY_2_14_ID = "Chapter2-14";
    static constexpr std::string_view QUEST_STORY_2_15_ID = "Chapter2-15";
    static constexpr std::string_view QUEST_STORY_2_16_ID = "Chapter2-16";
    static constexpr std::string_view QUEST_STORY_2_17_ID = "Chapter2-17";
    static constexpr std::string_view QUEST_STORY_2_18_ID = "Chapter2-18";
    static constexpr std::string_view QUEST_STORY_2_19_ID = "Chapter2-19";
    static constexpr std::string_view QUEST_STORY_2_20_ID = "Chapter2-20";
    static constexpr std::string_view QUEST_STORY_2_21_ID = "Chapter2-21";
    static constexpr std::string_view QUEST_STORY_2_22_ID = "Chapter2-22";
    static constexpr std::string_view QUEST_STORY_2_23_ID = "Chapter2-23";
    static constexpr std::string_view QUEST_STORY_2_24_ID = "Chapter2-24";
    static constexpr std::string_view QUEST_STORY_2_25_ID = "Chapter2-25";
    // A quest added to the end of this chapter also needs its line in kAll and a larger array size
    // there, and it moves the position of every id listed after it by one.
    static constexpr std::string_view QUEST_STORY_2_26_ID = "Chapter2-26";

    // The three customer groups, nine ids at positions 48 to 56, have constants without the _ID
    // ending and texts without a hyphen before the number. An id put together from a prefix and a
    // number must follow the form of its own group: "CustAlien2", but "Chapter3-2".
    static constexpr std::string_view QUEST_CUST_SULTAN_GOLD_1 = "CustSultanGold1";
    static constexpr std::string_view QUEST_CUST_SULTAN_GOLD_2 = "CustSultanGold2";
    static constexpr std::string_view QUEST_CUST_SULTAN_GOLD_3 = "CustSultanGold3";

    static constexpr std::string_view QUEST_CUST_BOCAH_SMP_1 = "CustBocahSMP1";
    static constexpr std::string_view QUEST_CUST_BOCAH_SMP_2 = "CustBocahSMP2";
    static constexpr std::string_view QUEST_CUST_BOCAH_SMP_3 = "CustBocahSMP3";

    static constexpr std::string_view QUEST_CUST_ALIEN_1 = "CustAlien1";
    static constexpr std::string_view QUEST_CUST_ALIEN_2 = "CustAlien2";
    static constexpr std::string_view QUEST_CUST_ALIEN_3 = "CustAlien3";

    // Chapter 3 is the longest block with 37 quests, at positions 57 to 93. It does not follow
    // chapter 2 directly, because the customer quests lie between them, so adding one to a
    // position does not always lead to the next quest of the story.
    static constexpr std::string_view QUEST_STORY_3_1_ID = "Chapter3-1";
    static constexpr std::string_view QUEST_STORY_3_2_ID = "Chapter3-2";
    static constexpr std::string_view QUEST_STORY_3_3_ID = "Chapter3-3";
    static constexpr std::string_view QUEST_STORY_3_4_ID = "Chapter3-4";
    static constexpr std::string_view QUEST_STORY_3_5_ID = "Chapter3-5";
    static constexpr std::string_view QUEST_STORY_3_6_ID = "Chapter3-6";
    static constexpr std::string_view QUEST_STORY_3_7_ID = "Chapter3-7";
    static constexpr std::string_view QUEST_STORY_3_8_ID = "Chapter3-8";
    static constexpr std::string_view QUEST_STORY_3_9_ID = "Chapter3-9";
    static constexpr std::string_view QUEST_STORY_3_10_ID = "Chapter3-10";
    // Two-digit numbers start here, and the texts carry no leading zeros: the ninth id is
    // "Chapter3-9", not "Chapter3-09". Code that builds an id from a number has to write it
    // unpadded, or the exact match fails.
    static constexpr std::string_view QUEST_STORY_3_11_ID = "Chapter3-11";
    static constexpr std::string_view QUEST_STORY_3_12_ID = "Chapter3-12";
    static constexpr std::string_view QUEST_STORY_3_13_ID = "Chapter3-13";
    static constexpr std::string_view QUEST_STORY_3_14_ID = "Chapter3-14";
    static constexpr std::string_view QUEST_STORY_3_15_ID = "Chapter3-15";
    static constexpr std::string_view QUEST_STORY_3_16_ID = "Chapter3-16";
    static constexpr std::string_view QUEST_STORY_3_17_ID = "Chapter3-17";
    static constexpr std::string_view QUEST_STORY_3_18_ID = "Chapter3-18";
    static constexpr std::string_view QUEST_STORY_3_19_ID = "Chapter3-19";
    static constexpr std::string_view QUEST_STORY_3_20_ID = "Chapter3-20";
    static constexpr std::string_view QUEST_STORY_3_21_ID = "Chapter3-21";
    static constexpr std::string_view QUEST_STORY_3_22_ID = "Chapter3-22";
    static constexpr std::string_view QUEST_STORY_3_23_ID = "Chapter3-23";
    static constexpr std::string_view QUEST_STORY_3_24_ID = "Chapter3-24";
    static constexpr std::string_view QUEST_STORY_3_25_ID = "Chapter3-25";
    static constexpr std::string_view QUEST_STORY_3_26_ID = "Chapter3-26";
    static constexpr std::string_view QUEST_STORY_3_27_ID = "Chapter3-27";
    static constexpr std::string_view QUEST_STORY_3_28_ID = "Chapter3-28";
    static constexpr std::string_view QUEST_STORY_3_29_ID = "Chapter3-29";
    static constexpr std::string_view QUEST_STORY_3_30_ID = "Chapter3-30";
    static constexpr std::string_view QUEST_STORY_3_31_ID = "Chapter3-31";
    static constexpr std::string_view QUEST_STORY_3_32_ID = "Chapter3-32";
    static constexpr std::string_view QUEST_STORY_3_33_ID = "Chapter3-33";
    static constexpr std::string_view QUEST_STORY_3_34_ID = "Chapter3-34";
    static constexpr std::string_view QUEST_STORY_3_35_ID = "Chapter3-35";
    static constexpr std::string_view QUEST_STORY_3_36_ID = "Chapter3-36";
    static constexpr std::string_view QUEST_STORY_3_37_ID = "Chapter3-37";

    // Positions 94 to 96, between the end of chapter 3 and the witch's quests.
    static constexpr std::string_view QUEST_GOLD_INVEST_1 = "GoldInvest1";
    static constexpr std::string_view QUEST_GOLD_INVEST_2 = "GoldInvest2";
    static constexpr std::string_view QUEST_GOLD_INVEST_3 = "GoldInvest3";

    // Here the text cannot be told from the constant's name, and it starts with a small letter,
    // unlike the other ids. As the string also identifies a teleport, changing it on one side
    // alone would break the link between the quest and what it opens. These six take positions 97
    // to 102.
    static constexpr std::string_view QUEST_WITCH_1 = "teleport1";
    static constexpr std::string_view QUEST_WITCH_2 = "teleport2";
    static constexpr std::string_view QUEST_WITCH_3 = "teleport3";
    static constexpr std::string_view QUEST_WITCH_4 = "teleport4";
    static constexpr std::string_view QUEST_WITCH_5 = "teleport5";
    static constexpr std::string_view QUEST_WITCH_6 = "teleport6";

    // The 18 quests of chapter 4 close the list, at positions 103 to 120. Chapter 3 ends at 93,
    // with nine other quests in between.
    static constexpr std::string_view QUEST_STORY_4_1_ID = "Chapter4-1";
    static constexpr std::string_view QUEST_STORY_4_2_ID = "Chapter4-2";
    static constexpr std::string_view QUEST_STORY_4_3_ID = "Chapter4-3";
    static constexpr std::string_view QUEST_STORY_4_4_ID = "Chapter4-4";
    static constexpr std::string_view QUEST_STORY_4_5_ID = "Chapter4-5";
    static constexpr std::string_view QUEST_STORY_4_6_ID = "Chapter4-6";
    static constexpr std::string_view QUEST_STORY_4_7_ID = "Chapter4-7";
    static constexpr std::string_view QUEST_STORY_4_8_ID = "Chapter4-8";
    static constexpr std::string_view QUEST_STORY_4_9_ID = "Chapter4-9";
    static constexpr std::string_view QUEST_STORY_4_10_ID = "Chapter4-10";
    static constexpr std::string_view QUEST_STORY_4_11_ID = "Chapter4-11";
    static constexpr std::string_view QUEST_STORY_4_12_ID = "Chapter4-12";
    static constexpr std::string_view QUEST_STORY_4_13_ID = "Chapter4-13";
    static constexpr std::string_view QUEST_STORY_4_14_ID = "Chapter4-14";
    static constexpr std::string_view QUEST_STORY_4_15_ID = "Chapter4-15";
    static constexpr std::string_view QUEST_STORY_4_16_ID = "Chapter4-16";
    static constexpr std::string_view QUEST_STORY_4_17_ID = "Chapter4-17";
    static constexpr std::string_view QUEST_STORY_4_18_ID = "Chapter4-18";

    // The size is written by hand and must match the list: 6 quests before the story, 10 of
    // chapter 1, 6 shaman, 26 of chapter 2, 9 customer, 37 of chapter 3, 3 gold, 6 witch and 18 of
    // chapter 4 make 121. One entry too many does not compile, but one too few does, and leaves an
    // empty view at the end that names no quest. A new constant is not picked up by itself;
    // without a line here, code that walks the array passes it by.
    static constexpr std::array<std::string_view, 121> kAll{
        QUEST_SATPAM_1_ID,
        QUEST_SATPAM_2_ID,
        QUEST_LISTRIK_1_ID,
        QUEST_LISTRIK_2_ID,
        QUEST_EMAK_1_ID,
        QUEST_EMAK_2_ID,
        QUEST_STORY_1_ID,
        QUEST_STORY_2_ID,
        QUEST_STORY_3_ID,
        QUEST_STORY_4_ID,
        QUEST_STORY_5_ID,
        QUEST_STORY_6_ID,
        QUEST_STORY_7_ID,
        QUEST_STORY_8_ID,
        QUEST_STORY_9_ID,
        QUEST_STORY_10_ID,
        QUEST_SHAMAN_1_ID,
        QUEST_SHAMAN_2_ID,
        QUEST_SHAMAN_3_ID,
        QUEST_SHAMAN_2_1_ID,
        QUEST_SHAMAN_2_2_ID,
        QUEST_SHAMAN_2_3_ID,
        QUEST_STORY_2_1_ID,
        QUEST_STORY_2_2_ID,
        QUEST_STORY_2_3_ID,
        QUEST_STORY_2_4_ID,
        QUEST_STORY_2_5_ID,
        QUEST_STORY_2_6_ID,
        QUEST_STORY_2_7_ID,
        QUEST_STORY_2_8_ID,
        QUEST_STORY_2_9_ID,
        QUEST_STORY_2_10_ID,
        QUEST_STORY_2_11_ID,
        QUEST_STORY_2_12_ID,
        QUEST_STORY_2_13_ID,
        QUEST_STORY_2_14_ID,
        QUEST_STORY_2_15_ID,
        QUEST_STORY_2_16_ID,
        QUEST_STORY_2_17_ID,
        QUEST_STORY_2_18_ID,
        QUEST_STORY_2_19_ID,
        QUEST_STORY_2_20_ID,
        QUEST_STORY_2_21_ID,
        QUEST_STORY_2_22_ID,
        QUEST_STORY_2_23_ID,
        QUEST_STORY_2_24_ID,
        QUEST_STORY_2_25_ID,
        QUEST_STORY_2_26_ID,
        QUEST_CUST_SULTAN_GOLD_1,
        QUEST_CUST_SULTAN_GOLD_2,
        QUEST_CUST_SULTAN_GOLD_3,
        QUEST_CUST_BOCAH_SMP_1,
        QUEST_CUST_BOCAH_SMP_2,
        QUEST_CUST_BOCAH_SMP_3,
        QUEST_CUST_ALIEN_1,
        QUEST_CUST_ALIEN_2,
        QUEST_CUST_ALIEN_3,
        QUEST_STORY_3_1_ID,
        QUEST_STORY_3_2_ID,
        QUEST_STORY_3_3_ID,
        QUEST_STORY_3_4_ID,
        QUEST_STORY_3_5_ID,
        QUEST_STORY_3_6_ID,
        QUEST_STORY_3_7_ID,
        QUEST_STORY_3_8_ID,
        QUEST_STORY_3_9_ID,
        QUEST_STORY_3_10_ID,
        QUEST_STORY_3_11_ID,
        QUEST_STORY_3_12_ID,
        QUEST_STORY_3_13_ID,
        QUEST_STORY_3_14_ID,
        QUEST_STORY_3_15_ID,
        QUEST_STORY_3_16_ID,
        QUEST_STORY_3_17_ID,
        QUEST_STORY_3_18_ID,
        QUEST_STORY_3_19_ID,
        QUEST_STORY_3_20_ID,
        QUEST_STORY_3_21_ID,
        QUEST_STORY_3_22_ID,
        QUEST_STORY_3_23_ID,
        QUEST_STORY_3_24_ID,
        QUEST_STORY_3_25_ID,
        QUEST_STORY_3_26_ID,
        QUEST_STORY_3_27_ID,
        QUEST_STORY_3_28_ID,
        QUEST_STORY_3_29_ID,
        QUEST_STORY_3_30_ID,
        QUEST_STORY_3_31_ID,
        QUEST_STORY_3_32_ID,
        QUEST_STORY_3_33_ID,
        QUEST_STORY_3_34_ID,
        QUEST_STORY_3_35_ID,
        QUEST_STORY_3_36_ID,
        QUEST_STORY_3_37_ID,
        QUEST_GOLD_INVEST_1,
        QUEST_GOLD_INVEST_2,
        QUEST_GOLD_INVEST_3,
        QUEST_WITCH_1,
        QUEST_WITCH_2,
        QUEST_WITCH_3,
        QUEST_WITCH_4,
        QUEST_WITCH_5,
        QUEST_WITCH_6,
        QUEST_STORY_4_1_ID,
        QUEST_STORY_4_2_ID,
        QUEST_STORY_4_3_ID,
        QUEST_STORY_4_4_ID,
        QUEST_STORY_4_5_ID,
        QUEST_STORY_4_6_ID,
        QUEST_STORY_4_7_ID,
        QUEST_STORY_4_8_ID,
        QUEST_STORY_4_9_ID,
        QUEST_STORY_4_10_ID,
        QUEST_STORY_4_11_ID,
        QUEST_STORY_4_12_ID,
        QUEST_STORY_4_13_ID,
        QUEST_STORY_4_14_ID,
        QUEST_STORY_4_15_ID,
        QUEST_STORY_4_16_ID,
        QUEST_STORY_4_17_ID,
        QUEST_STORY_4_18_ID,
    };
};

}  // namespace kav
