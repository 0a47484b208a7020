/*
 * Checks what the story charges and pays: the price of a payment trigger, the payout of a quest
 * reward, and the cost and course of the boss fight. PayTest and BossTest start from the wallet of
 * 1000 that StoryScene sets up and read results back from the GameManager. Payment triggers are
 * built inactive, filled in and then activated, because activation is what fixes the price.
 * BossTest rewrites the quest record before the scene goes live, so its fight is already open when
 * a test body begins. The BossMaths tests need no scene and call the two formulas directly.
 */
#include "StoryFixture.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/ui/Image.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/npc/HealthController.hpp"
#include "game/story/OnTriggerInteractCameraLook.hpp"
#include "game/story/StoryBoss.hpp"

using namespace kv;
using namespace kav;
using namespace kav::test;

namespace {

// Lets one table of cases run over four currencies by hiding which wallet call belongs to which
// MoneyType. A new currency needs a branch in both switches below.
class PayTest : public StoryScene {
protected:
    // Normal money is stored as given; the other three are cast to whole numbers, so a fractional
    // balance in a case would lose its fraction here.
    void SetBalance(MoneyType type, float value) {
        switch (type) {
            case MoneyType::Normal:
                return gm->SetMoney(value);
            case MoneyType::SpecialToken:
                return gm->SetSpecialToken(std::int64_t(value));
            case MoneyType::Gold:
                return gm->SetGold(std::int64_t(value));
            case MoneyType::WP:
                return gm->SetWP(std::int64_t(value));
        }
    }
    // Reads back as float so that the cases can compare all four currencies with one expectation.
    // Whole balances above 2^24 would no longer be exact in a float.
    float Balance(MoneyType type) const {
        switch (type) {
            case MoneyType::Normal:
                return gm->Money();
            case MoneyType::SpecialToken:
                return float(gm->SpecialToken());
            case MoneyType::Gold:
                return float(gm->Gold());
            case MoneyType::WP:
                return float(gm->WP());
        }
        // Reached only by a value outside the four enumerators; it gives the function a result on
        // that path too.
        return 0;
    }
};

TEST_F(PayTest, ThePriceIsFixedAtEnableTestedUnroundedAndChargedByTheWallet) {
    struct Case {
        MoneyType type;
        // The cost may be written negative: -500 is expected to give a price of 500. A percent
        // above 0 also turns on the share of the balance.
        float cost, percent;
        float balance;
        bool canGoNegative;
        // The price right after activation, before any rounding. The wallet's own rounding shows
        // up only in balanceAfter.
        float price;
        bool paid;
        float balanceAfter;
        const char* label;  // null: not checked
    };
    // In the 2.5 token rows three roundings differ. With 2 tokens the payment is refused, because
    // 2 is less than the raw 2.5 even though the charge would round to 2. With 3 tokens it passes
    // and takes 2, leaving 1. The label meanwhile reads 3. The percentage row has no fixed cost:
    // 10% of 1,000,000 is 100,000, leaving 900,000.
    const Case cases[] = {
        {MoneyType::Normal, -500, 0, 1000, false, 500, true, 500, "Lp500"},
        {MoneyType::Normal, 0, 10, 1'000'000, false, 100'000, true, 900'000, "Lp100.000"},
        {MoneyType::Normal, 0.5f, 0, 1, false, 0.5f, true, 0.5f, nullptr},
        {MoneyType::Normal, 600, 0, 600, false, 600, true, 0, nullptr},  // equal is enough
        {MoneyType::SpecialToken, 2.5f, 0, 2, false, 2.5f, false, 2, "Sp3"},
        {MoneyType::SpecialToken, 2.5f, 0, 3, false, 2.5f, true, 1, nullptr},  // half to even: 2
        {MoneyType::SpecialToken, 3.5f, 0, 4, false, 3.5f, true, 0, nullptr},  // and 4
        {MoneyType::Gold, 150, 0, 150, false, 150, true, 0, "150 Gold"},
        {MoneyType::WP, 100, 0, 0, true, 100, true, -100, "Wp100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.type)) + " price " + std::to_string(c.price));
        // The balance must be in place before the activation below, because a percentage price is
        // taken from it at that moment.
        SetBalance(c.type, c.balance);
        // Created inactive so that the fields are filled in before the component is enabled. On an
        // active object the price would be worked out from the defaults.
        GameObject* go = GameObject::Create("Pay", nullptr, false);
        auto* pay = go->AddComponent<OnTriggerPayMoney>();
        pay->type = c.type;
        pay->moneyCost = c.cost;
        pay->alsoUsePercentage = c.percent > 0;
        pay->moneyCostPercent = c.percent;
        pay->canGoNegative = c.canGoNegative;
        pay->_payText = GameObject::Create("Label", go)->AddComponent<LanguageText>();
        int paid = 0;
        // The callback refers to a counter that lives for one pass of the loop; destroying the
        // object at the end of the pass keeps it from outliving the counter.
        pay->onPaid.Add([&paid] { ++paid; });
        go->SetActive(true);

        EXPECT_FLOAT_EQ(pay->price(), c.price);
        if (c.label) {
            EXPECT_EQ(pay->_payText->stringText.at(0), c.label);
        }
        pay->Execute();
        EXPECT_EQ(paid, c.paid ? 1 : 0);
        EXPECT_FLOAT_EQ(Balance(c.type), c.balanceAfter);
        // Removes the trigger, and the label under it, at once, so the next case starts without
        // it.
        rt.DestroyImmediate(go);
    }
}

// 10% of 1000 is 100, and it stays 100 when the balance rises to 5000. Two executions therefore
// take 200 and leave 4800, which also shows that a trigger is not used up by paying. Switching the
// object off and on takes a new share: 10% of 4800 is 480.
TEST_F(PayTest, AShareOfTheBalanceIsTheShareAtEnableAndAStayingTriggerChargesAgain) {
    gm->SetMoney(1000);
    GameObject* go = GameObject::Create("Pay", nullptr, false);
    auto* pay = go->AddComponent<OnTriggerPayMoney>();
    pay->alsoUsePercentage = true;
    pay->moneyCostPercent = 10;
    go->SetActive(true);
    gm->SetMoney(5000);
    EXPECT_FLOAT_EQ(pay->price(), 100);
    pay->Execute();
    pay->Execute();
    EXPECT_FLOAT_EQ(gm->Money(), 4800);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(pay->price(), 480);
}

TEST_F(PayTest, ACameraLookStartsItsQuestOnceAndShowsTheViewForItsDuration) {
    Begin();
    GameObject* go = GameObject::Create("Look", storyRoot, false);
    auto* look = go->AddComponent<OnTriggerInteractCameraLook>();
    look->questID = "Chapter1-1";
    // The look's trigger is its own object, so Execute hides the very object that carries the
    // component. The countdown for the view has to go on while that object is inactive.
    look->trigger = go;
    look->vCamLook = GameObject::Create("View", storyRoot);
    look->duration = 3;
    go->SetActive(true);
    Step();
    EXPECT_FALSE(look->vCamLook->activeSelf());
    look->Execute();
    EXPECT_TRUE(book->IsQuestStarted("Chapter1-1"));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(look->vCamLook->activeSelf());
    // 29 frames of 0.1 s make 2.9 s, just short of the 3 s duration; two more make 3.1 s. The
    // margin on either side keeps float sums of the frame time from deciding the test.
    Step(29);
    EXPECT_TRUE(look->vCamLook->activeSelf());
    Step(2);
    EXPECT_FALSE(look->vCamLook->activeSelf());
}

TEST_F(PayTest, ARewardPaysItsItemsAndEachPositiveBalance) {
    Transform* a = Spot("A", {1, 0, 0}, nullptr);
    Transform* b = Spot("B", {2, 0, 0}, nullptr);
    auto item = MakeTemplate("Items/Reward", [] { return GameObject::Create("Reward", nullptr, false); });
    // A money amount of 0 leaves the starting 1000 untouched, while tokens and gold are added to
    // the wallet.
    QuestReward r{.questID = "Q", .multipleItems = {{item, a}, {item, b}}, .money = 0, .sp = 10, .gold = 5};
    PayQuestReward(r, RewardOrder::TokensMoneyGold);
    EXPECT_FLOAT_EQ(gm->Money(), 1000);
    EXPECT_EQ(gm->SpecialToken(), 10);
    EXPECT_EQ(gm->Gold(), 5);
    const auto& items = gm->KaveloItemParent->children();
    ASSERT_EQ(items.size(), 2u);
    // Items are expected in list order under KaveloItemParent, so the second child stands at the
    // second spot.
    EXPECT_EQ(items[1]->position(), b->position());

    // The list is still filled in, so the count separates the outcomes: 2 items plus the single
    // one make 3, whereas the list again would make 4, and both together 5.
    r.itemToSpawn = item;  // the single item wins over the list
    PayQuestReward(r, RewardOrder::MoneyTokensGold);
    EXPECT_EQ(gm->KaveloItemParent->children().size(), 3u);
}

// The velocity is the distance over the time, with half of g times t taken off the vertical part.
// For the second throw that is 4 / 2 + 9.81 * 2 / 2 = 11.81 upwards. Gravity is passed as a
// negative number, and the landing point is recomputed here with the usual formula for constant
// acceleration.
TEST(BossMaths, AThrowLandsOnItsTargetAndStraightUpHasNoSideways) {
    const Vector3 from{1, 2, 3}, to{7, 0, -5};
    const float t = 1.5f, g = -9.81f;
    const Vector3 v = BossThrowVelocity(from, to, t, g);
    const Vector3 landed = from + v * t + Vector3{0, 0.5f * g * t * t, 0};
    EXPECT_LT(math::Distance(landed, to), 1e-4f);
    const Vector3 up = BossThrowVelocity(from, from + Vector3{0, 4, 0}, 2, g);
    EXPECT_EQ(up.x, 0);
    EXPECT_EQ(up.z, 0);
    EXPECT_FLOAT_EQ(up.y, 2 + 9.81f);
}

// The cost is a fixed part plus a percentage of the snapshot: 5 + 10% of 1000 is 105. Gold comes
// out whole, so 5 + 99.5 = 104.5 is charged as 104, while normal money keeps its fraction: 1000 +
// 617.275. An empty snapshot still costs the fixed part.
TEST(BossMaths, TheHitCostComesFromTheSnapshot) {
    EXPECT_FLOAT_EQ(BossHitCost(MoneyType::Gold, 1000, 5, 10), 105);
    EXPECT_FLOAT_EQ(BossHitCost(MoneyType::Gold, 995, 5, 10), 104);
    EXPECT_FLOAT_EQ(BossHitCost(MoneyType::Gold, 0, 5, 10), 5);
    EXPECT_FLOAT_EQ(BossHitCost(MoneyType::Normal, 12345.5f, 1000, 5), 1617.275f);
    EXPECT_FLOAT_EQ(BossHitCost(MoneyType::Normal, 100'000, 500, 2), 2500);
}

// A boss that can be guarded and counts the animation events it hears.
class TestBoss final : public StoryBoss {
public:
    bool guarded = false;
    int events = 0;

protected:
    // Lets a test open and close the guard between punches without playing an animation.
    bool CanBePunched() const override { return !guarded; }
    void OnBossAnimationEvent(std::string_view) override { ++events; }
};

class BossTest : public StoryScene {
protected:
    void SetUp() override {
        StoryScene::SetUp();
        // Set after the base SetUp, which fills the record with unstarted quests, and before
        // Begin. The record is not loaded into the book a second time, so the fight depends on the
        // book seeing this change through the same vector.
        record = {{"Chapter1-1", 1, true}, {"Chapter1-2", 1, true}, {"Chapter1-3", 0, false}};
        chapter->bossFightStuff = GameObject::Create("Fight", storyRoot, false);
        // Counting inside the factory shows how often the ending was made, whatever becomes of the
        // object afterwards.
        chapter->timelineBossFightEnds = MakeTemplate("Story/Ends", [this] {
            ++timelines;
            return GameObject::Create("Ends", nullptr, false);
        });
        // The parent is inactive, so the boss can be set up in full before the fight switches it
        // on and the snapshot of the wallet is taken.
        GameObject* go = GameObject::Create("Mayor", chapter->bossFightStuff.get());
        go->SetTag("BossMajek");
        health = go->AddComponent<HealthController>();
        // With 4 damage a punch, health runs 10, 6, 2, -2, so the third punch that counts is the
        // fatal one.
        health->maxHealth = 10;
        health->SetHealth(10);
        boss = go->AddComponent<TestBoss>();
        boss->dmgFromPlayerMobile = 4;
        boss->hitCostFixedMobile = 50;
        boss->hitCostPercentMobile = 10;
        boss->popUpTextEn = "-Lp%money%";
        boss->healthBar = GameObject::Create("Bar", go)->AddComponent<ui::Image>();
        boss->openingItem = MakeTemplate("Story/Bomb", [] {
            GameObject* bomb = GameObject::Create("Bomb", nullptr, false);
            bomb->AddComponent<EntityEnumFlag>()->_entityEnum = std::int32_t(EntityEnum::Disco);
            bomb->AddComponent<BoxCollider>();
            return bomb;
        });
        Begin();  // the open boss quest starts the fight
    }
    HealthController* health = nullptr;
    TestBoss* boss = nullptr;
    int timelines = 0;
};

TEST_F(BossTest, PunchesCountOnlyUnguardedAndTheDeadBossHandsTheQuestToItsChapter) {
    ASSERT_TRUE(chapter->bossFightStuff->activeSelf());
    EXPECT_FLOAT_EQ(boss->snapshot(), 1000);
    boss->ChargeHit();
    EXPECT_FLOAT_EQ(gm->Money(), 850) << "50 + 10% of the snapshot";
    // Separates the snapshot from the current balance: 10% of the remaining 850 would make this
    // hit cost 135 and leave 715.
    boss->ChargeHit();
    EXPECT_FLOAT_EQ(gm->Money(), 700) << "the same cost all fight";

    boss->guarded = true;
    boss->DitonjokPlayer();
    EXPECT_FLOAT_EQ(health->Health(), 10);
    boss->guarded = false;
    boss->DitonjokPlayer();
    EXPECT_FLOAT_EQ(health->Health(), 6);
    // 6 of 10 health fills the bar to 0.6.
    EXPECT_FLOAT_EQ(boss->healthBar->fillAmount, 0.6f);

    boss->DitonjokPlayer();
    boss->DitonjokPlayer();
    Step();
    EXPECT_TRUE(boss->isDead());
    EXPECT_TRUE(book->IsCompletedQuestClaimed("Chapter1-3"));
    EXPECT_FALSE(chapter->bossFightStuff->activeSelf());
    EXPECT_EQ(timelines, 1);

    boss->OnAnimationEvent("FinishHitAnimEvent");
    EXPECT_EQ(boss->events, 0) << "no event brings a dead boss back";
    // A punch on a dead boss must not make the ending a second time.
    boss->DitonjokPlayer();
    EXPECT_EQ(timelines, 1);
}

TEST_F(BossTest, TheOpeningItemIsMadeOnceWhileItLiesAndAgainOnceItIsGone) {
    Transform* spot = Spot("Bomb spot", {3, 0, 3}, storyRoot);
    GameObject* first = boss->SpawnOpeningItem(spot);
    ASSERT_NE(first, nullptr);
    // The raw pointer says nothing about the object's life, but the Ref turns false once the item
    // is gone. That is what the check after the Step reads; `first` must not be used from then on.
    Ref<GameObject> taken(first);
    EXPECT_EQ(boss->SpawnOpeningItem(spot), first);
    auto* flag = first->GetComponent<EntityEnumFlag>();
    // The template sets only Disco, so NoSave was added to the spawned item by SpawnOpeningItem.
    EXPECT_TRUE(flag->Has(EntityEnum::NoSave));
    EXPECT_EQ(first->transform().position(), spot->position());

    // The same item is offered twice with different kinds: one it does not carry, which is refused
    // and leaves it in place, then its own, which takes it.
    EXPECT_FALSE(boss->TakeOpeningItem(*first->GetComponent<BoxCollider>(), std::int32_t(EntityEnum::Trash)));
    EXPECT_TRUE(boss->TakeOpeningItem(*first->GetComponent<BoxCollider>(), std::int32_t(EntityEnum::Disco)));
    Step();
    ASSERT_FALSE(taken);
    GameObject* second = boss->SpawnOpeningItem(spot);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetComponent<EntityEnumFlag>()->Has(EntityEnum::Disco));
}

}  // namespace
