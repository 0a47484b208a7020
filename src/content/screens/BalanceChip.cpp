#include "content/screens/BalanceChip.hpp"

#include "game/core/TextFormat.hpp"

namespace kav::content::theme {

void BalanceChip::SetAmount(long long amount) {
    amount_ = amount;
    // As every amount of the game is written, through a float.
    if (kv::ui::Text* t = amountText.get()) t->SetText(TextFormat::CurrencyDigit(float(amount)));
}

}  // namespace kav::content::theme
