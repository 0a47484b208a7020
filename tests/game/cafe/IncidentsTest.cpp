#include "SeatFixture.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/npc/BocahNPCScript.hpp"
#include "game/npc/BomberNPCScript.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/NPCListrikScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <array>

using namespace kv;
using namespace kav;

namespace {

// The cafe's seats with their incidents: the rolls on their timers and the mass changes of a kids'
// fight and a ghost. The spawner's bomber template only counts how often it is made.
class IncidentsTest : public test::SeatFixture {
protected:
    void SetUp() override {
        SeatFixture::SetUp();
        auto* spawner = GameObject::Create("Spawner")->AddComponent<CustomerNPCSpawner>();
        spawner->spawnPoints = {&GameObject::Create("Street")->transform()};
        spawner->bomberTargetRoom1 = {&GameObject::Create("BomberTarget")->transform()};
        spawner->bomberPrefab = MakeTemplate("Bomber", [this] {
            ++bombers;
            GameObject* go = GameObject::Create("Bomber", nullptr, false);
            go->AddComponent<BomberNPCScript>();
            return go;
        });
        gm->customerSpawner = spawner;
        // Each roll waits one frame's period.
        gm->bomberSpawnDurSec = gm->TriggerChanceMatiLampuDur = gm->TriggerChanceInternetMatiDur = kStep;
        gm->PercentageChanceMatiLampu = gm->PercentageChanceInternetMati = 0;
    }

    // A complete seat with a customer playing.
    ComputerSetScript* PlayingSeat() {
        ComputerSetScript* seat = Seat();
        Complete(seat);
        seat->customer = Customer();
        seat->CallBilling(60);
        seat->AcceptBilling();
        return seat;
    }

    // A kid sent to watch at one of the seat's points, already there: he watches from the next frame.
    // His way out lies far off, so that one sent away is still there, leaving, to be looked at.
    BocahNPCScript* Kid(ComputerSetScript* seat, kv::Ref<BocahNPCScript>& slot) {
        Transform* point = &slot == &seat->bocah1 ? seat->bocahPos1.get() : seat->bocahPos2.get();
        GameObject* go = GameObject::Create("Kid", nullptr, false);
        go->transform().SetPosition(point->position());
        auto* kid = go->AddComponent<BocahNPCScript>();
        Transform& street = GameObject::Create("Street")->transform();
        street.SetPosition({0, 0, 50});
        kid->SetTarget(point, seat, &street);
        go->SetActive(true);
        slot = kid;
        return kid;
    }

    // An effect that stays while it plays and removes itself once stopped.
    TemplateRef FightEffect() {
        return MakeTemplate("Fight", [] {
            GameObject* go = GameObject::Create("Fight", nullptr, false);
            auto* ps = go->AddComponent<ParticleSystem>();
            ps->looping = true;
            ps->stopAction = ParticleStopAction::Destroy;
            return go;
        });
    }

    void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += kStep) rt.Frame(kStep);
    }

    static constexpr float kStep = 0.25f;  // a frame as long as the runtime allows, within a third of a second
    int bombers = 0;
};

TEST_F(IncidentsTest, AnIncidentHappensWhenItsChanceIsAboveADrawFrom1To99) {
    PlayingSeat();
    gm->SetIsKaveloOpen(true);
    struct Case {
        float chance;
        int atLeast, atMost;  // bombers of 200 rolls
    };
    for (const Case c : {Case{1, 0, 0}, Case{0, 0, 0}, Case{100, 200, 200}, Case{99.5f, 200, 200}, Case{50, 80, 120}}) {
        bombers = 0;
        gm->percentageChanceSpawnBomber = c.chance;
        for (int i = 0; i < 200; ++i) rt.Frame(kStep);
        EXPECT_GE(bombers, c.atLeast) << c.chance;
        EXPECT_LE(bombers, c.atMost) << c.chance;
    }
}

TEST_F(IncidentsTest, TheBomberWaitsForAnOpenCafeWithASeat) {
    gm->bomberSpawnDurSec = 10;
    gm->percentageChanceSpawnBomber = 100;
    gm->SetIsKaveloOpen(true);
    Seconds(25);  // no seat: the timer still restarts, nobody comes
    EXPECT_EQ(bombers, 0);
    PlayingSeat();
    Seconds(4.75f);  // 9.75 s since the last restart
    EXPECT_EQ(bombers, 0);
    gm->SetIsKaveloOpen(false);
    Seconds(20);  // closed: the timer stands
    EXPECT_EQ(bombers, 0);
    gm->SetIsKaveloOpen(true);
    rt.Frame(kStep);
    EXPECT_EQ(bombers, 1);
}

TEST_F(IncidentsTest, RouterUpgradesLowerTheInternetCutChance) {
    struct Case {
        std::array<bool, 3> routers;
        float chance;
    };
    for (const Case c :
         {Case{{false, false, false}, 50}, Case{{true, false, false}, 40}, Case{{false, true, false}, 35},
          Case{{false, false, true}, 30}, Case{{true, true, false}, 25}, Case{{true, true, true}, 5}}) {
        gm->PercentageChanceInternetMati = 50;
        gm->IsRouterUpgrade = c.routers;
        EXPECT_FLOAT_EQ(gm->GetCalculatedPercentage(), c.chance);
    }
    gm->PercentageChanceInternetMati = 10;  // no floor
    EXPECT_FLOAT_EQ(gm->GetCalculatedPercentage(), -35);
}

TEST_F(IncidentsTest, PowerAndInternetCutsComeOnTheirTimers) {
    ComputerSetScript* seat = PlayingSeat();
    int internetCuts = 0;
    gm->OnInternetMati.Add([&] { ++internetCuts; });
    gm->PercentageChanceInternetMati = 100;
    rt.Frame(kStep);
    rt.Frame(kStep);  // a roll during a cut repeats it
    EXPECT_EQ(internetCuts, 2);
    EXPECT_TRUE(seat->customer->IsAngry());
    gm->PercentageChanceMatiLampu = 100;
    rt.Frame(kStep);
    EXPECT_TRUE(gm->IsMatiLampu());
    EXPECT_EQ(seat->State(), PCState::MatiListrik);
}

TEST_F(IncidentsTest, APaidElectricianKeepsThePowerOn) {
    PlayingSeat();
    auto* electrician = GameObject::Create("Electrician")->AddComponent<NPCListrikScript>();
    gm->TukangListrikScript = electrician;
    gm->PercentageChanceMatiLampu = 100;
    electrician->SetState(SatpamState::WalkBack);
    electrician->timerPay = 1000;
    Seconds(5);
    EXPECT_FALSE(gm->IsMatiLampu());
    electrician->timerPay = 0;  // his paid time is up: the timer runs again
    rt.Frame(kStep);
    EXPECT_TRUE(gm->IsMatiLampu());
}

TEST_F(IncidentsTest, AFightEmptiesTheCafeUntilAFightingKidIsHit) {
    ComputerSetScript* fight = PlayingSeat();
    ComputerSetScript* other = PlayingSeat();
    fight->berantemEffectPrefab = FightEffect();
    CustomerNPCScript* fightCustomer = fight->customer.get();
    CustomerNPCScript* otherCustomer = other->customer.get();
    BocahNPCScript* one = Kid(fight, fight->bocah1);
    BocahNPCScript* two = Kid(fight, fight->bocah2);
    BocahNPCScript* watcher = Kid(other, other->bocah1);
    rt.Frame(kStep);  // they arrive
    Seconds(gm->delayBocahBerantem);

    EXPECT_TRUE(gm->IsLagiBerantem());
    EXPECT_EQ(one->state, CustomerState::Berantem);
    EXPECT_EQ(two->state, CustomerState::Berantem);
    EXPECT_EQ(fightCustomer->state, CustomerState::Exit);
    EXPECT_EQ(otherCustomer->state, CustomerState::Exit);
    EXPECT_EQ(watcher->state, CustomerState::Exit);
    EXPECT_FALSE(other->bocah1);
    EXPECT_EQ(fight->bocah1.get(), one);  // the fighters stay
    EXPECT_TRUE(fight->berantemParticles);
    for (ComputerSetScript* s : {fight, other}) EXPECT_EQ(s->State(), PCState::Reserved);

    gm->BocahBerantem(other);  // a second fight during the first changes nothing
    gm->AdaHantu();            // nor does a ghost
    EXPECT_EQ(fight->bocah1.get(), one);

    one->BocahDipukulKabur();
    EXPECT_FALSE(gm->IsLagiBerantem());
    EXPECT_EQ(two->state, CustomerState::Exit);
    EXPECT_FALSE(fight->bocah2);
    for (ComputerSetScript* s : {fight, other}) EXPECT_EQ(s->State(), PCState::Standby);
    Seconds(1);
    EXPECT_FALSE(fight->berantemParticles);  // the stopped effect has removed itself
}

TEST_F(IncidentsTest, AFightEndingInTheDarkLeavesTheSeatsDark) {
    ComputerSetScript* seat = PlayingSeat();
    gm->BocahBerantem(seat);
    gm->SetIsMatiLampu(true);
    gm->SelesaiBerantem();
    EXPECT_FALSE(gm->IsLagiBerantem());
    EXPECT_EQ(seat->State(), PCState::MatiListrik);
    gm->SelesaiBerantem();  // without a fight: nothing
    EXPECT_EQ(seat->State(), PCState::MatiListrik);
}

TEST_F(IncidentsTest, OneKidWatchingAngersTheCustomerUntilHeIsHitAway) {
    ComputerSetScript* seat = PlayingSeat();
    BocahNPCScript* kid = Kid(seat, seat->bocah1);
    rt.Frame(kStep);  // he arrives
    Seconds(gm->delayDitontonSampeMarah - 2 * kStep);
    EXPECT_FALSE(seat->customer->IsAngry());
    Seconds(3 * kStep);
    EXPECT_TRUE(seat->customer->IsAngry());
    gm->SetIsInternetMati(true);
    gm->SetIsInternetMati(false);  // the internet back: a customer watched by one kid stays angry
    EXPECT_TRUE(seat->customer->IsAngry());
    kid->BocahDipukulKabur();
    EXPECT_FALSE(seat->bocah1);
    EXPECT_FALSE(seat->customer->IsAngry());
    EXPECT_EQ(kid->state, CustomerState::Exit);
}

TEST_F(IncidentsTest, AGhostSendsEveryoneOut) {
    ComputerSetScript* seat = PlayingSeat();
    CustomerNPCScript* cust = seat->customer.get();
    BocahNPCScript* kid = Kid(seat, seat->bocah2);
    rt.Frame(kStep);
    gm->AdaHantu();
    EXPECT_EQ(cust->state, CustomerState::Exit);
    EXPECT_EQ(kid->state, CustomerState::Exit);
    EXPECT_FALSE(seat->customer);
    EXPECT_FALSE(seat->bocah2);
    EXPECT_EQ(seat->State(), PCState::Standby);
}

// A kid counts for the mother's quest the first time he is hit, however often he is hit; a kid who
// finds an alien at his seat runs at once, and the seat forgets him and calms its customer.
TEST_F(IncidentsTest, AHitKidCountsForTheMotherOnceAndAKidRunsFromAnAlien) {
    PlayerSaveData& record = SaveLoadDataManager::Instance()->playerSaveData();
    record.QuestDatas = {{std::string(QuestIds::QUEST_EMAK_1_ID), -1, false}};
    QuestManager* quests = QuestManager::Instance();
    QuestNPC emak;
    emak.QuestID = std::string(QuestIds::QUEST_EMAK_1_ID);
    emak.MaxProgress = 5;
    quests->questNPCs = {emak};
    quests->LoadQuestData(record.QuestDatas);
    quests->StartQuest(emak.QuestID);

    ComputerSetScript* seat = PlayingSeat();
    BocahNPCScript* kid = Kid(seat, seat->bocah1);
    rt.Frame(kStep);
    kid->BocahDipukulKabur();
    kid->BocahDipukulKabur();  // running off already: he runs on, and counts no more
    EXPECT_EQ(kid->state, CustomerState::Exit);
    EXPECT_EQ(quests->GetQuestData(emak.QuestID)->CurrentProgress, 1);

    ComputerSetScript* alienSeat = PlayingSeat();
    alienSeat->customer->custType = CustomerType::Alien;
    alienSeat->customer->SetAngry(true);
    BocahNPCScript* scared = Kid(alienSeat, alienSeat->bocah2);
    rt.Frame(kStep);
    EXPECT_EQ(scared->state, CustomerState::Exit);
    EXPECT_FALSE(alienSeat->bocah2);
    EXPECT_FALSE(alienSeat->customer->IsAngry());
    EXPECT_EQ(quests->GetQuestData(emak.QuestID)->CurrentProgress, 1);  // running from an alien is no hit
}

}  // namespace
