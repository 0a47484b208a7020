#include "content/screens/BalanceChip.hpp"

#include <cstdlib>

namespace kav::content::theme {

std::string GroupDigits(long long amount) {
    std::string digits = std::to_string(std::llabs(amount));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return amount < 0 ? "-" + out : out;
}

void BalanceChip::SetAmount(long long amount) {
    amount_ = amount;
    if (kv::ui::Text* t = amountText.get()) t->SetText(GroupDigits(amount));
}

}  // namespace kav::content::theme
