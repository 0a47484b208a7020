/*
 * Turns a reward record into spawned items and credited balances. QuestRewardManager subscribes to
 * claimed quests at Start and looks each one up in its table, while PayQuestReward does the paying
 * and can also be called directly with another order. Without a game manager nothing is paid.
 */
#include "game/story/QuestRewardManager.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/QuestManager.hpp"

namespace kav {

using namespace kv;

namespace {

void SpawnItem(GameManager& gm, const TemplateRef& item, Transform* spawnPos) {
    if (!item) return;
    // An item without its own spot appears at the player's reward point; with neither, the copy
    // stays where Instantiate put it.
    if (!spawnPos)
        if (PlayerScript* player = gm.PlayerScript.get()) spawnPos = player->questRewardItemSpawnPoint.get();
    GameObject* copy = Instantiate(item, gm.KaveloItemParent.get());
    if (copy && spawnPos) copy->transform().SetPositionAndRotation(spawnPos->position(), spawnPos->rotation());
}

void Credited(const std::string& popUp) {
    AudioManager::Instance()->PlayAudio("receiveMoney");
    UIUtilityManager::Instance()->PopUpText(popUp);
}

}  // namespace

void PayQuestReward(const QuestReward& reward, RewardOrder order) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // A single item takes precedence: when it is set, multipleItems is not spawned.
    if (reward.itemToSpawn)
        SpawnItem(*gm, reward.itemToSpawn, reward.spawnPos.get());
    else
        for (const ItemAndPos& item : reward.multipleItems) SpawnItem(*gm, item.itemToSpawn, item.spawnPos.get());
    auto money = [&] {
        if (reward.money <= 0) return;
        gm->SetMoney(gm->Money() + reward.money);
        Credited("+ Lp" + TextFormat::CurrencyDigit(reward.money));
    };
    auto tokens = [&] {
        if (reward.sp <= 0) return;
        // The sum is made in 64 bits, so two amounts that each fit in 32 bits cannot overflow
        // while being added.
        gm->SetSpecialToken(std::int64_t{gm->SpecialToken()} + reward.sp);
        Credited("+ Sp" + TextFormat::CurrencyDigit(float(reward.sp)));
    };
    // The order decides which pop-up is raised first; gold comes last either way.
    if (order == RewardOrder::MoneyTokensGold) {
        money();
        tokens();
    } else {
        tokens();
        money();
    }
    if (reward.gold > 0) {
        gm->SetGold(std::int64_t{gm->Gold()} + reward.gold);
        Credited("+ " + TextFormat::CurrencyDigit(float(reward.gold)) + " Gold");
    }
}

void QuestRewardManager::Start() {
    if (QuestManager* quests = QuestManager::Instance())
        quests->OnQuestClaimed.Add(this, &QuestRewardManager::RewardQuest);
}

void QuestRewardManager::RewardQuest(const std::string& questID) {
    // A quest without an entry in the table pays nothing.
    if (const QuestReward* reward = FindReward(questRewards, questID))
        PayQuestReward(*reward, RewardOrder::MoneyTokensGold);
}

}  // namespace kav
