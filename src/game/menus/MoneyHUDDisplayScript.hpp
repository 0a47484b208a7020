#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"
#include "game/cafe/MoneyType.hpp"

namespace kv::ui {
class Text;
}

namespace kav {

class AnimationOpenClose;

// The HUD's small wallet: follows the balances and pops up with the kind of money that what the
// player looks at costs. Gacha keys are not shown.
class MoneyHUDDisplayScript final : public kv::Component {
public:
    kv::Ref<kv::GameObject> moneyDisplay;  // the group of each kind, shown by SetDisplay
    kv::Ref<kv::ui::Text> moneyText;
    kv::Ref<kv::GameObject> tokenDisplay;
    kv::Ref<kv::ui::Text> tokenText;
    kv::Ref<kv::GameObject> goldDisplay;
    kv::Ref<kv::ui::Text> goldText;
    kv::Ref<kv::GameObject> wpDisplay;
    kv::Ref<kv::ui::Text> wpText;
    kv::Ref<AnimationOpenClose> anim;  // the whole display's

    // Follows the game manager's balances for the life of the scene.
    void Start() override;

    void SetMoneyText(float value);
    void SetSpecialPointText(int value);
    void SetGoldText(int value);
    void SetWpText(int value);
    void AnimOpen(MoneyType type, bool showWp);  // that kind, and Wp beside it when asked
    void SetDisplay(MoneyType type);             // exactly that kind's group
    void SetWPDisplay(bool show);
    void AnimClose();
};

}  // namespace kav
