#pragma once
#include "engine/scene/Component.hpp"
#include "game/shop/ShopItems.hpp"

#include <memory>
#include <string>
#include <vector>

namespace kav {

enum class CategoryShop { Paint = 0 };

// A named group of catalogue records that a scene keeps together, such as a shop's paints. The
// buyers hold their own records, so nothing reads the group back.
class ShopItemLists final : public kv::Component {
public:
    std::string ShopItemName;
    std::vector<std::shared_ptr<const ShopItems>> ListShopItems;
    ::kav::CategoryShop _categoryShop = ::kav::CategoryShop::Paint;

    ::kav::CategoryShop CategoryShop() const { return _categoryShop; }
};

}  // namespace kav
