#include "CafeItemsFixture.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/UIUtilityManager.hpp"

using namespace kav;
using namespace kav::testing;

namespace {

// The recycle yard and the trash area: a trigger volume tagged as a drop area, with its flag.
class DropAreas : public CafeItems {
protected:
    void SetUp() override {
        CafeItems::SetUp();
        rt.resources().AddTemplate("Managers/UIUtilityManager", kv::MakeTemplate("UIUtilityManager", [] {
                                       kv::GameObject* go = kv::GameObject::Create("UIUtilityManager", nullptr, false);
                                       auto* ui = go->AddComponent<UIUtilityManager>();
                                       kv::GameObject* line = kv::GameObject::Create("PopUpText", go);
                                       line->AddComponent<kv::ui::RectTransform>();
                                       line->AddComponent<kv::ui::CanvasGroup>();
                                       ui->popUpText = line->AddComponent<kv::ui::Text>();
                                       return go;
                                   }));
        BuildCafe();
        ASSERT_TRUE(UntilLoaded());
        gm->trashPartsDuration = 3;
        gm->recycleMoneyReturnPercent = 50;
        kv::GameObject* yard = kv::GameObject::Create("RecycleYard");
        yard->SetTag(std::string(PickablesScript::kDropAreaTag));
        yard->AddComponent<EntityEnumFlag>()->entityEnum = static_cast<std::int32_t>(EntityEnum::RecycleArea);
        auto* volume = yard->AddComponent<kv::BoxCollider>();
        volume->isTrigger = true;
        volume->size = {3, 3, 3};
    }
    static ShopItemPCRef Sold(float price, MoneyType currency) {
        auto shop = std::make_shared<ShopItemPC>();
        shop->_price = price;
        shop->_moneyType = currency;
        return shop;
    }
    std::string PoppedUp() { return UIUtilityManager::Instance()->popUpText->text(); }
};

// Each item is bought back in the currency it was sold for: money by the return percentage,
// one token or one gold whatever the price, and a flat Lp1.000 for what no shop sold.
TEST_F(DropAreas, TheRecycleYardPaysBackByWhatTheItemWasSoldFor) {
    struct Case {
        const char* id;
        ShopItemPCRef shop;
        float money;
        int tokens, gold;
        const char* line;
    };
    const Case cases[] = {
        {"Monitor", Sold(10000, MoneyType::Normal), 5000, 0, 0, "Berhasil jual barang + Lp5.000"},
        {"Crate", nullptr, 1000, 0, 0, "MAS BEKAS: \"BARANG INI GA MENARIK, NIH Lp1.000!\""},
        {"AlienMouse", Sold(999, MoneyType::SpecialToken), 0, 1, 0, "MAS BEKAS: \"WADUH BARANG ALIEN!\"+ Sp1"},
        {"GoldChair", Sold(5, MoneyType::Gold), 0, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const float money = gm->Money();
        const int tokens = gm->SpecialToken(), gold = gm->Gold();
        kv::GameObject* item = Place(Define(c.id, 0, false, c.shop), {0, 0.5f, 0});
        Play(2.5f);
        ASSERT_FALSE(item->IsDestroying());  // still inside its three seconds
        Play(0.7f);
        EXPECT_TRUE(items->children().empty());
        EXPECT_FLOAT_EQ(gm->Money() - money, c.money);
        EXPECT_EQ(gm->SpecialToken() - tokens, c.tokens);
        EXPECT_EQ(gm->Gold() - gold, c.gold);
        if (*c.line) {
            EXPECT_EQ(PoppedUp(), c.line);
        }
    }
}

// Only a stay of the whole duration counts: an item taken out starts from nothing when it comes back.
TEST_F(DropAreas, LeavingTheAreaRestartsTheCount) {
    kv::GameObject* item = Place(Define("Crate"), {0, 0.5f, 0});
    Play(2);
    item->transform().SetPosition({10, 0.5f, 0});
    Play(0.5f);
    item->transform().SetPosition({0, 0.5f, 0});
    Play(2.5f);
    EXPECT_FALSE(item->IsDestroying());
    EXPECT_FLOAT_EQ(gm->Money(), 0);
    Play(0.7f);
    EXPECT_TRUE(items->children().empty());
    EXPECT_FLOAT_EQ(gm->Money(), 1000);
}

}  // namespace
