#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/core/Language.hpp"
#include "game/shop/ShopItems.hpp"

#include <string>

namespace kv {
class Collider;
}

namespace kav {

class GenericBuyableItemCanvas;
class GenericBuyableItemSpawnPointsManager;

// Whether t lies in [start, stop) on a 24-hour clock; a window with stop before start wraps past
// midnight, and equal ends mean always.
bool IsInsideTimeWindow(float t, float start, float stop);

// A stand in town (tag "GenericBuyableItem" on the pickables layer) that sells one item, open all
// the time or in a daily window; the bought item appears at one of its delivery points.
class GenericBuyableItemInteractables : public kv::Component {
public:
    static constexpr std::string_view kTag = "GenericBuyableItem";

    kv::TemplateRef itemPrefab;
    ShopItemPCRef shopItem;  // taken at start from the template's pickable
    kv::Ref<GenericBuyableItemCanvas> canvas;
    kv::Ref<GenericBuyableItemSpawnPointsManager> spawnPointsManager;
    std::string interactionNameEn, interactionNameId;
    kv::Color itemNameTextColor{0.5803922f, 1, 0.5254902f, 0.78431374f};
    kv::Ref<kv::Collider> coll;
    bool isAvailableAllTheTime = true;
    float timeStartAvailable = 0, timeStopAvailable = 0;
    LanguageTexts TEXT_NO_MONEY{"ALIEN:\"LOL, YOU GOT NO MONEY!\"", "ALIEN: \"DIH? KISMIN BANGET\""};

    virtual void BuyItem();
    void CheckTime(int hour, int minute, float timeOfDay);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The stand's item at a delivery point, under the cafe's items.
    kv::GameObject* Deliver() const;
    void NoMoney() const;

private:
    bool _subscribed = false;
    void Subscribe(bool on);
};

}  // namespace kav
