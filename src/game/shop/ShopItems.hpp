#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Resources.hpp"
#include "game/cafe/MoneyType.hpp"
#include "game/core/Language.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kav {

// What a buyer hands to a purchase check: its balance of the price's kind and, where a Wp price
// applies, the player's Wp.
struct PurchaseArgs {
    std::optional<float> balance;
    std::optional<int> wp;
};

// A catalogue record: id, name, icon and price, with the purchase check every buyer runs.
class ShopItems {
public:
    struct PricePlatform {
        float priceMobile = 0;
        float pricePC = 0;  // kept for the record's shape; the game reads priceMobile
    };

    std::string _itemID;
    std::string _itemName;
    kv::SpriteRef _icon;
    float _price = 0;
    MoneyType _moneyType = MoneyType::Normal;
    PricePlatform _prices;
    int _priceWP = 0;

    virtual ~ShopItems() = default;

    virtual const std::string& ItemID() const { return _itemID; }
    virtual const std::string& ItemName() const { return _itemName; }
    virtual const kv::SpriteRef& Icon() const { return _icon; }
    virtual float Price() const { return _prices.priceMobile != 0 ? _prices.priceMobile : _price; }
    virtual const PricePlatform& Prices() const { return _prices; }
    virtual int PriceWP() const { return _priceWP; }
    virtual void UseItem() const {}
    virtual void PreviewItem() const {}
    virtual bool CheckPurchasedMoney(float balance) const { return Price() <= balance; }
    virtual bool IsEquipped() const = 0;
    // code: 1 on success, -3 when a balance falls short, -99 without arguments.
    virtual bool CheckPurchase(int& code, const PurchaseArgs* values) const;
    virtual bool CheckPurchaseWP(int playerWp) const { return playerWp >= PriceWP(); }
    virtual void OnPurchased() const {}
    MoneyType moneyType() const { return _moneyType; }
};

// A seat part or other goods sold by the shop computer and the world's sellers.
class ShopItemPC : public ShopItems {
public:
    LanguageTexts _itemNames;  // {English, Indonesian}
    float _bonus = 0;          // billing bonus a seat gains from this part
    float _wp = 0;             // Wp a seat earns from this part
    kv::TemplateRef ItemPrefab;

    bool IsEquipped() const override { return false; }
    virtual const LanguageTexts& ItemNames() const { return _itemNames; }
    virtual float Bonus() const { return _bonus; }
    virtual float WP() const { return _wp; }
};

// A skill or upgrade: buying it applies the unlock of its id.
class ShopItemUnlockable : public ShopItems {
public:
    LanguageTexts _itemNames;
    LanguageTexts ItemDescriptions;
    kv::Color imageColour{1, 1, 1, 1};

    bool IsEquipped() const override { return false; }
    void UseItem() const override;
};

using ShopItemPCRef = std::shared_ptr<const ShopItemPC>;
using ShopItemUnlockableRef = std::shared_ptr<const ShopItemUnlockable>;

}  // namespace kav
