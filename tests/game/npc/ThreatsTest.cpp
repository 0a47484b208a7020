/*
 * Plays the night's troublemakers against a small cafe: a bomber, a thief and a ghost run frame by
 * frame while money, quest progress and spawn counts are read back. SetUp wires the managers
 * before the cafe is activated, then turns the clock to night and starts the quests whose progress
 * the tests compare. Time moves solely through rt.Frame, directly or by way of Seconds, so the
 * durations set on the managers and characters decide how many frames a test needs.
 */
#include "TestSaveFolder.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/npc/BomberNPCScript.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/HantuNPCScript.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/NPCManager.hpp"
#include "game/npc/NPCTuyulScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace kv;
using namespace kav;

namespace {

// The cafe at night with the quests the threats count for, and a spawner whose thief and ghost
// templates only count how often they are made.
class ThreatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);  // nightfall saves the player's record
        rt.Service<AudioSystem>().OpenSilent();
        GameObject* cafe = GameObject::Create("Cafe", nullptr, false);
        gm = cafe->AddComponent<GameManager>();
        gm->isBGMOverriden = true;
        clock = GameObject::Create("Clock", cafe)->AddComponent<DayNightManager>();
        gm->dayNightManager = clock;
        npcs = cafe->AddComponent<NPCManager>();
        gm->npcManager = npcs;
        spawner = cafe->AddComponent<CustomerNPCSpawner>();
        spawner->spawnPoints = {&GameObject::Create("Street", cafe)->transform()};
        // The templates add to the fixture's counters, so a spawn shows up as a number and leaves
        // behind a bare inactive object with no behaviour of its own.
        spawner->tuyulPrefab = {Counting("Tuyul", tuyuls)};
        spawner->hantuPrefab = {Counting("Hantu", ghosts)};
        gm->customerSpawner = spawner;
        cafe->SetActive(true);
        rt.Frame(0.02f);
        clock->timeOfDay = 22;  // after the record's hour
        clock->SetIsNight(true);
        QuestManager* book = QuestManager::Instance();
        // A quest needs both its definition and its data record in place before StartQuest. The
        // maximum of 99 is far above the three counts reached here, so no quest completes in the
        // middle of a test.
        for (const char* id : {"Satpam1", "Shaman1", "Shaman2-1"}) {
            QuestNPC def;
            def.QuestID = id;
            def.MaxProgress = 99;
            book->questNPCs.push_back(def);
            book->questDatas().push_back({id, -1, false});
            book->StartQuest(id);
        }
    }

    static TemplateRef Counting(const std::string& name, int& count) {
        // The name is copied into the maker, but the count is held by reference and must outlive
        // the template; the callers pass fixture members.
        return MakeTemplate(name, [name, &count] {
            ++count;
            return GameObject::Create(name, nullptr, false);
        });
    }

    // The result is dereferenced unchecked, so the id must be one of those started in SetUp.
    static int Progress(const char* id) { return QuestManager::Instance()->GetQuestData(id)->CurrentProgress; }

    void Seconds(float s, float dt = 0.1f) {
        // Runs whole frames until at least s seconds have passed. The small tolerance keeps
        // rounding in the running sum from adding a frame: Seconds(0.2f) is two frames of 0.1,
        // while Seconds(10.05f) rounds up to 101 frames, or 10.1 seconds.
        for (float t = 0; t < s - 1e-4f; t += dt) rt.Frame(dt);
    }

    BomberNPCScript* Bomber(Transform* target) {
        GameObject* go = GameObject::Create("Bomber", nullptr, false);
        auto* hc = go->AddComponent<HealthController>();
        hc->SetHealth(3);
        auto* bomber = go->AddComponent<BomberNPCScript>();
        bomber->hc = hc;
        bomber->bomberTarget = target;
        // The tests put the target 0.5 from the origin, inside this distance, so the bomber starts
        // its countdown at once instead of walking.
        bomber->distToExplode = 1;
        bomber->timeToExplode = 2;
        bomber->explosionRadius = 5;
        bomber->explosionForce = 10;
        go->SetActive(true);
        return bomber;
    }

    NPCTuyulScript* Thief(Transform* spot, Transform* exit) {
        GameObject* go = GameObject::Create("Tuyul", nullptr, false);
        auto* thief = go->AddComponent<NPCTuyulScript>();
        thief->targetMinDist = 0.5f;
        go->SetActive(true);
        // The target is given after activation, once the thief is live in the scene.
        thief->SetTarget(spot, exit);
        return thief;
    }

    Transform* Spot(Vector3 at) {
        Transform* t = &GameObject::Create("Spot")->transform();
        t->SetPosition(at);
        return t;
    }

    TestSaveFolder folder;
    Runtime rt{11};
    GameManager* gm = nullptr;
    DayNightManager* clock = nullptr;
    NPCManager* npcs = nullptr;
    CustomerNPCSpawner* spawner = nullptr;
    int tuyuls = 0, ghosts = 0;
};

TEST_F(ThreatsTest, TheBomberBlowsUpOnScheduleAndCountsOnlyWhenKilledFirst) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({2, 0.5f, 0});
    crate->AddComponent<BoxCollider>();
    Rigidbody* body = crate->AddComponent<Rigidbody>();
    // Without gravity the crate rests where it is put, so a velocity along x can come from the
    // blast alone.
    body->useGravity = false;
    BomberNPCScript* bomber = Bomber(Spot({0.5f, 0, 0}));
    int explosions = 0;
    bomber->OnExplode.Add([&] { ++explosions; });
    rt.Frame(0.1f);
    EXPECT_TRUE(bomber->isExploding);
    // The first frame starts the two-second countdown. At 1.9 seconds of total time nothing may
    // have happened; the next two frames carry it to 2.1 and past the limit.
    Seconds(1.8f);
    EXPECT_EQ(explosions, 0);
    Seconds(0.2f);
    EXPECT_EQ(explosions, 1);
    EXPECT_TRUE(bomber->IsDead());
    EXPECT_TRUE(bomber->diedOfExploding);
    EXPECT_GT(body->velocity().x, 0);  // thrown away from the blast
    EXPECT_EQ(Progress("Satpam1"), 0);

    BomberNPCScript* second = Bomber(Spot({0.5f, 0, 0}));
    rt.Frame(0.1f);
    // Three hits use up the health of 3 before the countdown ends, and the wait that follows runs
    // beyond the two seconds to show that a killed bomber does not explode later.
    for (int i = 0; i < 3; ++i) second->hc->ReduceHealth(1);
    Seconds(3);
    EXPECT_FALSE(second->diedOfExploding);
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(Progress("Satpam1"), 1);
}

TEST_F(ThreatsTest, TheThiefTakesItsShareAndAHitGivesExactlyThatBack) {
    npcs->tuyulNyolongAnimDur = 1;
    npcs->tuyulNyolongAmountPercent = 10;
    struct Case {
        float balance, afterTheft;
    };
    // The thief takes 10 percent of the balance's size, whatever its sign: 1000 loses 100, 0 loses
    // nothing, and -1000 sinks by another 100 to -1100.
    for (const Case c : {Case{1000, 900}, Case{0, 0}, Case{-1000, -1100}}) {
        gm->SetMoney(c.balance);
        NPCTuyulScript* thief = Thief(Spot({0, 0, 0}), Spot({10, 0, 0}));
        rt.Frame(0.1f);
        EXPECT_EQ(thief->State(), TeknisiInternetState::Fixing);
        Seconds(1);
        EXPECT_EQ(thief->State(), TeknisiInternetState::Exit);
        EXPECT_FLOAT_EQ(gm->Money(), c.afterTheft) << c.balance;
        // Moving the balance separates giving back the stolen sum from restoring the old balance:
        // 900 + 50 + 100 is 1050, and in debt -1100 + 50 + 100 is -950.
        gm->SetMoney(gm->Money() + 50);  // the balance moves on meanwhile
        thief->Hit();
        thief->Hit();  // only the first counts
        EXPECT_FLOAT_EQ(gm->Money(), c.balance + 50) << c.balance;
    }
    // Three thieves were hit twice each, and the count is three, so a second hit adds no progress
    // either.
    EXPECT_EQ(Progress("Shaman2-1"), 3);
}

TEST_F(ThreatsTest, DaybreakSendsTheThiefOffEmptyHandedAndTheGhostAway) {
    // Stealing takes five seconds here, so daybreak after one second catches the thief before any
    // money has moved.
    npcs->tuyulNyolongAnimDur = 5;
    npcs->tuyulNyolongAmountPercent = 50;
    npcs->hantuIdleDur = 100;
    gm->SetMoney(1000);
    NPCTuyulScript* thief = Thief(Spot({0, 0, 0}), Spot({10, 0, 0}));
    GameObject* ghostGo = GameObject::Create("Hantu", nullptr, false);
    auto* ghost = ghostGo->AddComponent<HantuNPCScript>();
    ghost->hantuTarget = Spot({20, 0, 0});
    ghostGo->SetActive(true);
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    Ref<GameObject> ghostRef = ghostGo;
    Seconds(1);
    clock->SetIsNight(false);
    rt.Frame(0.1f);
    rt.Frame(0.1f);
    EXPECT_EQ(thief->State(), TeknisiInternetState::Exit);
    EXPECT_FLOAT_EQ(gm->Money(), 1000);
    // Being driven off by daylight counts for the thief's quest even though nobody hit it; the
    // ghost's quest below gets nothing.
    EXPECT_EQ(Progress("Shaman2-1"), 1);
    EXPECT_FALSE(ghostRef);  // vanished, without counting as killed
    EXPECT_EQ(Progress("Shaman1"), 0);
}

TEST_F(ThreatsTest, NightSpawnsPauseInTheHourBeforeDawn) {
    npcs->tuyulSpawnDurSec = npcs->hantuSpawnDurSec = 10;
    // A chance of 100 makes the roll certain, so the counts depend on whether a roll takes place.
    npcs->tuyulSpawnChance = npcs->hantuSpawnChance = 100;
    gm->SetIsKaveloOpen(true);
    struct Case {
        float hour;
        bool night, open, rolls;
    };
    // Both 22 and 3 o'clock roll at night with the cafe open. The other three cases each break one
    // condition: the hour is too near dawn, the cafe is closed, or it is day.
    for (const Case c : {Case{22, true, true, true}, Case{3, true, true, true}, Case{5.5f, true, true, false},
                         Case{22, true, false, false}, Case{12, false, true, false}}) {
        clock->timeOfDay = c.hour;
        clock->SetIsNight(c.night);
        gm->SetIsKaveloOpen(c.open);
        // Timers and counters outlive a case, so they start from zero again; otherwise leftover
        // time would bring the next spawn forward.
        npcs->tuyulSpawnTimer = npcs->hantuSpawnTimer = 0;
        tuyuls = ghosts = 0;
        // This passes the ten-second interval once and stays far from the second, so exactly one
        // spawn of each kind is due.
        Seconds(10.05f);
        EXPECT_EQ(tuyuls, c.rolls ? 1 : 0) << c.hour;
        EXPECT_EQ(ghosts, c.rolls ? 1 : 0) << c.hour;
        if (!c.rolls) {
            // The timer must stand still while spawning is refused, so that no waiting time is
            // saved up for later.
            EXPECT_FLOAT_EQ(npcs->tuyulSpawnTimer, 0) << c.hour;
        }
    }
}

}  // namespace
