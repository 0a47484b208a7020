/*
 * Fills two sets of cards from one item table, sells goods from them and switches the app icon
 * with the clock. Start creates each card through AddCard, which passes the item to
 * SetShopUIContent; PurchaseItem later works on the item stored there.
 */
#include "game/shop/BlackMarketManager.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/shop/GenericShopUnlock.hpp"
#include "game/shop/ShopInstance.hpp"

namespace kav {

void ShopUIContent::SetShopUIContent(ShopItemPCRef item, std::string discID) {
    _shopItem = std::move(item);
    audioDiscID = std::move(discID);
    // A null item is still stored, which makes PurchaseItem do nothing, but the card's texts and
    // picture stay as they were.
    if (!_shopItem) return;
    if (_titleText) {
        _titleText->stringText = _shopItem->ItemNames();
        _titleText->UpdateCurrentLanguage();
    }
    if (_priceText) _priceText->SetText(CardPriceText(*_shopItem));
    if (_shopImage) _shopImage->sprite = _shopItem->Icon();
}

void ShopUIContent::PurchaseItem() {
    if (!_shopItem) return;
    // Payment comes before delivery, so a refused payment only plays a sound.
    if (!PayCardPrice(*_shopItem)) {
        AudioManager::Instance()->PlayAudio("duck");
        return;
    }
    ShopInstance::Deliver(*_shopItem);
    AudioManager::Instance()->PlayAudio("cash");
}

void BlackMarketManager::Start() {
    for (const BlackMarketItem& item : _blackMarketItems) {
        AddCard(item, _blackMarketParent.get());
        AddCard(item, _blackMarketTabletParent.get());
    }
    GameManager* gm = GameManager::Instance();
    DayNightManager* clock = gm ? gm->dayNightManager.get() : nullptr;
    // The cards are already made by now; without a clock only the icon stays hidden.
    if (!clock) {
        SetAppIcon(false);
        return;
    }
    clock->OnMidnightStartEvent.Add(this, [this] { SetAppIcon(true); });
    clock->OnMidnightDoneEvent.Add(this, [this] { SetAppIcon(false); });
    clock->OnDayStartEvent.Add(this, [this] { SetAppIcon(false); });
    // The events report changes only, so a start in the middle of the midnight window needs the
    // present state.
    SetAppIcon(clock->IsMidnight());
}

void BlackMarketManager::AddCard(const BlackMarketItem& item, kv::Transform* parent) {
    // Either parent may be unset, and then just that set of cards is left out.
    if (!parent || !item.shopitem) return;
    kv::GameObject* go = kv::Instantiate(_shopUIContentPrefab, parent);
    if (ShopUIContent* card = go ? go->GetComponent<ShopUIContent>() : nullptr)
        card->SetShopUIContent(item.shopitem, item.audioDiscID);
}

void BlackMarketManager::SetAppIcon(bool shown) {
    if (_appIcon) _appIcon->SetActive(shown);
}

}  // namespace kav
