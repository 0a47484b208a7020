// The developer's panel: its quest jumps and claims, the balances through their own ceilings, and
// the clock.
#include "TestSaveFolder.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/CheatController.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace kv;
using namespace kav;

namespace {

// A cafe hub over a record holding every quest of the game unstarted, with a goal of 30 each.
class CheatControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);
        // The hub is created inactive so that the components' references can be filled in before
        // SetActive wakes them.
        GameObject* hub = GameObject::Create("Managers", nullptr, false);
        gm = hub->AddComponent<GameManager>();
        GameObject* player = GameObject::Create("Player", hub);
        gm->PlayerScript = player->AddComponent<PlayerScript>();
        gm->PlayerScript->inventoryScript = player->AddComponent<InventoryScript>();
        gm->UnlockWallKavelo = GameObject::Create("UnlockWallKavelo", hub);
        gm->UnlockLampu = GameObject::Create("UnlockLampu", hub);
        gm->dayNightManager = GameObject::Create("Clock", hub)->AddComponent<DayNightManager>();
        // The buttons start hidden, so finding them active in the first test shows that the
        // controller turned them on.
        buttons = GameObject::Create("CheatButtons", hub, false);
        cheats = hub->AddComponent<CheatController>();
        cheats->cheatButtons = buttons;
        hub->SetActive(true);
        rt.Frame(1.0f / 60);
        // Into the record the save manager has by now, whose quest list the book works on.
        PlayerSaveData& record = SaveLoadDataManager::Instance()->playerSaveData();
        record.QuestDatas.clear();
        std::vector<QuestNPC> defs;
        for (std::string_view id : QuestIds::kAll) {
            // A progress of -1 marks a quest as not started, which is different from a started
            // quest without progress.
            record.QuestDatas.push_back({std::string(id), -1, false});
            QuestNPC q;
            q.QuestID = std::string(id);
            // The goal lies above the largest jump the tests expect, 25, so the progress they read
            // is not cut off by it.
            q.MaxProgress = 30;
            defs.push_back(q);
        }
        QuestManager::Instance()->questNPCs = defs;
    }

    // The lookup result is dereferenced unchecked, so the id must be one that SetUp put in the
    // record.
    const QuestData& Quest(std::string_view id) { return *QuestManager::Instance()->GetQuestData(id); }
    void Start(std::string_view id) { QuestManager::Instance()->StartQuest(id); }

    // Declared before the runtime so that it outlives it, since members are destroyed in reverse
    // order.
    TestSaveFolder folder;
    Runtime rt{5};
    GameManager* gm = nullptr;
    CheatController* cheats = nullptr;
    GameObject* buttons = nullptr;
};

TEST_F(CheatControllerTest, ClaimsMarkEvenUnstartedQuestsAndJumpsMoveOnlyStartedOnesInTheirRange) {
    EXPECT_TRUE(buttons->activeSelf());
    // Nothing has been started yet, so these claims land on quests still at -1.
    cheats->ClaimmAllNPC();
    for (std::string_view id : {"Satpam1", "Satpam2", "Shaman1", "Shaman3", "Listrik2", "Emak1", "Shaman2-3"})
        EXPECT_TRUE(Quest(id).isClaimed) << id;
    EXPECT_FALSE(Quest("Chapter1-1").isClaimed);

    cheats->CheatAllQuest2Clear();
    EXPECT_TRUE(Quest("Chapter2-26").isClaimed);
    // The first quest of the next chapter shows where the chapter 2 cheat stops.
    EXPECT_FALSE(Quest("Chapter3-1").isClaimed);

    // Starts quests 1 and 37 of chapter 3 but leaves 2 alone, so the same cheat meets started and
    // unstarted quests within its range.
    for (std::string_view id : {"Chapter3-1", "Chapter3-37", "teleport1", "teleport6", "CustAlien3"}) Start(id);
    cheats->CheatQuest3();
    cheats->CheatQuestTeleport();
    cheats->CheatQuestCustomer();
    EXPECT_EQ(Quest("Chapter3-1").CurrentProgress, 1);
    EXPECT_EQ(Quest("Chapter3-37").CurrentProgress, 1);
    EXPECT_EQ(Quest("Chapter3-2").CurrentProgress, -1) << "an unstarted quest takes no progress";
    EXPECT_EQ(Quest("teleport1").CurrentProgress, 5);
    // One call moves quests by different amounts: teleport1 reaches 5 and teleport6 reaches 25.
    EXPECT_EQ(Quest("teleport6").CurrentProgress, 25);
    EXPECT_EQ(Quest("CustAlien3").CurrentProgress, 25);
}

TEST_F(CheatControllerTest, MoneyGoesThroughTheBalancesCeilingsAndTimeMovesTheClockAnHour) {
    gm->SetMoney(5);
    // Only 10 below the limit, so a larger grant has to stop at the limit. Money and tokens start
    // at small amounts instead, to show that the cheat adds to a balance rather than replacing it.
    gm->SetGold(gm->hardLimitGold - 10);
    gm->SetSpecialToken(2);
    cheats->CheatMoney();
    // Near 100 million neighbouring floats are 8 apart, so the sum is compared with a tolerance
    // rather than exactly.
    EXPECT_FLOAT_EQ(gm->Money(), 100'000'005.0f);
    EXPECT_EQ(gm->Gold(), gm->hardLimitGold);
    EXPECT_EQ(gm->SpecialToken(), 1'002);
    EXPECT_EQ(gm->WP(), 10'000);

    // The quarter hour must survive the cheat, and no frame runs in between, so the clock moves by
    // the cheat alone.
    gm->dayNightManager->timeOfDay = 10.25f;
    cheats->CheatTime();
    EXPECT_FLOAT_EQ(gm->dayNightManager->timeOfDay, 11.25f);
}

}  // namespace
