/*
 * Checks the price test shared by shop items, and the shop computer that sells parts and one-time
 * unlocks. The first test needs no runtime and works on a bare item. The others use a shop with
 * parallel lists of slots, badges, sold panels and tab highlights, started and set to tab 0 in
 * SetUp. A purchase goes by index, takes the price from the hub's money, and either delivers an
 * object at a spot or records an id.
 */
#include "ShopFixture.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/LanguageText.hpp"
#include "game/shop/ShopBonusBilling.hpp"
#include "game/shop/ShopInstance.hpp"

#include <map>

using namespace kv;
using namespace kav;

namespace {

// Every buyer's check: the phone's price wins when set, equal is enough, and the Wp counts only
// when the buyer hands it over.
TEST(ShopItemsTest, ThePurchaseCheckTestsWhatTheBuyerHandsOver) {
    ShopItemPC item;
    // No phone price is set yet, so Price falls back to this value.
    item._price = 500;
    item._priceWP = 10;
    EXPECT_EQ(item.Price(), 500);
    struct Case {
        std::optional<float> balance;
        std::optional<int> wp;
        bool passes;
        int code;
    };
    // A balance left out is not tested: 500 Lp passes without mention of the 10 Wp, and with both
    // left out the check passes too. Once handed over, each must reach its price, so 9 Wp fails
    // whatever the money. Code 1 means passed and -3 means short.
    const std::vector<Case> cases{
        {500, std::nullopt, true, 1}, {499.99f, std::nullopt, false, -3},    {500, 10, true, 1},
        {500, 9, false, -3},          {std::nullopt, std::nullopt, true, 1}, {std::nullopt, 9, false, -3},
    };
    for (const Case& c : cases) {
        // Zero is none of the expected codes, so the call itself has to write the result.
        int code = 0;
        const PurchaseArgs args{c.balance, c.wp};
        EXPECT_EQ(item.CheckPurchase(code, &args), c.passes) << c.balance.value_or(-1) << " Lp, " << c.wp.value_or(-1);
        EXPECT_EQ(code, c.code);
    }
    int code = 0;
    // No arguments at all is refused with its own code, unlike arguments whose two balances are
    // left out.
    EXPECT_FALSE(item.CheckPurchase(code, nullptr));
    EXPECT_EQ(code, -99);

    // The phone price now replaces 500, so a balance of 300, which would have been short before,
    // is exactly enough.
    item._prices.priceMobile = 300;
    EXPECT_EQ(item.Price(), 300);
    const PurchaseArgs enough{300, std::nullopt};
    EXPECT_TRUE(item.CheckPurchase(code, &enough));
}

// The shop computer with its three part slots, two delivery spots and a highlight per tab.
class ShopTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        GameObject* go = GameObject::Create("Shop", nullptr, false);
        shop = go->AddComponent<ShopInstance>();
        GameObject* spots = GameObject::Create("Spots", go);
        // The spots differ in x, which lets the tests tell where an item landed.
        for (float x : {10.0f, 20.0f}) GameObject::Create("Spot", spots)->transform().SetPosition({x, 0, 5});
        shop->ItemSpawnerParent = &spots->transform();
        for (int i = 0; i < 3; ++i) {
            shop->ShopItemNamesText.emplace_back(GameObject::Create("Name", go)->AddComponent<LanguageText>());
            shop->ShopItemPriceText.emplace_back(GameObject::Create("Price", go)->AddComponent<ui::Text>());
            shop->ShopImages.emplace_back(GameObject::Create("Image", go)->AddComponent<ui::Image>());
            GameObject* badge = GameObject::Create("Badge", go);
            auto* bonus = badge->AddComponent<ShopBonusBilling>();
            // The badge is both the component's own object and the parent it shows or hides, so
            // its active state tells whether a bonus is on display.
            bonus->_billingBonusParent = badge;
            bonus->_billingBonusText = GameObject::Create("Text", badge)->AddComponent<ui::Text>();
            shop->_shopBonusBillingUI.emplace_back(bonus);
        }
        for (int i = 0; i < ShopInstance::kTabCount; ++i)
            shop->FocusObjects.emplace_back(GameObject::Create("Focus", go));
        // Four casings for three slots, to show where filling stops. The first has no bonus and
        // the second has one, so both badge states occur in one tab.
        shop->CasingShopItems = {Part("CaseA", 500, 0), Part("CaseB", 1250000, 1500), Part("CaseC", 700),
                                 Part("CaseD", 1)};
        shop->MonitorShopItems = {Part("MonA", 100), Part("MonB", 200), Part("MonC", 300)};
        shop->ShopItemUnlockables = {Unlock("special1", 1000), Unlock("special2", 2000), Unlock("special3", 3000)};
        for (int i = 0; i < 3; ++i) {
            // These lists share their index with ShopItemUnlockables: panel 2 and price 2 belong
            // to "special3".
            shop->SoldPanel.emplace_back(GameObject::Create("Sold", go, false));
            shop->_shopSpecialPrices.emplace_back(GameObject::Create("SpecialPrice", go)->AddComponent<ui::Text>());
        }
        go->SetActive(true);
        rt.Frame(1.0f / 60);
        // Purchases by index act on the selected tab, so the tests start from a known one: index 1
        // is now "CaseB".
        shop->ChangeShopTabIndex(0);
    }

    ShopInstance* shop = nullptr;
};

TEST_F(ShopTest, ATabFillsItsThreeSlotsAndHighlightsItself) {
    EXPECT_EQ(shop->ShopItemNamesText[1]->text(), "CaseB (id)");  // a new record speaks Indonesian
    EXPECT_EQ(shop->ShopItemPriceText[1]->text(), "1.250.000");
    EXPECT_FALSE(shop->_shopBonusBillingUI[0]->gameObject().activeSelf());
    EXPECT_TRUE(shop->_shopBonusBillingUI[1]->gameObject().activeSelf());
    EXPECT_EQ(shop->_shopBonusBillingUI[1]->_billingBonusText->text(), "+Lp1.500");
    EXPECT_EQ(shop->_shopSpecialPrices[2]->text(), "Lp3.000");
    // Item 3 of the tab is never shown: the slots stop at three.
    EXPECT_EQ(shop->ShopItemNamesText[2]->text(), "CaseC (id)");

    shop->ChangeShopTabIndex(1);
    EXPECT_EQ(shop->ShopItemNamesText[0]->text(), "MonA (id)");
    // Checks the other highlights as well, so the one from tab 0 must have been switched off.
    for (int i = 0; i < ShopInstance::kTabCount; ++i)
        EXPECT_EQ(shop->FocusObjects[std::size_t(i)]->activeSelf(), i == 1);
}

TEST_F(ShopTest, BuyingWithExactlyThePriceDeliversAtASpotAndLeavesNothing) {
    Listen("cash");
    gm->SetMoney(1250000);
    shop->PurchaseItem(1);
    EXPECT_EQ(gm->Money(), 0);
    ASSERT_EQ(Delivered(), 1u);
    Transform* item = gm->KaveloItemParent->children()[0];
    EXPECT_EQ(item->gameObject().name(), "CaseB");
    // The spot is drawn at random, so either one is right.
    EXPECT_TRUE(item->position().x == 10 || item->position().x == 20);
    EXPECT_TRUE(Played());
}

TEST_F(ShopTest, ShortMoneyPlaysDuckAndChangesNothing) {
    Listen("duck");
    // One below the price. A float holds whole numbers of this size exactly, so the balance really
    // is different from 1250000.
    gm->SetMoney(1249999);
    shop->PurchaseItem(1);
    EXPECT_EQ(gm->Money(), 1249999);
    EXPECT_EQ(Delivered(), 0u);
    EXPECT_TRUE(Played());

    // Listening again stops the first duck, so the last check can't be met by the earlier sound.
    Listen("duck");
    gm->SetMoney(2999);
    shop->PurchaseSpecialItem(2);
    EXPECT_EQ(gm->Money(), 2999);
    EXPECT_EQ(Owned("special3"), 0u);
    EXPECT_FALSE(shop->SoldPanel[2]->activeSelf());
    EXPECT_TRUE(Played());
}

TEST_F(ShopTest, EverySpotTakesItsShareOfDeliveries) {
    std::map<float, int> landed;
    for (int i = 0; i < 400; ++i) ++landed[shop->GetRandomSpawner()->position().x];
    // A spot that was never drawn has no entry in the map and the loop below would pass over it,
    // so the number of spots is checked first.
    ASSERT_EQ(landed.size(), 2u);
    // With even odds, 400 draws give 200 per spot with a standard deviation of 10, so 40 leaves
    // room for four deviations.
    for (const auto& [x, n] : landed) EXPECT_NEAR(n, 200, 40) << x;
}

TEST_F(ShopTest, ASpecialItemIsPaidMarkedSoldAndOwnedOnce) {
    gm->SetMoney(5000);
    // Costs 1000, taking 5000 to 4000; the repeat below takes it to 3000.
    shop->PurchaseSpecialItem(0);
    EXPECT_EQ(gm->Money(), 4000);
    EXPECT_TRUE(shop->SoldPanel[0]->activeSelf());
    EXPECT_EQ(Owned("special1"), 1u);
    // A button left reachable sells again, but the record keeps the id once.
    shop->PurchaseSpecialItem(0);
    EXPECT_EQ(gm->Money(), 3000);
    EXPECT_EQ(Owned("special1"), 1u);
}

}  // namespace
