/*
 * Tests shop cards from the price they show to what a purchase changes. CardTemplate builds the
 * cards in code, the shops under test spawn them into a list, and Cards collects them so that a
 * test can call PurchaseItem directly. Shops and clocks are created inactive, given their fields
 * and then activated, so that they start with everything in place. The black market tests add a
 * clock for the icon and a shop computer for the deliveries.
 */
#include "ShopFixture.hpp"
#include "engine/render/Light.hpp"
#include "engine/ui/Image.hpp"
#include "game/cafe/TabletMenuScript.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/shop/BlackMarketManager.hpp"
#include "game/shop/GenericShopUnlock.hpp"
#include "game/shop/ShopInstance.hpp"

using namespace kv;
using namespace kav;

namespace {

constexpr float kFrame = 1.0f / 60;

template <class Card>
TemplateRef CardTemplate() {
    return MakeTemplate("Card", [] {
        GameObject* go = GameObject::Create("Card", nullptr, false);
        auto* card = go->AddComponent<Card>();
        card->_titleText = GameObject::Create("Title", go)->AddComponent<LanguageText>();
        card->_priceText = GameObject::Create("Price", go)->AddComponent<ui::Text>();
        card->_shopImage = GameObject::Create("Image", go)->AddComponent<ui::Image>();
        // A sold panel is made for ShopUIUnlockable alone, and the branch is dropped at compile
        // time for other cards. The panel starts hidden, so a visible one means that the card
        // turned it on.
        if constexpr (std::is_same_v<Card, ShopUIUnlockable>) card->_soldPanel = GameObject::Create("Sold", go, false);
        return go;
    });
}

class CardsTest : public shoptest::ShopFixture {
protected:
    template <class Card>
    std::vector<Card*> Cards(GameObject* list) {
        std::vector<Card*> out;
        list->GetComponentsInChildren<Card>(out);
        return out;
    }
};

TEST_F(CardsTest, UnlockCardsWaitForTheCafeAndShowWhatIsAlreadyOwned) {
    gm->IsFinishLoading = false;
    // Owned before the shop exists, so the card has to find this out while it is set up and not
    // through a purchase.
    save->AddItemOwned("tablet1", false);
    GameObject* list = GameObject::Create("List", nullptr, false);
    auto* shop = list->AddComponent<GenericShopUnlock>();
    shop->_spawnShopParent = &list->transform();
    shop->_prefabShopUI = CardTemplate<ShopUIUnlockable>();
    shop->allShopUIUnlockable = {Unlock("tablet1", 100), Unlock("tablet2", 10.9f, MoneyType::SpecialToken),
                                 Unlock("hotbar3", 5, MoneyType::Gold)};
    list->SetActive(true);
    rt.Frame(kFrame);
    EXPECT_TRUE(Cards<ShopUIUnlockable>(list).empty());
    gm->IsFinishLoading = true;
    rt.Frame(kFrame);
    auto cards = Cards<ShopUIUnlockable>(list);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0]->_soldPanel->activeSelf());
    EXPECT_FALSE(cards[1]->_soldPanel->activeSelf());
    EXPECT_EQ(cards[0]->_priceText->text(), "Lp100");
    // The label rounds 10.9 up to 11, which is also the fewest whole tokens that can buy the item,
    // although fewer are charged.
    EXPECT_EQ(cards[1]->_priceText->text(), "Sp11");
    EXPECT_EQ(cards[2]->_priceText->text(), "");  // a gold price is not written
    EXPECT_EQ(cards[1]->_titleText->text(), "tablet2 begini");
}

// A price of 10.9 is compared as it stands and charged as 10. With 10 tokens the purchase is
// refused; with 11 it goes through and leaves 11 - 10 = 1.
TEST_F(CardsTest, ATokenPriceIsTestedWholeAndPaidWithoutItsFraction) {
    GameObject* go = CardTemplate<ShopUIUnlockable>()->build();
    go->SetActive(true);
    auto* card = go->GetComponent<ShopUIUnlockable>();
    card->SetShopUIContent(Unlock("tablet2", 10.9f, MoneyType::SpecialToken));
    // Far more money than the price, and unchanged at the end, which shows that a token price does
    // not fall back on money.
    gm->SetMoney(1e9f);

    Listen("duck");
    gm->SetSpecialToken(10);
    card->PurchaseItem();
    EXPECT_EQ(gm->SpecialToken(), 10);
    EXPECT_EQ(Owned("tablet2"), 0u);
    EXPECT_FALSE(card->_soldPanel->activeSelf());
    EXPECT_TRUE(Played());

    Listen("cash");
    gm->SetSpecialToken(11);
    card->PurchaseItem();
    EXPECT_EQ(gm->SpecialToken(), 1);
    EXPECT_EQ(gm->Money(), 1e9f);
    EXPECT_EQ(Owned("tablet2"), 1u);
    EXPECT_TRUE(card->_soldPanel->activeSelf());
    EXPECT_TRUE(Played());
}

TEST_F(CardsTest, ABoughtUnlockTakesEffectAndIsRecordedOnce) {
    GameObject* tabletGo = GameObject::Create("Tablet", nullptr, false);
    auto* tiers = tabletGo->AddComponent<TabletManager>();
    GameObject* billingApp = GameObject::Create("BillingApp", tabletGo, false);
    tiers->_objectTiers.resize(6);
    // tablet1 switches on the objects of the first tier, at index 0; the other five tiers stay
    // empty.
    tiers->_objectTiers[0].ActivateObjects = {billingApp};
    tabletGo->SetActive(true);
    GameObject* go = CardTemplate<ShopUIUnlockable>()->build();
    go->SetActive(true);
    auto* card = go->GetComponent<ShopUIUnlockable>();
    card->SetShopUIContent(Unlock("tablet1", 300));

    gm->SetMoney(1000);
    // Both calls are charged, 1000 - 2 * 300 = 400, but the second adds no second entry to the
    // owned items.
    for (int i = 0; i < 2; ++i) card->PurchaseItem();
    EXPECT_TRUE(billingApp->activeSelf());
    EXPECT_EQ(gm->Money(), 400);
    EXPECT_EQ(Owned("tablet1"), 1u);
}

// The black market on both screens, its goods delivered by the shop computer.
class BlackMarketTest : public CardsTest {
protected:
    void Build(float hour) {
        GameObject* clockGo = GameObject::Create("Clock", nullptr, false);
        clock = clockGo->AddComponent<DayNightManager>();
        clock->directionalLight = GameObject::Create("Sun", clockGo)->AddComponent<Light>();
        clock->lightPreset = std::make_shared<DayNightLightningPreset>();
        clock->timeOfDay = hour;
        // The clock is handed to gm before the market is activated further down, so it is there
        // from the market's first frame.
        gm->dayNightManager = clock;
        clockGo->SetActive(true);
        GameObject* shopGo = GameObject::Create("Shop", nullptr, false);
        auto* shop = shopGo->AddComponent<ShopInstance>();
        shop->ItemSpawnerParent = &GameObject::Create("Spots", shopGo)->transform();
        GameObject::Create("Spot", shop->ItemSpawnerParent.get())->transform().SetPosition({3, 0, 4});
        shopGo->SetActive(true);
        GameObject* go = GameObject::Create("BlackMarket", nullptr, false);
        market = go->AddComponent<BlackMarketManager>();
        screen = GameObject::Create("Screen", go);
        tablet = GameObject::Create("Tablet", go);
        market->_blackMarketParent = &screen->transform();
        market->_blackMarketTabletParent = &tablet->transform();
        market->_appIcon = GameObject::Create("Icon", go);
        market->_shopUIContentPrefab = CardTemplate<ShopUIContent>();
        // Part gives a pointer to const, so the cast is needed to price the disc in tokens.
        auto disc = std::const_pointer_cast<ShopItemPC>(Part("Disc", 50));
        disc->_moneyType = MoneyType::SpecialToken;
        market->_blackMarketItems = {{Part("Lamp", 900), ""}, {disc, "disc-night"}};
        go->SetActive(true);
        rt.Frame(kFrame);
    }

    // These point to the objects of the latest Build. Calling it again does not destroy the
    // earlier ones; it only moves the pointers.
    DayNightManager* clock = nullptr;
    BlackMarketManager* market = nullptr;
    GameObject* screen = nullptr;
    GameObject* tablet = nullptr;
};

TEST_F(BlackMarketTest, TheIconShowsOnlyInTheMidnightWindow) {
    struct Case {
        float hour;
        bool shown;
    };
    for (Case c : {Case{1.0f, true}, Case{12.0f, false}, Case{23.5f, false}}) {
        SCOPED_TRACE(c.hour);
        Build(c.hour);
        EXPECT_EQ(market->_appIcon->activeSelf(), c.shown);
    }
    // 23.99 is 0.6 game minutes short of 24. At 0.01 s per game minute, a frame of 1/60 s moves
    // the clock by about 1.67 minutes, enough to pass midnight.
    Build(23.99f);
    clock->realLifeSecondsTo1InGameMinute = 0.01f;  // a frame is nearly two game minutes
    // The frame limits end the loops even if the window does not open or close: 60 frames are
    // about 100 game minutes, and the 200 below about 333.
    for (int i = 0; i < 60 && !clock->IsMidnight(); ++i) rt.Frame(kFrame);
    ASSERT_TRUE(clock->IsMidnight());
    EXPECT_TRUE(market->_appIcon->activeSelf());
    for (int i = 0; i < 200 && clock->IsMidnight(); ++i) rt.Frame(kFrame);
    EXPECT_FALSE(market->_appIcon->activeSelf());
}

TEST_F(BlackMarketTest, BothScreensSellTheSameGoodsAtTheirKindOfPrice) {
    // At noon the icon is hidden, yet the cards are there and can be bought: the hour governs the
    // icon and not the goods.
    Build(12);
    auto onScreen = Cards<ShopUIContent>(screen), onTablet = Cards<ShopUIContent>(tablet);
    ASSERT_EQ(onScreen.size(), 2u);
    ASSERT_EQ(onTablet.size(), 2u);
    EXPECT_EQ(onScreen[0]->_priceText->text(), "Lp900");
    EXPECT_EQ(onTablet[1]->_priceText->text(), "Sp50");
    EXPECT_EQ(onTablet[1]->audioDiscID, "disc-night");

    gm->SetMoney(1000);
    // One token short of the disc's 50, with money to spare, so the refusal shows that money is
    // not taken in place of tokens.
    gm->SetSpecialToken(49);
    Listen("duck");
    onTablet[1]->PurchaseItem();
    EXPECT_EQ(Delivered(), 0u);
    EXPECT_TRUE(Played());
    onScreen[0]->PurchaseItem();
    EXPECT_EQ(gm->Money(), 100);
    ASSERT_EQ(Delivered(), 1u);
    EXPECT_EQ(gm->KaveloItemParent->children()[0]->position(), Vector3(3, 0, 4));
}

}  // namespace
