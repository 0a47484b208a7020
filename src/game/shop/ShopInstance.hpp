#pragma once
#include "engine/scene/Ref.hpp"
#include "game/core/Language.hpp"
#include "game/core/Singleton.hpp"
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
class ShopBonusBilling;

// The shop computer: twelve tabs of seat parts and decorations, three items a tab, and the three
// special unlocks. Bought goods are delivered at one of its spots, which other prizes use too.
class ShopInstance final : public SceneInstance<ShopInstance> {
public:
    using Items = std::vector<ShopItemPCRef>;
    static const LanguageTexts TEXT_NO_MONEY;
    static constexpr int kTabCount = 12;
    static constexpr int kSlots = 3;
    static constexpr int kLastPartTab = 5;

    kv::Ref<kv::Transform> ItemSpawnerParent;  // its children are the delivery spots
    std::vector<kv::Ref<kv::Transform>> _spawners;
    Items CasingShopItems, MonitorShopItems, KeyboardShopItems, MejaShopItems, MouseShopItems, BangkuItems;
    std::vector<Items> AllShopItems;  // the twelve tabs, built at start
    std::vector<kv::Ref<LanguageText>> ShopItemNamesText;
    std::vector<kv::Ref<kv::ui::Text>> ShopItemPriceText;
    std::vector<kv::Ref<kv::ui::Image>> ShopImages;
    std::vector<kv::Ref<ShopBonusBilling>> _shopBonusBillingUI;
    std::vector<kv::Ref<kv::GameObject>> FocusObjects;  // one highlight per tab
    int _currentShopTabIndex = 0;
    std::vector<ShopItemUnlockableRef> ShopItemUnlockables;  // "special1".."special3"
    std::vector<kv::Ref<kv::GameObject>> SoldPanel;
    std::vector<kv::Ref<kv::ui::Text>> _shopSpecialPrices;
    Items DecorationItems, DecorationItems2, DecorationItems3, DecorationItems4, DecorationItems5, DecorationItems6;
    std::vector<kv::Ref<LanguageText>> _decorationsShopItemNamesText;
    std::vector<kv::Ref<kv::ui::Text>> _decorationsShopItemPriceText;
    std::vector<kv::Ref<kv::ui::Image>> _decorationsShopImages;

    // A delivery spot, each equally likely; null when there is none.
    kv::Transform* GetRandomSpawner();
    void ChangeShopTabIndex(int val);
    void PurchaseItem(int slot);
    void PurchaseSpecialItem(int index);
    void SetSpecialItemPurchased(int index);

    // Creates a bought item at a random delivery spot and hands it to the cafe's placed items.
    static kv::GameObject* Deliver(const ShopItemPC& item);

    void Start() override;

protected:
    void OnCreated() override;
};

}  // namespace kav
