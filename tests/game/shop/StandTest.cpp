#include "ShopFixture.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/PaintCanScript.hpp"
#include "game/cafe/PaintRackScript.hpp"
#include "game/cafe/PaintShopManager.hpp"
#include "game/cafe/PaintUIShop.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/npc/NPCSellerInOutScript.hpp"
#include "game/shop/AudioDiscBuyableInteractables.hpp"
#include "game/shop/GenericBuyableItemInteractables.hpp"
#include "game/shop/GenericBuyableItemSpawnPointsManager.hpp"

namespace kav::shoptest {
namespace {

// Inside the window [start, stop) of the day, which wraps past midnight when stop comes first.
TEST(TimeWindow, OpensFromStartUntilStopAndWrapsPastMidnight) {
    struct Case {
        float t, start, stop;
        bool inside;
    };
    const Case cases[]{{23.5f, 22, 2, true}, {1.0f, 22, 2, true}, {2.0f, 22, 2, false},  {12.0f, 22, 2, false},
                       {22.0f, 22, 2, true}, {8.0f, 8, 15, true}, {15.0f, 8, 15, false}, {7.99f, 8, 15, false},
                       {3.0f, 5, 5, true},   {17.0f, 5, 5, true}};
    for (const Case& c : cases)
        EXPECT_EQ(IsInsideTimeWindow(c.t, c.start, c.stop), c.inside)
            << c.t << " in [" << c.start << ", " << c.stop << ")";
}

class Stands : public ShopFixture {
protected:
    // A stand selling one item whose record the template's pickable carries, delivered to one point.
    template <class Stand = GenericBuyableItemInteractables>
    Stand* MakeStand(ShopItemPCRef sold) {
        kv::GameObject* go = kv::GameObject::Create("Stand", nullptr, false);
        go->AddComponent<kv::BoxCollider>();
        auto* stand = go->AddComponent<Stand>();
        auto* points = go->AddComponent<GenericBuyableItemSpawnPointsManager>();
        points->spawnPoints.emplace_back(&kv::GameObject::Create("Point", go)->transform());
        stand->spawnPointsManager = points;
        stand->itemPrefab = kv::MakeTemplate("Goods", [sold] {
            kv::GameObject* item = kv::GameObject::Create("Goods", nullptr, false);
            item->AddComponent<PickablesScript>()->Shopitem = sold;
            return item;
        });
        go->SetActive(true);
        rt.Frame(1.0f / 60);
        return stand;
    }
    static ShopItemPCRef Priced(float price, MoneyType type, int wp = 0) {
        auto item = std::make_shared<ShopItemPC>();
        item->_itemID = "goods";
        item->_price = price;
        item->_moneyType = type;
        item->_priceWP = wp;
        return item;
    }
};

// A stand asks for its price in its own currency; gold and tokens are whole, so their price is
// rounded half to even; a Wp price needs both balances and takes both.
TEST_F(Stands, AStandSellsForItsPriceInItsCurrency) {
    struct Case {
        float price;
        MoneyType type;
        int wp;
        int gold, tokens, wpHeld;
        float money;
        bool sells;
        int goldAfter, tokensAfter, wpAfter;
        float moneyAfter;
    };
    const Case cases[]{
        {2.5f, MoneyType::Gold, 0, 2, 0, 0, 0, false, 2, 0, 0, 0},  // 2.5 gold is more than 2
        {2.5f, MoneyType::Gold, 0, 3, 0, 0, 0, true, 1, 0, 0, 0},   // takes 2
        {3.5f, MoneyType::Gold, 0, 4, 0, 0, 0, true, 0, 0, 0, 0},   // takes 4
        {3, MoneyType::SpecialToken, 0, 0, 5, 0, 0, true, 0, 2, 0, 0},
        {5000, MoneyType::Normal, 4, 0, 0, 3, 9000, false, 0, 0, 3, 9000},  // short of Wp
        {5000, MoneyType::Normal, 4, 0, 0, 6, 9000, true, 0, 0, 2, 4000},
        {5000, MoneyType::Normal, 0, 0, 0, 6, 9000, true, 0, 0, 6, 4000},  // no Wp price leaves Wp alone
        {1, MoneyType::WP, 0, 0, 0, 50, 50, false, 0, 0, 50, 50},          // nobody takes Wp as money
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        gm->SetGold(c.gold);
        gm->SetSpecialToken(c.tokens);
        gm->SetWP(c.wpHeld);
        gm->SetMoney(c.money);
        auto* stand = MakeStand(Priced(c.price, c.type, c.wp));
        const std::size_t before = Delivered();
        stand->BuyItem();
        EXPECT_EQ(Delivered(), before + (c.sells ? 1 : 0));
        EXPECT_EQ(gm->Gold(), c.goldAfter);
        EXPECT_EQ(gm->SpecialToken(), c.tokensAfter);
        EXPECT_EQ(gm->WP(), c.wpAfter);
        EXPECT_FLOAT_EQ(gm->Money(), c.moneyAfter);
    }
}

// A disc stand sells for money or tokens and never takes Wp; priced in gold it never sells.
TEST_F(Stands, ADiscStandSellsItsDiscAndNeverForGold) {
    gm->SetMoney(1000);
    gm->SetGold(50);
    gm->SetWP(10);
    auto record = std::make_shared<AudioDiscData>();
    record->_itemID = "disc-a";
    record->_price = 400;
    auto* stand = MakeStand<AudioDiscBuyableInteractables>(nullptr);
    stand->audioData = record;
    stand->BuyItem();
    EXPECT_EQ(Delivered(), 1u);
    EXPECT_FLOAT_EQ(gm->Money(), 600);
    EXPECT_EQ(gm->WP(), 10);
    record->_moneyType = MoneyType::Gold;
    record->_price = 1;
    stand->BuyItem();
    EXPECT_EQ(Delivered(), 1u);
    EXPECT_EQ(gm->Gold(), 50);
}

// A disc stand keeps hours too, once its collider is assigned: the clock turns it off and on.
TEST_F(Stands, ADiscStandWithHoursFollowsTheClock) {
    kv::GameObject* town = kv::GameObject::Create("Town");
    auto* clock = town->AddComponent<DayNightManager>();
    gm->dayNightManager = clock;
    kv::GameObject* go = kv::GameObject::Create("DiscStand", town, false);
    auto* stand = go->AddComponent<AudioDiscBuyableInteractables>();
    stand->coll = go->AddComponent<kv::BoxCollider>();
    stand->isAvailableAllTheTime = false;
    stand->timeStartAvailable = 8;
    stand->timeStopAvailable = 15;
    go->SetActive(true);
    rt.Frame(1.0f / 60);
    clock->timeChanged.Invoke(20, 0, 20);
    EXPECT_FALSE(stand->coll->enabled());
    clock->timeChanged.Invoke(9, 0, 9);
    EXPECT_TRUE(stand->coll->enabled());
}

// Out of its hours a stand can be neither seen nor bought: its collider and sign follow the clock.
TEST_F(Stands, AStandOutOfItsHoursTurnsItsColliderAndSignOff) {
    auto* stand = MakeStand(Priced(10, MoneyType::Normal));
    stand->isAvailableAllTheTime = false;
    stand->timeStartAvailable = 22;
    stand->timeStopAvailable = 2;
    for (float t : {23.5f, 1.0f, 2.0f, 12.0f}) {
        stand->CheckTime(0, 0, t);
        EXPECT_EQ(stand->coll->enabled(), t > 20 || t < 2) << t;
    }
}

// The travelling seller walks in when his hours begin and shows his wares only once at his spot;
// leaving, he hides them at once. Started inside his hours he simply stands there.
TEST_F(Stands, TheTravellingSellerComesAndGoesWithHisHours) {
    kv::GameObject* town = kv::GameObject::Create("Town", nullptr, false);
    auto* clock = town->AddComponent<DayNightManager>();
    clock->timeOfDay = 9;
    gm->dayNightManager = clock;
    kv::Transform* idle = &kv::GameObject::Create("Idle", town)->transform();
    idle->SetPosition({5, 0, 5});
    kv::Transform* away = &kv::GameObject::Create("Away", town)->transform();
    away->SetPosition({-20, 0, 0});
    kv::GameObject* wares = kv::GameObject::Create("Wares", town);
    kv::GameObject* body = kv::GameObject::Create("Seller", town, false);
    auto* seller = body->AddComponent<NPCSellerInOutScript>();
    seller->timeStartAvailable = 8;
    seller->timeStopAvailable = 15;
    seller->idlePos = idle;
    seller->outOfTownPos = away;
    seller->tweenToPosDur = 0.1f;
    seller->objectsToActivateDeactivate = {wares};
    body->SetActive(true);
    town->SetActive(true);
    rt.Frame(1.0f / 60);
    EXPECT_FALSE(seller->isOutOfTown);
    EXPECT_EQ(body->transform().position(), idle->position());
    EXPECT_EQ(seller->State(), SatpamState::Idle);
    EXPECT_TRUE(wares->activeSelf());

    seller->CheckTime(15, 0, 15);
    EXPECT_TRUE(seller->isOutOfTown);
    EXPECT_EQ(seller->State(), SatpamState::WalkBack);
    EXPECT_FALSE(wares->activeSelf());
    body->transform().SetPosition(away->position() + kv::Vector3(0.1f, 0, 0.1f));
    rt.Frame(1.0f / 60);
    EXPECT_EQ(seller->State(), SatpamState::Idle);
    EXPECT_FALSE(wares->activeSelf());

    seller->CheckTime(8, 0, 8);
    EXPECT_EQ(seller->State(), SatpamState::WalkBack);
    EXPECT_FALSE(wares->activeSelf());  // not until he is there
    body->transform().SetPosition(idle->position());
    rt.Frame(1.0f / 60);
    EXPECT_EQ(seller->State(), SatpamState::Idle);
    EXPECT_TRUE(wares->activeSelf());
}

// A rack sells its paint as a can at a delivery point; short of money it plays the duck and
// delivers nothing. A group card shows its racks once bought, and says so after a restart.
TEST_F(Stands, ARackSellsItsCanAndAGroupCardOpensItsRacks) {
    kv::GameObject* shopGo = kv::GameObject::Create("PaintShop", nullptr, false);
    auto* shop = shopGo->AddComponent<PaintShopManager>();
    shop->boughtPaintCanSpawnPos.emplace_back(&kv::GameObject::Create("Drop", shopGo)->transform());
    shop->paintCanPrefab = kv::MakeTemplate("Can", [] {
        kv::GameObject* go = kv::GameObject::Create("Can", nullptr, false);
        go->AddComponent<PaintCanScript>();
        return go;
    });
    auto paint = std::make_shared<PaintDataItem>();
    paint->_itemID = "paint-red";
    paint->_price = 7.9f;
    paint->_moneyType = MoneyType::Gold;
    auto* rack = shopGo->AddComponent<PaintRackScript>();
    rack->data = paint;
    kv::GameObject* racks = kv::GameObject::Create("GroupRacks", shopGo);
    PaintShopGroup group;
    group.ShopItemUnlockable = Unlock("paint-grayscale", 500);
    group.PaintCanGroup = racks;
    shop->_paintShopGroups = {group};
    shop->_paintParent = &shopGo->transform();
    shop->_paintUIShopPrefab = kv::MakeTemplate("Card", [] {
        kv::GameObject* go = kv::GameObject::Create("Card", nullptr, false);
        go->AddComponent<PaintUIShop>();
        return go;
    });
    shopGo->SetActive(true);
    rt.Frame(1.0f / 60);

    gm->SetGold(7);
    rack->BuyPaint();
    EXPECT_EQ(Delivered(), 0u);
    gm->SetGold(8);
    rack->BuyPaint();
    ASSERT_EQ(Delivered(), 1u);
    EXPECT_EQ(gm->Gold(), 1);  // 7.9 takes 7
    EXPECT_EQ(gm->KaveloItemParent->children()[0]->gameObject().GetComponent<PaintCanScript>()->PaintID(), "paint-red");

    shop->Initialize();
    auto* card = shopGo->GetComponentInChildren<PaintUIShop>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(racks->activeSelf());
    gm->SetMoney(400);
    card->PurchaseSpecialItem();
    EXPECT_FALSE(racks->activeSelf());
    gm->SetMoney(600);
    card->PurchaseSpecialItem();
    EXPECT_TRUE(racks->activeSelf());
    EXPECT_FLOAT_EQ(gm->Money(), 100);
    EXPECT_EQ(Owned("paint-grayscale"), 1u);
    racks->SetActive(false);
    shop->Initialize();  // as at the next start
    EXPECT_TRUE(racks->activeSelf());
}

}  // namespace
}  // namespace kav::shoptest
