/*
 * Follows the player's arrest from the growing chance of being caught, through the fine and the
 * cell, to his release, and checks what loading does halfway. SetUp readies the save record and
 * the fader; a case may then alter the record before Build, which puts the money in it, assembles
 * the scene and starts it. From there the cases call the police manager or a prisoner and let Run
 * pass the time for pop-ups and fades. Money, the caught and jailed flags and the freeze are the
 * shared state that the cases read back between steps.
 */
#include "TestSaveFolder.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/police/OnTriggerNPCPrisoner.hpp"
#include "game/police/PoliceNPCScript.hpp"
#include "game/police/PoliceSystemManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

using namespace kv;
using namespace kav;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kPopUp = 2;  // the caught pop-up's seconds in this fixture

// A cafe hub with a player, the post's places, an officer, a paying and an ad prisoner, and a
// screen fader, built on whatever record the case prepares.
class PoliceTest : public ::testing::Test {
protected:
    // The save folder is set before the save manager is first fetched. English is pinned because
    // one case compares whole sentences, and the hub waits for Build so that a case can still edit
    // the record.
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);
        // The record is read once the save manager has started, as at the main menu.
        SaveLoadDataManager::Instance();
        rt.Frame(kFrame);
        Record().LanguageUsed = Language::English;
        MakeFader();
    }

    PlayerSaveData& Record() { return SaveLoadDataManager::Instance()->playerSaveData(); }

    // Fading in drives alpha to 1, black; fading out copies those settings, then starts from the
    // alpha the group has at the time and ends at 0. The copy therefore has to precede the two
    // overrides.
    void MakeFader() {
        GameObject* root = GameObject::Create("UIUtilityManager", nullptr, false);
        auto* ui = root->AddComponent<UIUtilityManager>();
        ui->fadeTransitionCG = GameObject::Create("Fader", root, false)->AddComponent<ui::CanvasGroup>();
        ui->fadeTransitionCG->alpha = 0;
        ui->fadeInTransition.AnimationTypeEnum = AnimationType::Alpha;
        ui->fadeInTransition.ValueFromUsedEnum = ValueUsed::Custom;
        ui->fadeInTransition.ValueToUsedEnum = ValueUsed::Custom;
        ui->fadeInTransition.ValueTo = {1, 0, 0};
        ui->fadeOutTransition = ui->fadeInTransition;
        ui->fadeOutTransition.ValueFromUsedEnum = ValueUsed::Object;
        ui->fadeOutTransition.ValueTo = {0, 0, 0};
        root->SetActive(true);
    }

    // Everything hangs under an inactive hub and wakes together at the end, once the money is in
    // the record and the references are set. The closing frame lets the managers react to the
    // record, which is how a saved arrest or cell resumes without a further call.
    void Build(float money) {
        Record().Money = money;
        GameObject* hub = GameObject::Create("Managers", nullptr, false);
        gm = hub->AddComponent<GameManager>();
        gm->UnlockWallKavelo = GameObject::Create("UnlockWallKavelo", hub);
        gm->UnlockLampu = GameObject::Create("UnlockLampu", hub, false);
        GameObject* body = GameObject::Create("PlayerBody", hub);
        gm->playerFirstPersonController = body->AddComponent<FirstPersonController>();
        gm->playerFirstPersonController->SetEnabled(false);  // no input here: only its pose and speeds
        gm->playerInteractScript = body->AddComponent<PlayerInteractScript>();
        GameObject* view = GameObject::Create("View", hub);
        player = view->AddComponent<PlayerScript>();
        player->PlayerPrefab = body;
        player->inventoryScript = view->AddComponent<InventoryScript>();
        gm->PlayerScript = player;
        gm->KaveloItemParent = &GameObject::Create("Items", hub)->transform();

        GameObject* post = GameObject::Create("Police", hub);
        police = post->AddComponent<PoliceSystemManager>();
        gm->policeManager = police;
        police->ketangkepPopUpDur = kPopUp;
        police->ketangkepPopUp = GameObject::Create("CaughtPopUp", post);
        auto spot = [&](const char* name, Vector3 at) {
            GameObject* go = GameObject::Create(name, post);
            go->transform().SetPosition(at);
            return &go->transform();
        };
        police->playerKetangkepPos = spot("Arrest", {10, 0, 0});
        police->policeStartPos = spot("OfficerStart", {14, 0, 0});
        police->policeEndPos = spot("OfficerEnd", {11, 0, 0});
        police->playerJailPos = spot("Cell", {20, 0, 5});
        police->playerFreePos = spot("Door", {15, 0, -2});
        police->_spawnPos = spot("ToiletSpot", {21, 0, 6});
        police->_toiletPrefab =
            MakeTemplate("Test/Toilet", [] { return GameObject::Create("Toilet", nullptr, false); });

        GameObject* officerGo = GameObject::Create("Officer", post);
        officer = officerGo->AddComponent<PoliceNPCScript>();
        officer->dialogueCanvas = GameObject::Create("Bubble", officerGo);
        officer->dialogueText = GameObject::Create("Line", officer->dialogueCanvas.get())->AddComponent<LanguageText>();
        police->police = officer;

        // One pass per kind of prisoner. The offer text starts hidden, so finding it active later
        // proves that the game showed it.
        for (bool ads : {false, true}) {
            GameObject* go = GameObject::Create(ads ? "AdPrisoner" : "Prisoner", post, false);
            go->AddComponent<BoxCollider>()->isTrigger = true;
            auto* p = go->AddComponent<OnTriggerNPCPrisoner>();
            p->isAds = ads;
            p->text = GameObject::Create("Offer", go, false)->AddComponent<LanguageText>();
            go->SetActive(true);
            police->prisoner.emplace_back(p);
            (ads ? adPrisoner : payPrisoner) = p;
        }
        hub->SetActive(true);
        Run(kFrame);
    }

    // Rounds up to whole frames: Run(kFrame) makes one, Run(1.3f) about 78.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) rt.Frame(kFrame);
    }
    Vector3 PlayerAt() const { return gm->playerFirstPersonController->transform().position(); }
    bool Frozen() const { return gm->playerFirstPersonController->MoveSpeed == 0; }
    int Toilets() const { return int(gm->KaveloItemParent->childCount()); }
    // The arrest's road up to the officer standing at his mark.
    void ArrestAndWalkUp() {
        police->Ketangkep();
        Run(kPopUp + 0.6f);
        // Setting him on the mark replaces the walk; his arrival is noticed in the frames that
        // follow.
        officer->transform().SetPosition(police->policeEndPos->position());
        Run(kFrame * 2);
    }

    TestSaveFolder folder;
    Runtime rt{5};
    GameManager* gm = nullptr;
    PlayerScript* player = nullptr;
    PoliceSystemManager* police = nullptr;
    PoliceNPCScript* officer = nullptr;
    OnTriggerNPCPrisoner* payPrisoner = nullptr;
    OnTriggerNPCPrisoner* adPrisoner = nullptr;
};

TEST_F(PoliceTest, CategoryFineAndEscapePriceFollowTheMoney) {
    Build(0);
    struct Case {
        float money;
        int category;
        float fine, escape;
    };
    // Below 100 million there is no fine, from there it is 5 percent, and at a billion 30 percent.
    // The escape price is |5,000,000 + 5 percent of the money|: 200,000,000 gives 5,000,000 +
    // 10,000,000 = 15,000,000. Floats just under 100 million lie 8 apart, hence 99,999,992. The
    // absolute value keeps a debt from making the price negative.
    const Case cases[]{
        {99'999'992.0f, 0, 0, 5'000'000 + 4'999'999.6f},  // the float just below the first bound
        {100'000'000, 1, 5'000'000, 10'000'000},         {200'000'000, 1, 10'000'000, 15'000'000},
        {1'000'000'000, 2, 300'000'000, 55'000'000},     {-200'000'000, 0, 0, 5'000'000},  // |5,000,000 - 10,000,000|
    };
    for (const Case& c : cases) {
        gm->SetMoney(c.money);
        EXPECT_EQ(police->CheckCategory(), c.category) << c.money;
        EXPECT_FLOAT_EQ(police->GetFine(), c.fine) << c.money;
        EXPECT_FLOAT_EQ(police->GetTotalPrisonerCost(), c.escape) << c.money;
    }
}

// A chance at or below zero never beats a draw of 0 to 99, and one of 100 always does, so the
// rolls here are certain whatever the seed.
TEST_F(PoliceTest, BigWinsCountFromTheFirstCategoryAndEachMissRaisesBothChances) {
    Build(99'999'992.0f);
    // Both the current and the starting chances are set, since a catch puts the current ones back
    // to the starting ones.
    police->startingChanceKetangkepCat1 = police->chanceKetangkepCat1 = -15;
    police->startingChanceKetangkepCat2 = police->chanceKetangkepCat2 = -15;
    police->AddMainCount();
    EXPECT_EQ(police->currMainCount, 0);  // below the first bound: not counted

    gm->SetMoney(150'000'000);
    police->AddMainCount();
    EXPECT_EQ(police->currMainCount, 1);
    EXPECT_FLOAT_EQ(police->chanceKetangkepCat1, -15);  // the first counted win never rolls
    police->AddMainCount();
    gm->SetMoney(2'000'000'000);  // a move up keeps the count and the grown chances
    police->AddMainCount();
    police->AddMainCount();
    EXPECT_EQ(police->currMainCount, 4);
    // Four counted wins make three rolls; the three misses lift each chance by 15 in all, from -15
    // to 0, whichever category was rolled.
    EXPECT_FLOAT_EQ(police->chanceKetangkepCat1, 0);
    EXPECT_FLOAT_EQ(police->chanceKetangkepCat2, 0);
    EXPECT_FALSE(Record().IsPoliceCaught);

    // With two billion the roll uses the second category's chance; the catch then clears the
    // counter and puts both chances back.
    police->chanceKetangkepCat2 = 100;
    police->AddMainCount();
    EXPECT_TRUE(Record().IsPoliceCaught);
    EXPECT_EQ(police->currMainCount, 0);
    EXPECT_FLOAT_EQ(police->chanceKetangkepCat1, -15);
    EXPECT_FLOAT_EQ(police->chanceKetangkepCat2, -15);
}

TEST_F(PoliceTest, AnArrestFinesOnArrivalJailsAndThePayingPrisonerLetsThePlayerOut) {
    // At this sum the fine would be 10,000,000; the later drop to 100,000,000 makes it 5,000,000,
    // which tells the two moments apart.
    Build(200'000'000);
    police->Ketangkep();
    EXPECT_TRUE(Record().IsPoliceCaught);
    EXPECT_FALSE(gm->IsKaveloOpen());
    EXPECT_TRUE(police->ketangkepPopUp->activeSelf());
    EXPECT_TRUE(Frozen());
    Run(kPopUp + 0.6f);  // the pop-up, then the fade to black
    EXPECT_FALSE(police->ketangkepPopUp->activeSelf());
    EXPECT_EQ(PlayerAt(), police->playerKetangkepPos->position());
    EXPECT_TRUE(officer->gameObject().activeSelf());
    EXPECT_EQ(officer->State(), SatpamState::WalkBack);

    // The money changes while he walks: the fine is read when he arrives.
    gm->SetMoney(100'000'000);
    // Being 0.2 off the mark still counts as arriving.
    officer->transform().SetPosition(police->policeEndPos->position() + Vector3(0.2f, 0, 0));
    Run(kFrame * 2);
    EXPECT_EQ(officer->State(), SatpamState::Idle);
    EXPECT_FLOAT_EQ(gm->Money(), 95'000'000);
    EXPECT_TRUE(officer->dialogueCanvas->activeSelf());
    EXPECT_EQ(officer->dialogueText->text(), "You are charged with Lp5.000.000");
    EXPECT_FALSE(Record().IsPoliceCaught);
    // Arrival swaps the flags: caught goes off as jailed goes on, so a load from here resumes in
    // the cell instead of fining again.
    EXPECT_TRUE(Record().IsInJail);
    EXPECT_TRUE(Frozen());

    Run(officer->popUpDur + 1.3f);  // then the jailing's fade to black
    EXPECT_EQ(PlayerAt(), police->playerJailPos->position());
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(officer->gameObject().activeSelf());
    EXPECT_EQ(Toilets(), 1);
    EXPECT_TRUE(SaveLoadDataManager::Instance()->IsUpdateCompleted(UpdateID::FirstTimePenjara));
    EXPECT_FALSE(adPrisoner->gameObject().activeSelf());  // no ad is ready
    ASSERT_TRUE(payPrisoner->text->gameObject().activeSelf());
    // 5,000,000 plus 5 percent of the 95,000,000 left after the fine is 9,750,000.
    EXPECT_EQ(payPrisoner->text->text(), "Pay me Lp9.750.000 and I'll help you escape");
    EXPECT_FALSE(gm->IsKaveloOpen());

    payPrisoner->Execute();
    // The collider goes off with the deal, so the prisoner's trigger no longer answers while the
    // fade runs.
    EXPECT_FALSE(payPrisoner->coll->enabled());
    EXPECT_FLOAT_EQ(gm->Money(), 95'000'000 - 9'750'000);
    EXPECT_FALSE(Record().IsInJail);
    // Jail ends at once in the record, but he stays frozen until the fade has moved him to the
    // door.
    EXPECT_TRUE(Frozen());
    Run(0.6f);
    EXPECT_EQ(PlayerAt(), police->playerFreePos->position());
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(gm->IsKaveloOpen());
}

TEST_F(PoliceTest, TheThirdPunchOnOfficersJailsAtOnceWithoutAFineAndTheToiletComesOnce) {
    Build(200'000'000);
    // The second round shows that the count starts over and that the toilet is not placed again.
    for (int round = 0; round < 2; ++round) {
        // The setter takes the new total and itself acts at three, putting the count back to 0.
        police->SetPoliceHitCount(police->PoliceHitCount() + 1);
        police->SetPoliceHitCount(police->PoliceHitCount() + 1);
        EXPECT_FALSE(Record().IsInJail);
        police->SetPoliceHitCount(police->PoliceHitCount() + 1);
        EXPECT_TRUE(Record().IsInJail);
        EXPECT_EQ(police->PoliceHitCount(), 0);
        Run(1.3f);
        EXPECT_EQ(PlayerAt(), police->playerJailPos->position());
        police->Bebas(true);  // by ad: free of charge
        Run(0.6f);
        EXPECT_EQ(PlayerAt(), police->playerFreePos->position());
    }
    EXPECT_FLOAT_EQ(gm->Money(), 200'000'000);
    EXPECT_EQ(Toilets(), 1);
}

TEST_F(PoliceTest, LoadingResumesAnArrestFromItsPopUpAndACellWhereItWas) {
    // Set before Build, so the scene starts with an open arrest and shows the pop-up again with no
    // call from the case.
    Record().IsPoliceCaught = true;
    Build(200'000'000);
    EXPECT_TRUE(police->ketangkepPopUp->activeSelf());
    EXPECT_FALSE(gm->IsKaveloOpen());
    // This calls Ketangkep on top of the resumed arrest, yet the money drops once: 200,000,000
    // less 5 percent is 190,000,000.
    ArrestAndWalkUp();
    EXPECT_FLOAT_EQ(gm->Money(), 190'000'000);  // fined anew
    EXPECT_TRUE(Record().IsInJail);
}

TEST_F(PoliceTest, LoadingInTheCellPutsThePlayerBackWithoutASecondToilet) {
    Record().IsInJail = true;
    // Marks the first jailing as done, which is what holds back the toilet: Items stays empty.
    SaveLoadDataManager::Instance()->AddUpdateCompleted(UpdateID::FirstTimePenjara, false);
    Build(200'000'000);
    // Build creates the pop-up active, so the start must have hidden it.
    EXPECT_FALSE(police->ketangkepPopUp->activeSelf());
    Run(1.3f);
    EXPECT_EQ(PlayerAt(), police->playerJailPos->position());
    EXPECT_FALSE(gm->IsKaveloOpen());
    EXPECT_EQ(Toilets(), 0);
    EXPECT_FLOAT_EQ(gm->Money(), 200'000'000);
}

}  // namespace
