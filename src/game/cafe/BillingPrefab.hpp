#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/npc/CustomerTypes.hpp"

#include <memory>

namespace kv {
class GameObject;
namespace ui {
class Button;
class Font;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace kv

namespace kav {

class LanguageText;

// One seat's row in the billing window or on the tablet: its number and status light, then
// either nothing, the customer's proposal with accept and reject, or the time left.
class BillingPrefab final : public kv::Component {
public:
    kv::Ref<kv::ui::Image> BillingHolderStatus;
    kv::SpriteRef Green, Red;
    kv::Ref<kv::ui::Text> PCNumberText;
    kv::Ref<kv::GameObject> BillingTimerParent;
    kv::Ref<kv::ui::Text> DurationText;
    kv::Ref<kv::ui::Slider> BillingFill;
    kv::Ref<kv::ui::Image> _billingBar;
    kv::SpriteRef _billingBarNormalImage, _billingBarAlienImage;
    kv::Ref<kv::ui::Text> WpText;
    kv::Ref<kv::GameObject> BillingOptionsParent;
    kv::Ref<LanguageText> ProposalText;
    kv::Ref<kv::ui::Text> PriceText;
    kv::Color _alienColor{0, 0, 1, 1};
    kv::Color _normalColor{1, 1, 1, 1};
    kv::Ref<kv::GameObject> BillingKosongParent;
    kv::Ref<kv::ui::Button> Accept, Reject;
    std::shared_ptr<kv::ui::Font> _fontTypeNormal, _fontTypeAlien;
    bool isConsole = false;

    void SetBillingState(PCState state);
    // val is the money price, or the special tokens of an alien customer.
    void SetBillingProposal(float val, float durationHours, CustomerType custType, float totalWP);
    // The time left (val seconds) of the whole (val2 seconds).
    void UpdateBilling(float val, float val2);
    // The row's own number, as both screens show it.
    void SetNumber(int number);
};

}  // namespace kav
