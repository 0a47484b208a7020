#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Ref.hpp"
#include "game/core/Language.hpp"
#include "game/core/Singleton.hpp"
#include "game/shop/ShopItems.hpp"

#include <vector>

namespace kv {
class GameObject;
namespace ui {
class Text;
}
}  // namespace kv

namespace kav {

class LanguageText;

// The internet page of the operator screen: calls the technician during a cut at one of three
// speeds, and sells the router upgrades that make cuts rarer.
class InternetManager final : public SceneInstance<InternetManager> {
public:
    static constexpr float CALL_NPC_PRICE_SLOW = 100'000;
    static constexpr float CALL_NPC_PRICE_FAST = 690'000;
    static constexpr float CALL_NPC_PRICE_INSTAN = 1'400'000;
    static constexpr float SPEED_NPC_PRICE_SLOW = 1;
    static constexpr float SPEED_NPC_PRICE_FAST = 3;
    static constexpr float SPEED_NPC_PRICE_INSTAN = 0;  // put at the router at once
    static const LanguageTexts TEXT_CANNOT_CALL;
    static const LanguageTexts TEXT_ALREADY_CALL;

    kv::Event<float> OnCallNPC;  // the technician's walking speed
    std::vector<kv::Ref<kv::ui::Text>> _callPriceSlow, _callPriceFast, _callPriceInstant;
    std::vector<ShopItemUnlockableRef> ShopItemUnlockables;  // the three router upgrades
    std::vector<kv::Ref<kv::GameObject>> SoldPanel;
    std::vector<kv::Ref<LanguageText>> _descriptions;
    std::vector<kv::Ref<kv::ui::Text>> _prices;
    kv::Ref<kv::ui::Text> _chance;
    std::vector<kv::Ref<kv::GameObject>> _routerAntennas;

    bool HasCalled() const { return _hasCalled; }
    // Tier 2 instant, 1 fast, any other slow. Refused without a cut or after a call in this cut.
    void CallNPCInternet(int tier);
    void PurchaseSpecialItem(int index);
    void SetSpecialItemPurchased(int index);

    void Start() override;

private:
    void WriteChance();

    bool _hasCalled = false;
};

}  // namespace kav
