#include "TestSaveFolder.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/CustomerReactionCanvasScript.hpp"
#include "game/npc/NPCManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace kv;
using namespace kav;

namespace {

// A cafe with a game manager, a clock and a spawner whose templates are named by their kind.
class CustomerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);  // the hub reads and writes the player's record
        rt.Service<AudioSystem>().OpenSilent();
        rt.layers().Define(7, "InteractableNPC");
        GameObject* cafe = GameObject::Create("Cafe", nullptr, false);
        gm = cafe->AddComponent<GameManager>();
        gm->isBGMOverriden = true;
        clock = GameObject::Create("Clock", cafe, false)->AddComponent<DayNightManager>();
        gm->dayNightManager = clock;
        spawner = GameObject::Create("Spawner", cafe)->AddComponent<CustomerNPCSpawner>();
        npcs = spawner->gameObject().AddComponent<NPCManager>();
        gm->npcManager = npcs;
        gm->customerSpawner = spawner;
        spawner->spawnPoints = {&GameObject::Create("West", cafe)->transform()};
        spawner->customerPrefab = Kind("Normal");
        spawner->bocahSMPPrefab = Kind("SMP", [](CustomerNPCScript* c) { c->isBocahSMP = true; });
        spawner->sultanPrefab = Kind("Sultan", [](CustomerNPCScript* c) { c->isSultan = true; });
        spawner->sultanGoldPrefab = Kind("Gold", [](CustomerNPCScript* c) { c->isSultan = c->isGold = true; });
        spawner->custPCPelitoPrefab = Kind("PelitoPC");
        spawner->custConsolePelitoPrefab = Kind("PelitoConsole");
        spawner->alienPrefab = Kind("Alien", [](CustomerNPCScript* c) { c->custType = CustomerType::Alien; });
        spawner->bocahAlienPrefab = Kind("AlienKid", [](CustomerNPCScript* c) { c->custType = CustomerType::Alien; });
        spawner->bocahSMPConsolePrefab = Kind("SMPConsole", [](CustomerNPCScript* c) { c->isBocahSMP = true; });
        spawner->bocahSDConsolePrefab = Kind("SDConsole");
        chair = &GameObject::Create("Chair", cafe)->transform();
        childChair = &GameObject::Create("ChildChair", cafe)->transform();
        cafe->SetActive(true);
        rt.Frame(0.02f);
    }

    CustomerNPCSpawner::Templates Kind(const std::string& name, void (*setUp)(CustomerNPCScript*) = nullptr) {
        return {MakeTemplate(name, [name, setUp] {
            GameObject* go = GameObject::Create(name, nullptr, false);
            auto* c = go->AddComponent<CustomerNPCScript>();
            if (setUp) setUp(c);
            return go;
        })};
    }

    // A customer of a kind with the parts a scene gives him, awake.
    CustomerNPCScript* Customer(const std::string& name, bool withAgent) {
        GameObject* go = GameObject::Create(name, nullptr, false);
        if (withAgent) go->AddComponent<NavMeshAgent>();  // no walkable mesh here: he stands still
        go->AddComponent<CapsuleCollider>()->SetEnabled(false);
        auto* c = go->AddComponent<CustomerNPCScript>();
        go->SetActive(true);
        return c;
    }

    // How many of n calls bring each kind; each customer leaves at once so no limit is reached
    // unless the test sets the counters itself.
    std::map<std::string, int> Roll(int n, EntityEnum theme, bool full, bool console, bool keepCounts = false) {
        std::map<std::string, int> kinds;
        for (int i = 0; i < n; ++i) {
            GameObject* go = spawner->SpawnCustomer(chair, childChair, nullptr, theme, full, console);
            auto* c = go->GetComponent<CustomerNPCScript>();
            ++kinds[go->name()];
            const bool child = c->target.get() == childChair;
            if (child) ++kinds["at the child's point"];
            EXPECT_EQ(c->isIgnoreBocahSMPLimit, console);
            Destroy(go);
            if (!keepCounts) spawner->currSultanSpawned = spawner->currBocahSMPSpawned = 0;
        }
        rt.Frame(0.02f);
        return kinds;
    }

    TestSaveFolder folder;
    Runtime rt{21};
    GameManager* gm = nullptr;
    DayNightManager* clock = nullptr;
    CustomerNPCSpawner* spawner = nullptr;
    NPCManager* npcs = nullptr;
    Transform *chair = nullptr, *childChair = nullptr;
};

// The ordinary seat's draw from 0 to 99: up to 25 rich, the next 20 schoolchildren, the rest
// ordinary; without the unlock or at a limit the band gives an ordinary customer.
TEST_F(CustomerTest, AnOrdinarySeatsRollHasItsBands) {
    gm->IsSultan = true;
    auto k = Roll(2000, EntityEnum::NormalPCSet, false, false);
    EXPECT_NEAR(k["Sultan"], 520, 70);
    EXPECT_NEAR(k["SMP"], 400, 60);
    EXPECT_NEAR(k["Normal"], 1080, 80);
    EXPECT_EQ(k["at the child's point"], k["SMP"]);

    gm->IsSultan = false;
    k = Roll(500, EntityEnum::NormalPCSet, false, false);
    EXPECT_EQ(k["Sultan"], 0);
    EXPECT_NEAR(k["Normal"], 400, 45);

    gm->IsSultan = true;
    spawner->currSultanSpawned = spawner->sultanMaxSpawnLimit;
    spawner->currBocahSMPSpawned = spawner->bocahSMPMaxSpawnLimit;
    k = Roll(300, EntityEnum::NormalPCSet, false, false, true);
    EXPECT_EQ(k["Normal"], 300);  // five of each are out already
}

TEST_F(CustomerTest, AFullThemedSetBringsItsOwnCustomers) {
    npcs->alienBocahSpawnChance = 30;
    auto k = Roll(400, EntityEnum::AlienPCSet, true, false);
    EXPECT_EQ(k["Alien"] + k["AlienKid"], 400);
    EXPECT_NEAR(k["AlienKid"], 124, 30);  // 31 of the 100 draws
    EXPECT_EQ(k["at the child's point"], k["AlienKid"]);

    k = Roll(200, EntityEnum::AlienPCSet, false, false);  // one alien kind is missing
    EXPECT_EQ(k["Alien"] + k["AlienKid"], 0);

    EXPECT_EQ(Roll(50, EntityEnum::GoldPCSet, true, false)["Gold"], 50);
    EXPECT_EQ(Roll(50, EntityEnum::PelitoPCSet, true, false)["PelitoPC"], 50);
    EXPECT_EQ(Roll(50, EntityEnum::PelitoPCSet, true, true)["PelitoConsole"], 50);
}

TEST_F(CustomerTest, AConsoleSeatGetsKidsAndAtNightOnlySchoolchildren) {
    auto k = Roll(400, EntityEnum::NormalPCSet, false, true);
    EXPECT_NEAR(k["SMPConsole"], 200, 40);
    EXPECT_EQ(k["SMPConsole"] + k["SDConsole"], 400);
    EXPECT_EQ(k["at the child's point"], 400);
    EXPECT_EQ(spawner->currBocahSMPSpawned, 0);  // console kids are not counted

    clock->SetIsNight(true);
    EXPECT_EQ(Roll(100, EntityEnum::NormalPCSet, false, true)["SMPConsole"], 100);
}

// A customer who gets nowhere for 4 s gives up and walks out; leaving, he is gone once he reaches
// his exit, and a schoolchild gives his count back.
TEST_F(CustomerTest, AStuckCustomerGivesUpAndIsGoneAtTheExit) {
    spawner->currBocahSMPSpawned = 1;
    CustomerNPCScript* c = Customer("SMP", true);
    c->isBocahSMP = true;
    GameObject* go = &c->gameObject();
    GameObject* far = GameObject::Create("Far");
    far->transform().SetPosition({30, 0, 0});
    c->SetTarget(&far->transform(), nullptr, spawner->spawnPoints[0].get());
    Ref<GameObject> customer(go);
    for (int i = 0; i < 195; ++i) rt.Frame(0.02f);
    EXPECT_EQ(c->state, CustomerState::WalkToPC);
    EXPECT_EQ(spawner->currBocahSMPSpawned, 1);
    // He gives up, turns to the spawn point he came from, and stands there already.
    for (int i = 0; i < 10; ++i) rt.Frame(0.02f);
    EXPECT_FALSE(customer);
    EXPECT_EQ(spawner->currBocahSMPSpawned, 0);
}

TEST_F(CustomerTest, ACustomerWithoutAnAgentGivesUpAfterAMinuteOfWalking) {
    CustomerNPCScript* c = Customer("Normal", false);
    GameObject* far = GameObject::Create("Far");
    far->transform().SetPosition({30, 0, 0});
    c->SetTarget(&far->transform(), nullptr, &far->transform());
    for (int i = 0; i < 59 * 4; ++i) rt.Frame(0.25f);
    EXPECT_EQ(c->state, CustomerState::WalkToPC);
    for (int i = 0; i < 6; ++i) rt.Frame(0.25f);
    EXPECT_EQ(c->state, CustomerState::Exit);
}

// A runaway carries his bill, is marked for the punch, and a punch makes him pay only once.
TEST_F(CustomerTest, ARunawayIsMarkedForThePunchAndPaysOnce) {
    CustomerNPCScript* c = Customer("Alien", false);
    c->custType = CustomerType::Alien;
    GameObject* go = &c->gameObject();
    GameObject* bubble = GameObject::Create("Bubble", go, false);
    auto* canvas = bubble->AddComponent<CustomerReactionCanvasScript>();
    canvas->bayarReaction = GameObject::Create("Bayar", bubble);
    canvas->bayarText = GameObject::Create("Text", bubble)->AddComponent<ui::Text>();
    canvas->activeDuration = 3;
    c->reactionCanvas = canvas;
    rt.Frame(0.02f);

    c->Kabur(120, 5, false, 3);
    EXPECT_EQ(c->state, CustomerState::Exit);
    EXPECT_TRUE(go->CompareTag("CustomerKabur"));
    EXPECT_EQ(go->layer(), 7);
    EXPECT_TRUE(go->GetComponent<Collider>()->enabled());
    EXPECT_FLOAT_EQ(c->bonus, 5);
    EXPECT_FALSE(c->IsPunched());

    c->DitonjokPasKabur();
    EXPECT_TRUE(c->IsPunched());
    EXPECT_TRUE(bubble->activeSelf());
    canvas->bayarText->SetText("");
    c->DitonjokPasKabur();
    EXPECT_EQ(canvas->bayarText->text(), "");  // the second punch pays nothing more
    for (int i = 0; i < 160; ++i) rt.Frame(0.02f);
    EXPECT_FALSE(bubble->activeSelf());  // hidden activeDuration after he paid
}

// Shown in the middle of a frame, as a punch or a payment shows it, the bubble already reads right
// from the player's side when that frame is drawn: left as he faces, it would show its back.
TEST_F(CustomerTest, TheBubbleFacesThePlayerFromTheFrameItShows) {
    struct Payer : Component {
        Ref<CustomerNPCScript> customer;
        void Update() override {
            if (CustomerNPCScript* c = customer.get()) c->SetReactionBayar(5000, 9);
            customer = nullptr;
        }
    };
    CustomerNPCScript* c = Customer("Normal", false);
    Transform& player = GameObject::Create("Player")->transform();
    player.SetPosition({0.4f, 0, 0.8f});
    c->transform().LookAt(player.position());
    GameObject* bubble = GameObject::Create("Bubble", &c->gameObject(), false);
    bubble->transform().SetLocalPosition({0, 2.1f, 0});
    auto* canvas = bubble->AddComponent<CustomerReactionCanvasScript>();
    canvas->mainCam = &player;
    c->reactionCanvas = canvas;
    GameObject::Create("Payer")->AddComponent<Payer>()->customer = c;

    rt.Frame(0.02f);
    ASSERT_TRUE(bubble->activeSelf());
    const Vector3 away = math::Normalized(bubble->transform().position() - player.position());
    EXPECT_GT(glm::dot(bubble->transform().forward(), away), 0.999f);
}

TEST_F(CustomerTest, TheBubbleShortensAmountsInBothLanguages) {
    struct Case {
        float amount;
        Language language;
        const char* text;
    };
    const Case cases[]{
        {999, Language::English, "999"},          {1500, Language::English, "1.5K"},
        {12000, Language::Indonesia, "12K"},      {2345678, Language::English, "2.35M"},
        {2345678, Language::Indonesia, "2.35Jt"}, {1000000, Language::Indonesia, "1Jt"},
        {12.5f, Language::English, "12.5"},
    };
    for (const Case& c : cases) {
        SaveLoadDataManager::Instance()->SetLanguage(c.language, false);
        EXPECT_EQ(CustomerReactionCanvasScript::ConvertNumber(c.amount), c.text) << c.amount;
    }
}

TEST_F(CustomerTest, TheBubbleShowsTheRightCoinAndWpOnlyWhenEarned) {
    GameObject* go = GameObject::Create("Bubble");
    auto* b = go->AddComponent<CustomerReactionCanvasScript>();
    for (auto* r : {&b->bayarReaction, &b->bayarWPReaction, &b->normalMoneyImg, &b->alienMoneyImg})
        *r = GameObject::Create("Part", go, false);
    b->bayarText = GameObject::Create("Amount", go)->AddComponent<ui::Text>();
    b->bayarWPText = GameObject::Create("Wp", go)->AddComponent<ui::Text>();
    SaveLoadDataManager::Instance()->SetLanguage(Language::English, false);

    b->SetBayar(12000, CustomerType::Normal, 0);
    EXPECT_EQ(b->bayarText->text(), "Lp12K");
    EXPECT_TRUE(b->normalMoneyImg->activeSelf());
    EXPECT_FALSE(b->alienMoneyImg->activeSelf());
    EXPECT_FALSE(b->bayarWPReaction->activeSelf());

    b->SetBayar(4.9f, CustomerType::Alien, 2.5f);
    EXPECT_EQ(b->bayarText->text(), "Sp4.9");
    EXPECT_TRUE(b->alienMoneyImg->activeSelf());
    EXPECT_FALSE(b->normalMoneyImg->activeSelf());
    EXPECT_TRUE(b->bayarWPReaction->activeSelf());
    EXPECT_EQ(b->bayarWPText->text(), "Wp2.5");
}

}  // namespace
