/*
 * Decides whether a buyer can afford a record, and applies an unlock by its id. Money is tested
 * before Wp and an absent value is skipped, so arguments with neither pass with code 1.
 */
#include "game/shop/ShopItems.hpp"

#include "game/cafe/GameManager.hpp"

namespace kav {

bool ShopItems::CheckPurchase(int& code, const PurchaseArgs* values) const {
    if (!values) {
        code = -99;
        return false;
    }
    if (values->balance && !CheckPurchasedMoney(*values->balance)) {
        code = -3;
        return false;
    }
    if (values->wp && !CheckPurchaseWP(*values->wp)) {
        code = -3;
        return false;
    }
    code = 1;
    return true;
}

void ShopItemUnlockable::UseItem() const {
    if (GameManager* gm = GameManager::Instance()) gm->SetSkills(ItemID());
}

}  // namespace kav
