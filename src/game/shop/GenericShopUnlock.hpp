#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Routine.hpp"
#include "game/shop/ShopItems.hpp"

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

// One unlock card: what it gives, its price, its picture, and a sold mark over it once owned.
class ShopUIUnlockable final : public kv::Component {
public:
    ShopItemUnlockableRef _shopItem;
    kv::Ref<LanguageText> _titleText;
    kv::Ref<kv::ui::Text> _priceText;
    kv::Ref<kv::ui::Image> _shopImage;
    kv::Ref<kv::GameObject> _soldPanel;

    void SetShopUIContent(ShopItemUnlockableRef item);
    void PurchaseItem();
    void SetUnlock(bool sold);
};

// A list of unlock cards, built once the cafe has loaded, each marked sold when already owned.
class GenericShopUnlock final : public kv::Component {
public:
    std::vector<ShopItemUnlockableRef> allShopUIUnlockable;
    kv::Ref<kv::Transform> _spawnShopParent;
    kv::TemplateRef _prefabShopUI;

    void Start() override;

private:
    kv::Routine BuildWhenLoaded();
};

// Pays a price of the kind a card shows: special tokens for any kind but money, dropping the
// fraction, else money. False, changing nothing, when the balance falls short.
bool PayCardPrice(const ShopItems& item);
// "Sp" or "Lp" and the digits of the card's price.
std::string CardPriceText(const ShopItems& item);

}  // namespace kav
