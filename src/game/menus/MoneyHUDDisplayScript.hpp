#pragma once
#include "engine/scene/Component.hpp"
#include "game/cafe/MoneyType.hpp"

namespace kav {

// The HUD's small wallet: follows the balances and pops up with the kind of money that what the
// player looks at costs.
class MoneyHUDDisplayScript final : public kv::Component {
public:
    void SetMoneyText(float value);
    void SetSpecialPointText(int value);
    void SetGoldText(int value);
    void SetWpText(int value);
    void AnimOpen(MoneyType type, bool showWp);
    void SetDisplay(MoneyType type);
    void SetWPDisplay(bool show);
    void AnimClose();
};

}  // namespace kav
