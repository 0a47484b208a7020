#include "CafeItemsFixture.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/quests/QuestManager.hpp"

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
        yard->AddComponent<EntityEnumFlag>()->_entityEnum = static_cast<std::int32_t>(EntityEnum::RecycleArea);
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

// Trash thrown into the trash area and stolen goods sold to the yard are steps of the story;
// trash sold to the yard is only paid for. The trash area's flag sits on the object above its volume.
TEST_F(DropAreas, WhatAnAreaTakesCanAdvanceAQuest) {
    const std::string trash(QuestIds::QUEST_STORY_4_ID), stolen(QuestIds::QUEST_STORY_6_ID);
    QuestManager* quests = QuestManager::Instance();
    quests->questNPCs = {{.QuestID = trash, .MaxProgress = 9}, {.QuestID = stolen, .MaxProgress = 9}};
    record().QuestDatas = {{trash, 0, false}, {stolen, 0, false}};
    quests->LoadQuestData(record().QuestDatas);
    kv::GameObject* bin = kv::GameObject::Create("TrashArea");
    bin->AddComponent<EntityEnumFlag>()->_entityEnum = static_cast<std::int32_t>(EntityEnum::TrashArea);
    bin->transform().SetPosition({20, 0, 0});
    kv::GameObject* volume = kv::GameObject::Create("Volume", bin);
    volume->SetTag(std::string(PickablesScript::kDropAreaTag));
    auto* box = volume->AddComponent<kv::BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 3, 3};

    struct Case {
        const char* id;
        EntityEnum flag;
        float x;  // 0: the recycle yard, 20: the trash area
        int trashSteps, stolenSteps;
        float paid;
    };
    const Case cases[] = {
        {"Bag", EntityEnum::Trash, 20, 1, 0, 0},
        {"OldBag", EntityEnum::Trash, 0, 0, 0, 1000},
        {"Loot", EntityEnum::StolenItem, 0, 0, 1, 1000},
        {"Box", EntityEnum::Toolbox, 20, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int trashBefore = quests->GetQuestData(trash)->CurrentProgress;
        const int stolenBefore = quests->GetQuestData(stolen)->CurrentProgress;
        const float money = gm->Money();
        Place(Define(c.id, static_cast<std::int32_t>(c.flag)), {c.x, 0.5f, 0});
        Play(3.2f);
        EXPECT_TRUE(Ids(items).empty()) << "consumed";
        EXPECT_EQ(quests->GetQuestData(trash)->CurrentProgress - trashBefore, c.trashSteps);
        EXPECT_EQ(quests->GetQuestData(stolen)->CurrentProgress - stolenBefore, c.stolenSteps);
        EXPECT_FLOAT_EQ(gm->Money() - money, c.paid);
    }
}

// A thrown item that is meant to vanish goes up in its effect where it is, not on the ground, and
// says so to its listeners while it is still there.
TEST_F(DropAreas, AThrownItemVanishesAfterItsDelay) {
    kv::GameObject* ball = Place(Define("Ball"), {20, 2.5f, 0});
    auto* pickable = ball->GetComponent<PickablesScript>();
    pickable->destroyOnThrowDelay = 1;
    pickable->trashedEffect = kv::MakeTemplate("Puff", [] { return kv::GameObject::Create("Puff", nullptr, false); });
    bool heard = false;
    pickable->onThrowDestroy.Add([&] {
        heard = true;
        EXPECT_FALSE(ball->IsDestroying());
    });
    pickable->Thrown();
    Play(0.9f);
    EXPECT_FALSE(heard);
    Play(0.2f);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(Ids(items).empty());
    kv::GameObject* puff = rt.Find("Puff");
    ASSERT_NE(puff, nullptr);
    EXPECT_NEAR(puff->transform().position().y, 2.5f, 1e-4f);
}

}  // namespace
