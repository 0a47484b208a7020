#pragma once
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/cafe/PaintDataItem.hpp"
#include "game/core/Singleton.hpp"
#include "game/shop/ShopItems.hpp"

#include <string>
#include <vector>

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

class PaintCanScript;

// A group of paints sold together: unlocked on its card, its racks shown only once owned.
struct PaintShopGroup {
    ShopItemUnlockableRef ShopItemUnlockable;  // its ItemID is the group's unlock id
    std::vector<PaintDataItemRef> PaintDataItems;
    kv::Ref<kv::GameObject> PaintCanGroup;  // the group's racks
    bool isFloor = false;                   // texture paints
};

// The paint shop: its delivery points, the can template and the group cards.
class PaintShopManager final : public SceneInstance<PaintShopManager> {
public:
    kv::TemplateRef paintCanPrefab;
    std::vector<kv::Ref<kv::Transform>> boughtPaintCanSpawnPos;
    std::vector<PaintShopGroup> _paintShopGroups;
    kv::TemplateRef _paintUIShopPrefab;  // a card, with a PaintUIShop
    kv::Ref<kv::Transform> _paintParent;

    kv::Transform* GetRandomSpawnPoint() const;  // null without points
    // A can of that paint at a random delivery point, under the cafe's items.
    PaintCanScript* DeliverCan(const std::string& paintID) const;
    // The cards, one per group, each showing whether its group is owned; at cafe start.
    void Initialize();
};

}  // namespace kav
