/*
 * Answers lookups on quest givers from one constant table: type to name, name to type, and type to
 * the first quest id of its chain. Lookups by type go through RowOf, so a value outside the table
 * yields an empty view. CompleteAchievement does not use the table; it does nothing when the
 * quest's flag is off or no achievement manager exists.
 */
#include "game/quests/QuestNPC.hpp"

#include "game/quests/QuestIds.hpp"

#include <array>

namespace kav {

namespace {

struct TypeRow {
    std::string_view name;
    std::string_view head;
};
// The row index is the type's numeric value, so rows must keep the enum's order: Shaman2 is 6 and
// therefore the seventh row.
constexpr std::array<TypeRow, kQuestNPCTypeCount> kTypes{{
    {"Satpam", QuestIds::QUEST_SATPAM_1_ID},
    {"Listrik", QuestIds::QUEST_LISTRIK_1_ID},
    {"Emak", QuestIds::QUEST_EMAK_1_ID},
    {"Story", QuestIds::QUEST_STORY_1_ID},
    {"Shaman", QuestIds::QUEST_SHAMAN_1_ID},
    {"StoryCh2", QuestIds::QUEST_STORY_2_1_ID},
    {"Shaman2", QuestIds::QUEST_SHAMAN_2_1_ID},
    {"CustSultanGold", QuestIds::QUEST_CUST_SULTAN_GOLD_1},
    {"CustBocahSMP", QuestIds::QUEST_CUST_BOCAH_SMP_1},
    {"CustAlien", QuestIds::QUEST_CUST_ALIEN_1},
    {"StoryCh3", QuestIds::QUEST_STORY_3_1_ID},
    {"GoldInvest", QuestIds::QUEST_GOLD_INVEST_1},
    {"Witch", QuestIds::QUEST_WITCH_1},
    {"StoryCh4", QuestIds::QUEST_STORY_4_1_ID},
}};

const TypeRow* RowOf(QuestNPCType type) {
    const auto i = static_cast<std::size_t>(type);
    // A negative value becomes a huge index in the cast and fails this check too.
    return i < kTypes.size() ? &kTypes[i] : nullptr;
}

}  // namespace

std::string_view QuestNPCTypeName(QuestNPCType type) {
    const TypeRow* row = RowOf(type);
    return row ? row->name : std::string_view{};
}

std::optional<QuestNPCType> QuestNPCTypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kTypes.size(); ++i)
        if (kTypes[i].name == name) return static_cast<QuestNPCType>(i);
    return std::nullopt;
}

std::string_view QuestChainHead(QuestNPCType type) {
    const TypeRow* row = RowOf(type);
    return row ? row->head : std::string_view{};
}

void QuestNPC::CompleteAchievement() const {
    if (!completeMobileAchievement) return;
    if (MobileAchievementManager* achievements = MobileAchievementManager::Instance())
        achievements->UnlockAchievement(mobileAchToComplete);
}

}  // namespace kav
