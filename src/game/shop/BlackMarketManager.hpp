#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/shop/ShopItems.hpp"

#include <string>
#include <vector>

namespace kv {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace kv

namespace kav {

class LanguageText;

struct BlackMarketItem {
    ShopItemPCRef shopitem;
    std::string audioDiscID;  // the disc it plays when the item is an audio disc, else empty
};

// One black-market card: the goods, their price and picture; buying delivers them like the shop.
class ShopUIContent final : public kv::Component {
public:
    ShopItemPCRef _shopItem;
    std::string audioDiscID;
    kv::Ref<LanguageText> _titleText;
    kv::Ref<kv::ui::Text> _priceText;
    kv::Ref<kv::ui::Image> _shopImage;

    void SetShopUIContent(ShopItemPCRef item, std::string discID);
    void PurchaseItem();
};

// The black market: the same cards on the operator screen and on the tablet, and an app icon
// that shows only in the clock's midnight window.
class BlackMarketManager final : public kv::Component {
public:
    std::vector<BlackMarketItem> _blackMarketItems;
    kv::TemplateRef _shopUIContentPrefab;
    kv::Ref<kv::Transform> _blackMarketParent;
    kv::Ref<kv::GameObject> _appIcon;
    kv::Ref<kv::Transform> _blackMarketTabletParent;

    void SetAppIcon(bool shown);

    void Start() override;

private:
    void AddCard(const BlackMarketItem& item, kv::Transform* parent);
};

}  // namespace kav
