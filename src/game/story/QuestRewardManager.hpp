#pragma once
#include "engine/scene/Component.hpp"
#include "game/story/StoryRecords.hpp"

#include <string>
#include <vector>

namespace kav {

// Which balance a payer credits first: the claim's payer money first, the chapters tokens first.
enum class RewardOrder { MoneyTokensGold, TokensMoneyGold };

// Spawns the reward's items under the cafe's item parent and credits each positive amount with
// the cash sound and a pop-up.
void PayQuestReward(const QuestReward& reward, RewardOrder order);

// Pays its table's reward for each claimed quest, at the claim: a quest whose chapter pays only
// after a finishing cutscene would lose that pay to a quit in between.
class QuestRewardManager final : public kv::Component {
public:
    std::vector<QuestReward> questRewards;

    void RewardQuest(const std::string& questID);
    void Start() override;
};

}  // namespace kav
