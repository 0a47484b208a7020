/*
 * Builds one card per unlock record after the game has loaded, and lets each card sell the record
 * it holds. Filling a card stores that record, so content must be set before a purchase can do
 * anything. A purchase pays first, then applies the unlock, shows the sold mark and records
 * ownership under the item's id, the same id looked up when cards are built.
 */
#include "game/shop/GenericShopUnlock.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/TextFormat.hpp"
#include "game/save/SaveLoadDataManager.hpp"

namespace kav {

bool PayCardPrice(const ShopItems& item) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return false;
    const bool inMoney = item.moneyType() == MoneyType::Normal;
    int code = 0;
    // With no Wp value given, CheckPurchase skips the Wp test and looks at the balance alone.
    const PurchaseArgs args{inMoney ? gm->Money() : float(gm->SpecialToken()), std::nullopt};
    if (!item.CheckPurchase(code, &args)) return false;
    // The token branch truncates: a price of 4.7 takes 4.
    if (inMoney)
        gm->SetMoney(gm->Money() - item.Price());
    else
        gm->SetSpecialToken(gm->SpecialToken() - int(item.Price()));
    return true;
}

std::string CardPriceText(const ShopItems& item) {
    return (item.moneyType() == MoneyType::Normal ? "Lp" : "Sp") + TextFormat::CurrencyDigit(item.Price());
}

void ShopUIUnlockable::SetShopUIContent(ShopItemUnlockableRef item) {
    _shopItem = std::move(item);
    // A null record still replaces the old one, which turns PurchaseItem into a no-op; the widgets
    // keep what they showed.
    if (!_shopItem) return;
    if (_titleText) {
        _titleText->stringText = _shopItem->ItemDescriptions;
        _titleText->UpdateCurrentLanguage();
    }
    const MoneyType kind = _shopItem->moneyType();
    // Other money types leave the price text untouched, as CardPriceText only knows the \"Lp\" and
    // \"Sp\" prefixes.
    if (_priceText && (kind == MoneyType::Normal || kind == MoneyType::SpecialToken))
        _priceText->SetText(CardPriceText(*_shopItem));
    if (_shopImage) {
        _shopImage->sprite = _shopItem->Icon();
        _shopImage->color = _shopItem->imageColour;
    }
}

void ShopUIUnlockable::PurchaseItem() {
    if (!_shopItem) return;
    // Payment is both the test and the charge, so nothing below may run when it fails.
    if (!PayCardPrice(*_shopItem)) {
        AudioManager::Instance()->PlayAudio("duck");
        return;
    }
    _shopItem->UseItem();
    SetUnlock(true);
    SaveLoadDataManager::Instance()->AddItemOwned(_shopItem->ItemID(), true);
    AudioManager::Instance()->PlayAudio("cash");
}

void ShopUIUnlockable::SetUnlock(bool sold) {
    if (_soldPanel) _soldPanel->SetActive(sold);
}

void GenericShopUnlock::Start() { StartRoutine(BuildWhenLoaded()); }

kv::Routine GenericShopUnlock::BuildWhenLoaded() {
    const kv::WaitUntil loaded([] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->IsFinishLoading;
    });
    // Cards wait for loading to finish, because the sold marks below depend on the ownership data.
    co_await loaded;
    const SaveLoadDataManager& save = *SaveLoadDataManager::Instance();
    for (const ShopItemUnlockableRef& item : allShopUIUnlockable) {
        if (!item) continue;
        kv::GameObject* go = kv::Instantiate(_prefabShopUI, _spawnShopParent.get());
        ShopUIUnlockable* card = go ? go->GetComponent<ShopUIUnlockable>() : nullptr;
        if (!card) continue;
        card->SetShopUIContent(item);
        card->SetUnlock(save.IsItemOwned(item->ItemID()));
    }
}

}  // namespace kav
