#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/cafe/MoneyType.hpp"

namespace kv {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace kv

namespace kav {

// A stand's floating price sign: the price with its currency's panel, a Wp price, and the bonus a
// seat part adds.
class GenericBuyableItemCanvas final : public kv::Component {
public:
    kv::Ref<kv::ui::Text> priceText;
    kv::Ref<kv::ui::Image> pricePanel;
    kv::Ref<kv::GameObject> effectsPanel;
    kv::Ref<kv::ui::Text> bonusLpText, bonusWpText;
    kv::Ref<kv::GameObject> wpPricePanel;
    kv::Ref<kv::ui::Text> wpPriceText;

    void SetPrice(float price, MoneyType type);  // Wp and other kinds change nothing
    void SetPrice(float price, MoneyType type, int Wp);
    void SetEffect(float bonusLp, float bonusWp);
};

}  // namespace kav
