#include "engine/scene/GameObject.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/shop/ShopItems.hpp"

namespace kav {

namespace {

void AddProgress(std::string_view questId) {
    if (QuestManager* quests = QuestManager::Instance()) quests->AddQuestProgress(questId, 1);
}

// The recycle yard buys an item back in the currency it was sold for.
void Recycle(PickablesScript& item, GameManager& gm) {
    const ShopItemPC* shop = item.Shopitem.get();
    switch (shop ? shop->moneyType() : MoneyType::Normal) {
        case MoneyType::SpecialToken:
            gm.RecycleItemSpecial(shop);
            break;
        case MoneyType::Gold:
            gm.RecycleItemGold(shop);
            break;
        default:
            gm.RecycleItem(shop);
            break;
    }
}

bool Has(const PickablesScript& item, EntityEnum bit) {
    const EntityEnumFlag* self = item.selfEntityEnumFlag.get();
    return self && self->Has(bit);
}

}  // namespace

// The wishing well, the witch's pot and the graves act here once their places exist; until then
// such an area consumes the item like a grave without an offering.
void ConsumeInDropArea(PickablesScript& item, const EntityEnumFlag& area) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (area.EntityEnum() == static_cast<std::int32_t>(EntityEnum::RecycleArea)) {
        Recycle(item, *gm);
        if (Has(item, EntityEnum::StolenItem)) AddProgress(QuestIds::QUEST_STORY_6_ID);
        return;
    }
    const auto value = static_cast<EntityEnum>(area.EntityEnum());
    if (value == EntityEnum::WishingWell || value == EntityEnum::WitchPot || value == EntityEnum::Graveyard) return;
    if (Has(item, EntityEnum::Trash)) AddProgress(QuestIds::QUEST_STORY_4_ID);
}

}  // namespace kav
