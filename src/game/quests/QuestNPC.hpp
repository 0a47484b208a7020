#pragma once
#include "engine/render/Texture.hpp"
#include "game/core/Language.hpp"
#include "game/store/MobileAchievementManager.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kav {

// Who hands out a quest chain: the staff to hire, the story chapters, the special customers, the
// gold investor and the witch.
enum class QuestNPCType {
    Satpam = 0,
    Listrik = 1,
    Emak = 2,
    Story = 3,
    Shaman = 4,
    StoryCh2 = 5,
    Shaman2 = 6,
    CustSultanGold = 7,
    CustBocahSMP = 8,
    CustAlien = 9,
    StoryCh3 = 10,
    GoldInvest = 11,
    Witch = 12,
    StoryCh4 = 13,
};
inline constexpr int kQuestNPCTypeCount = 14;

std::string_view QuestNPCTypeName(QuestNPCType type);
std::optional<QuestNPCType> QuestNPCTypeNamed(std::string_view name);

// The first quest of the chain that a giver of this type hands out.
std::string_view QuestChainHead(QuestNPCType type);

// One quest as the table defines it. A chain is followed through NextQuestID; empty ends it.
struct QuestNPC {
    std::string QuestID;
    int MaxProgress = 0;  // the goal
    kv::SpriteRef IconQuest;
    LanguageTexts QuestPopUpText{2};     // popped up on each step of progress
    LanguageTexts QuestDescriptions{2};  // what to do, where and when
    bool hideProgress = false;           // the giver shows no count, only the icon
    std::string NextQuestID;
    bool completeMobileAchievement = false;
    MobileAchievementManager::AchievementIdEnum mobileAchToComplete{};

    // Reports the achievement the quest names, if any.
    void CompleteAchievement() const;
};

}  // namespace kav
