#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/cafe/PaintShopManager.hpp"

#include <vector>

namespace kv {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace kv

namespace kav {

class LanguageText;

// One paint group's card: its swatches, name and price, and the sold overlay once owned.
class PaintUIShop final : public kv::Component {
public:
    PaintShopGroup _paintShopGroup;
    kv::Ref<LanguageText> _shopName;
    std::vector<kv::Ref<kv::ui::Image>> _coloursImage;
    kv::Ref<kv::ui::Text> _shopSpecialPrice;
    kv::Ref<kv::GameObject> _soldPanel;
    std::vector<kv::Ref<kv::ui::Image>> _texturesImage;

    void SetPaintShopGroup(PaintShopGroup group);
    void SetColors();
    void SetUIDisplay();
    void SetUnlock(bool state);  // the sold overlay and the group's racks together
    void PurchaseSpecialItem();  // the card's button
};

}  // namespace kav
