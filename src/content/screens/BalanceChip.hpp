#pragma once
#include "content/screens/Theme.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace kav::content::theme {

// A balance as the HUD shows it: the balance's coin icon and its amount.
class BalanceChip : public kv::Component {
public:
    Balance balance = Balance::Money;
    kv::Ref<kv::ui::Text> amountText;

    long long amount() const { return amount_; }
    void SetAmount(long long amount);

private:
    long long amount_ = 0;
};

}  // namespace kav::content::theme
