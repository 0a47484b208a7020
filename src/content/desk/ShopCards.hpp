#pragma once
#include "content/data/ContentData.hpp"
#include "engine/scene/Resources.hpp"
#include "game/shop/ShopItems.hpp"

namespace kav::content::desk {

// The catalogue record of an unlock of data/shop.yaml, with its painted picture.
ShopItemUnlockableRef UnlockRecord(const UnlockRow& row);
// The records of one card list of data/shop.yaml, in its order.
std::vector<ShopItemUnlockableRef> UnlockList(const ShopTable& table, std::string_view list);

// Card templates, 540 x 120 canvas units: an unlock (picture, what it does, price, buy, and the
// sold stamp over it) and a black-market card (the goods, their price, buy).
kv::TemplateRef UnlockCardTemplate();
kv::TemplateRef BlackMarketCardTemplate();

inline constexpr float kCardWidth = 540, kCardHeight = 120;

}  // namespace kav::content::desk
