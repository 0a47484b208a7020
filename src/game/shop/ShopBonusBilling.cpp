/*
 * Shows the bonus badge for any value other than zero, negative ones included; at zero it hides
 * the parent and leaves the old text.
 */
#include "game/shop/ShopBonusBilling.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/TextFormat.hpp"

namespace kav {

void ShopBonusBilling::SetBillingBonus(float val) {
    const bool shown = val != 0;
    if (_billingBonusParent) _billingBonusParent->SetActive(shown);
    if (shown && _billingBonusText) _billingBonusText->SetText("+Lp" + TextFormat::CurrencyDigit(val));
}

}  // namespace kav
