/*
 * Fills a shop card from a paint group and sells the group's unlock. SetPaintShopGroup stores a
 * copy, then draws the swatches, name and price from it. SetUnlock and the purchase read the same
 * copy, so the group has to be set first. A purchase checks the money, takes the price, records
 * ownership and then marks the card sold.
 */
#include "game/cafe/PaintUIShop.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/TextFormat.hpp"
#include "game/save/SaveLoadDataManager.hpp"

namespace kav {

namespace {

void Show(const kv::Ref<kv::GameObject>& go, bool on) {
    if (kv::GameObject* g = go.get()) g->SetActive(on);
}

void ShowImage(kv::ui::Image* image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

void Play(std::string_view name) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayAudio(name);
}

}  // namespace

void PaintUIShop::SetPaintShopGroup(PaintShopGroup group) {
    _paintShopGroup = std::move(group);
    SetColors();
    SetUIDisplay();
}

void PaintUIShop::SetColors() {
    const auto& paints = _paintShopGroup.PaintDataItems;
    if (_paintShopGroup.isFloor) {
        // The loop ends at the shorter list: with four swatches and three paints, the fourth
        // swatch is left as the prefab has it.
        for (std::size_t i = 0; i < _texturesImage.size() && i < paints.size(); ++i) {
            kv::ui::Image* image = _texturesImage[i].get();
            if (paints[i] && paints[i]->tex) {
                ShowImage(image, true);
                if (image) image->sprite = kv::MakeSprite(paints[i]->tex);
            } else if (i < _coloursImage.size()) {
                ShowImage(_coloursImage[i].get(), false);
            }
        }
        return;
    }
    for (std::size_t i = 0; i < _coloursImage.size() && i < paints.size(); ++i) {
        // The texture list may be shorter than the colour list, hence its own bounds test.
        if (i < _texturesImage.size()) ShowImage(_texturesImage[i].get(), false);
        if (kv::ui::Image* image = _coloursImage[i].get(); image && paints[i]) image->color = paints[i]->color;
    }
}

void PaintUIShop::SetUIDisplay() {
    const ShopItemUnlockableRef& unlock = _paintShopGroup.ShopItemUnlockable;
    // A group with no unlock item keeps the card's existing name and price.
    if (!unlock) return;
    if (LanguageText* name = _shopName.get()) {
        // The new texts must be in place before the refresh that picks the current language.
        name->stringText = unlock->ItemDescriptions;
        name->UpdateCurrentLanguage();
    }
    if (kv::ui::Text* price = _shopSpecialPrice.get())
        price->SetText("Lp" + TextFormat::CurrencyDigit(unlock->Price()));
}

// False matters too: Initialize passes it for groups not owned, and that hides their racks.
void PaintUIShop::SetUnlock(bool state) {
    Show(_soldPanel, state);
    Show(_paintShopGroup.PaintCanGroup, state);
}

void PaintUIShop::PurchaseSpecialItem() {
    const ShopItemUnlockableRef& unlock = _paintShopGroup.ShopItemUnlockable;
    GameManager* gm = GameManager::Instance();
    if (!unlock || !gm) return;
    int code = 0;
    const PurchaseArgs args{gm->Money(), std::nullopt};
    if (!unlock->CheckPurchase(code, &args)) {
        Play("duck");
        return;
    }
    unlock->UseItem();
    gm->SetMoney(gm->Money() - unlock->Price());
    // This is the same id that PaintShopManager::Initialize looks up, so a group recorded here
    // comes up sold when the cards are next built from that save data.
    SaveLoadDataManager::Instance()->AddItemOwned(unlock->ItemID(), true);
    Play("cash");
    SetUnlock(true);
}

}  // namespace kav
