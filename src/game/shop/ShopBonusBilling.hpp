#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {
class GameObject;
namespace ui {
class Text;
}
}  // namespace kv

namespace kav {

// The badge under a shop item telling how much more a seat bills with it; hidden at no bonus.
class ShopBonusBilling final : public kv::Component {
public:
    kv::Ref<kv::GameObject> _billingBonusParent;
    kv::Ref<kv::ui::Text> _billingBonusText;

    void SetBillingBonus(float val);
};

}  // namespace kav
