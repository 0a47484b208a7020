/*
 * Drives a GameManager hub through its wallets, world flags, skill unlocks, start and pause, on a
 * small object tree. A test first fills the save record, then builds the hub inactive with MakeHub
 * and activates it, which is when the balances are read from the record. Where the start itself
 * matters, one frame is run after that. The checks compare three places that must agree: the hub's
 * getters, the record behind it, and the events counted by listeners.
 */
#include "TestSaveFolder.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/OPKaveloUpgrade.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace kv;
using namespace kav;

namespace {

constexpr float kFrame = 1.0f / 60;

// gtest makes a new fixture for each test, so the hub, the flags and the collected warnings start
// afresh each time.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);
        // Other log levels are dropped, so a test can check the exact number of warnings.
        rt.SetLogSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Warning) warnings.emplace_back(m);
        });
    }

    // Hands out the live record, not a copy: values written before activation are what the hub
    // loads, and values read later are what its setters stored.
    PlayerSaveData& Record() { return SaveLoadDataManager::Instance()->playerSaveData(); }

    // The hub as the cafe builds it, woken on the given record; not started.
    GameManager* MakeHub() {
        // Created inactive, so that the components do not wake while they are being added. The
        // player hangs below it and waits as well, which leaves time to fill fields and add
        // listeners.
        GameObject* go = GameObject::Create("Managers", nullptr, false);
        auto* gm = go->AddComponent<GameManager>();
        GameObject* player = GameObject::Create("Player", go);
        gm->PlayerScript = player->AddComponent<PlayerScript>();
        gm->PlayerScript->inventoryScript = player->AddComponent<InventoryScript>();
        gm->UnlockWallKavelo = GameObject::Create("UnlockWallKavelo", go);
        gm->UnlockLampu = GameObject::Create("UnlockLampu", go);
        // Starts hidden while the wall starts shown: the unlocks hide the one and show the other,
        // so each begins in the opposite of its unlocked state.
        gm->UnlockLampu->SetActive(false);
        return gm;
    }
    // The seat becomes a child of the hub, so on an inactive hub it stays asleep until the hub is
    // activated.
    ComputerSetScript* AddSeat(GameManager* gm, PCState state) {
        auto* seat = GameObject::Create("Seat", &gm->gameObject())->AddComponent<ComputerSetScript>();
        seat->SetState(state);
        gm->computers.emplace_back(seat);
        return seat;
    }

    // Declared before the runtime and therefore destroyed after it, so the folder is still there
    // while the runtime shuts down.
    TestSaveFolder folder;
    Runtime rt{3};
    std::vector<std::string> warnings;
};

TEST_F(GameManagerTest, CreationLoadsTheBalancesAndQuestsFromTheRecord) {
    PlayerSaveData& r = Record();
    r.Money = 1234.5f;
    r.SpecialToken = "12";
    r.GachaKey = "";
    r.Gold = "12abc";               // no whole number: nothing, with a warning
    r.WP = "99999999999999999999";  // beyond 64 bits: saturates at the ceiling
    r.QuestDatas = {{"Satpam1", 2, false}};
    GameManager* gm = MakeHub();
    std::vector<int> goldSeen;
    gm->OnGoldChange.Add([&](int g) { goldSeen.push_back(g); });

    gm->gameObject().SetActive(true);
    EXPECT_EQ(GameManager::Instance(), gm);
    EXPECT_FLOAT_EQ(gm->Money(), 1234.5f);
    EXPECT_EQ(gm->SpecialToken(), 12);
    EXPECT_EQ(gm->GachaKey(), 0);
    EXPECT_EQ(gm->Gold(), 0);
    EXPECT_EQ(gm->WP(), gm->hardLimitWP);
    EXPECT_EQ(r.WP, std::to_string(gm->hardLimitWP));  // the record holds what the wallet holds
    // Only the malformed Gold warns. The empty GachaKey reads as 0 and the oversized WP is capped,
    // both silently.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("12abc"), std::string::npos);
    // The book works on the record's own list, so progress is saved with it.
    EXPECT_EQ(&QuestManager::Instance()->questDatas(), &r.QuestDatas);
}

// SetGold takes 64 bits but the wallet is an int, so a value is clamped into the range from int's
// minimum to hardLimitGold before it is stored and written to the record.
TEST_F(GameManagerTest, IntegerWalletsSaturateInsteadOfWrappingRound) {
    GameManager* gm = MakeHub();
    gm->gameObject().SetActive(true);
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        std::int64_t set;
        int stored;
    };
    const Case cases[]{
        {42, 42},
        {-5, -5},  // below zero is kept as it is
        {std::int64_t{gm->hardLimitGold} + 1, gm->hardLimitGold},
        {std::numeric_limits<std::int64_t>::max(), gm->hardLimitGold},
        {std::int64_t{kMin} - 10, kMin},
    };
    for (const Case& c : cases) {
        gm->SetGold(c.set);
        EXPECT_EQ(gm->Gold(), c.stored) << c.set;
        EXPECT_EQ(Record().Gold, std::to_string(c.stored));
    }
    gm->SetGold(gm->hardLimitGold);
    // Widened before the addition: a sum of two ints could overflow before SetGold had a chance to
    // clamp it.
    gm->SetGold(std::int64_t{gm->Gold()} + gm->Gold());  // a prize on a full wallet
    EXPECT_EQ(gm->Gold(), gm->hardLimitGold);

    // Prices come off through SetPreciseCurrency: money exactly, the integer ones truncated.
    gm->SetMoney(1000);
    // With 10 gold, a price of 2.9 is cut to 2 and leaves 8; rounding it to 3 would leave 7. Money
    // has no such step: 1000 - 500 = 500.
    gm->SetGold(10);
    gm->SetPreciseCurrency(MoneyType::Normal, 500);
    gm->SetPreciseCurrency(MoneyType::Gold, 2.9f);
    gm->SetPreciseCurrency(MoneyType::WP, 10);
    EXPECT_FLOAT_EQ(gm->Money(), 500);
    EXPECT_EQ(gm->Gold(), 8);
    gm->SetGold(kMin + 1);
    // 1e20 does not even fit 64 bits (about 9.2e18), so it cannot be converted to an integer
    // unbounded. The balance stands one above the minimum and must stop there, not wrap to a
    // positive number.
    gm->SetPreciseCurrency(MoneyType::Gold, 1e20f);  // a price beyond any int
    EXPECT_EQ(gm->Gold(), kMin);
    // Reads 0 and not -10, although a price of 10 was charged to WP above.
    EXPECT_EQ(gm->GetPreciseCurrency(MoneyType::WP), 0);
}

TEST_F(GameManagerTest, WorldFlagsTellEverySeatOnEveryAssignment) {
    GameManager* gm = MakeHub();
    gm->gameObject().SetActive(true);
    ComputerSetScript* a = AddSeat(gm, PCState::InUse);
    ComputerSetScript* b = AddSeat(gm, PCState::WaitBilling);
    // No frame is run in this test, so the opening that comes with the hub's start is not among
    // these counts.
    int out = 0, back = 0, opened = 0, closed = 0;
    gm->OnMatiLampuMati.Add([&] { ++out; });
    gm->OnMatiLampuNyala.Add([&] { ++back; });
    gm->OnKaveloOpen.Add([&] { ++opened; });
    gm->OnKaveloClose.Add([&] { ++closed; });

    // Frozen by hand first, so that only the power cut can have given the input back.
    gm->PlayerScript->CanInput = false;
    gm->SetIsMatiLampu(true);
    gm->SetIsMatiLampu(true);
    EXPECT_EQ(out, 2);
    EXPECT_TRUE(gm->PlayerScript->CanInput);  // nobody stays frozen in the dark

    // During a cut the cafe's switch does nothing either way.
    gm->SetIsKaveloOpen(false);
    gm->SetIsKaveloOpen(true);
    EXPECT_EQ(opened + closed, 0);

    a->SetState(PCState::MatiListrik);
    gm->SetIsMatiLampu(false);
    gm->SetIsMatiLampu(false);  // no cut on: still tells everyone
    EXPECT_EQ(back, 2);
    // The states from before the cut are not restored: the seat in use and the one waiting for
    // billing both come back as Standby.
    EXPECT_EQ(a->State(), PCState::Standby);
    EXPECT_EQ(b->State(), PCState::Standby);

    b->SetState(PCState::InUse);
    // With the power on, the switch works again: closing sends the occupied seat to Standby. It is
    // the only close counted, since the one tried during the cut raised no event.
    gm->SetIsKaveloOpen(false);
    EXPECT_FALSE(gm->IsKaveloOpen());
    EXPECT_EQ(b->State(), PCState::Standby);
    EXPECT_EQ(closed, 1);
}

// A cut angers only those already playing, again on every assignment; its end calms everyone.
TEST_F(GameManagerTest, AnInternetCutAngersThePlayersUntilItIsFixed) {
    GameManager* gm = MakeHub();
    gm->gameObject().SetActive(true);
    // Adds a seat in the given state with a customer on it and returns the customer.
    auto seated = [&](PCState state) {
        ComputerSetScript* seat = AddSeat(gm, state);
        seat->customer = GameObject::Create("Customer", &gm->gameObject())->AddComponent<CustomerNPCScript>();
        return seat->customer.get();
    };
    CustomerNPCScript* playing = seated(PCState::InUse);
    CustomerNPCScript* waiting = seated(PCState::WaitBilling);
    int cut = 0, fixed = 0;
    gm->OnInternetMati.Add([&] { ++cut; });
    gm->OnInternetNyala.Add([&] { ++fixed; });

    gm->SetIsInternetMati(true);
    // Calmed by hand between two equal assignments, so the anger found afterwards must come from
    // the second one.
    playing->SetAngry(false);
    gm->SetIsInternetMati(true);
    EXPECT_EQ(cut, 2);
    EXPECT_TRUE(playing->IsAngry());
    EXPECT_FALSE(waiting->IsAngry());

    // The cut itself spared this customer. Making him angry by hand shows that its end calms those
    // who were not playing too.
    waiting->SetAngry(true);
    gm->SetIsInternetMati(false);
    EXPECT_FALSE(gm->IsInternetMati());
    EXPECT_EQ(fixed, 1);
    EXPECT_FALSE(playing->IsAngry());
    EXPECT_FALSE(waiting->IsAngry());
}

TEST_F(GameManagerTest, StartAppliesOwnedUnlocksAndOpensTheCafe) {
    Record().ListSkills = {"hotbar3", "special1", "hotbar4", "special2",        "special6", "hotbar5",
                           "hotbar6", "hotbar7",  "hotbar8", "paint-grayscale", "Special1"};
    GameManager* gm = MakeHub();
    AddSeat(gm, PCState::MatiListrik);
    int opened = 0;
    // Added before activation, so an opening at any point of waking or starting is counted.
    gm->OnKaveloOpen.Add([&] { ++opened; });
    gm->gameObject().SetActive(true);
    // The frame lets the hub start. After it the cafe is open, and the seat that was left in
    // MatiListrik is in Standby.
    rt.Frame(kFrame);

    EXPECT_EQ(gm->PlayerScript->inventoryScript->MaxUsableSlots(), 7);  // hotbar8 opens no slot
    EXPECT_TRUE(gm->IsUnlockWall());
    EXPECT_FALSE(gm->UnlockWallKavelo->activeSelf());
    EXPECT_TRUE(gm->UnlockLampu->activeSelf());
    EXPECT_TRUE(gm->IsOnePunch);
    EXPECT_FALSE(gm->IsSultan);
    // Compared as a whole array, so a skill that sets a wrong or an additional router fails here.
    EXPECT_EQ(gm->IsRouterUpgrade, (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(gm->IsKaveloOpen());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(gm->computers[0]->State(), PCState::Standby);
}

// The desk's unlock ids do not follow the order of its upgrade kinds: each must reach its own.
TEST_F(GameManagerTest, EachDeskUnlockUpgradesItsOwnPart) {
    GameManager* gm = MakeHub();
    GameObject* deskGo = GameObject::Create("Desk", &gm->gameObject());
    auto* desk = deskGo->AddComponent<OPKaveloUpgrade>();
    // Each part starts hidden, so a visible one proves that its unlock has arrived.
    auto part = [&](const char* name) {
        GameObject* go = GameObject::Create(name, deskGo);
        go->SetActive(false);
        return go;
    };
    desk->changeKaveloNameBtn = part("NameButton");
    desk->UpgradeMouseObj = part("Mouse");
    desk->UpgradeKeyboardObj = part("Keyboard");
    desk->UpgradeChairObj = part("Chair");
    desk->UpgradeTableObj = part("Table");
    desk->UpgradeCPUObj = part("CPU");
    gm->kaveloUpgradeScript = desk;
    gm->gameObject().SetActive(true);
    const std::pair<const char*, GameObject*> table[]{
        {"pcOP1", desk->changeKaveloNameBtn.get()}, {"pcOP2", desk->UpgradeMouseObj.get()},
        {"pcOP3", desk->UpgradeKeyboardObj.get()},  {"pcOP4", desk->UpgradeChairObj.get()},
        {"pcOP5", desk->UpgradeTableObj.get()},     {"pcOP6", desk->UpgradeCPUObj.get()},
    };
    // Unlocks add up: after pcOP3 the name button, mouse and keyboard are shown and the other
    // three still hidden. The whole table is checked after each id, so an unlock that reaches a
    // wrong part is caught at once. The ids differ only in their last digit, which lets plain
    // string comparison give their order.
    for (const auto& [id, upgraded] : table) {
        gm->SetSkills(id);
        for (const auto& [other, object] : table)
            EXPECT_EQ(object->activeSelf(), std::string_view(other) <= std::string_view(id)) << id << " " << other;
    }
}

TEST_F(GameManagerTest, PauseStopsScaledTimeAndResumeRestoresIt) {
    GameManager* gm = MakeHub();
    gm->gameObject().SetActive(true);
    rt.Frame(kFrame);
    gm->PauseGame(true);
    EXPECT_TRUE(gm->IsPaused());
    EXPECT_EQ(rt.time().timeScale, 0);
    // Taken after the pause. A frame scaled by 0 adds exactly nothing, so the comparison below
    // needs no tolerance.
    const double scaled = rt.time().time;
    rt.Frame(kFrame);
    EXPECT_EQ(rt.time().time, scaled);
    gm->PauseGame(false);
    EXPECT_FALSE(gm->IsPaused());
    EXPECT_EQ(rt.time().timeScale, 1);
}

}  // namespace
