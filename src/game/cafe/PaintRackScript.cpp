/*
 * Hands out paint cans, either against the player's currency or for a rewarded ad when _isRandom
 * is set. InteractPaint picks the path. BuyPaint checks the balance before PaintShopManager
 * delivers the can for data, while the ad's callback leads to GetFreePaint, which draws from
 * _randomColours.
 */
#include "game/cafe/PaintRackScript.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/PaintCanScript.hpp"
#include "game/cafe/PaintShopManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/store/SorvaniAdsManager.hpp"

namespace kav {

namespace {

constexpr float kNoMoneyPopUpSec = 3;

void Play(std::string_view name) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayAudio(name);
}

}  // namespace

std::string RackPriceText(float price, MoneyType type) {
    switch (type) {
        case MoneyType::SpecialToken:
            return "Sp" + TextFormat::CurrencyDigit(price);
        case MoneyType::Normal:
            return "Lp" + TextFormat::CurrencyDigit(price);
        case MoneyType::Gold:
            return "Gold " + TextFormat::CurrencyDigit(price);
        default:
            return {};
    }
}

void PaintRackScript::Start() {
    // A random rack has no single paint to show, so its text and can mesh are left as the scene
    // set them.
    if (_isRandom) {
        gameObject().SetActive(true);
        return;
    }
    if (data && _text) _text->SetText(RackPriceText(data->Price(), data->moneyType()));
    SetPaintData();
}

void PaintRackScript::SetPaintData() {
    if (data && paintCanMesh) TintPaintCan(*paintCanMesh, materialIdxColor, materialIdxTexture, *data);
}

void PaintRackScript::InteractPaint() {
    if (!_isRandom) {
        BuyPaint();
        return;
    }
    SorvaniAdsManager* ads = SorvaniAdsManager::Instance();
    if (!ads) return;
    // The callback may run after the rack is gone, so it holds a Ref and tests it instead of
    // capturing a bare pointer.
    kv::Ref<PaintRackScript> self(this);
    ads->ShowRewarded(
        [self] {
            if (PaintRackScript* rack = self.get()) rack->GetFreePaint();
        },
        {}, {"1 random paint can", "1 kaleng cat acak"});
}

void PaintRackScript::BuyPaint() {
    GameManager* gm = GameManager::Instance();
    const PaintShopManager* shop = PaintShopManager::Instance();
    // All that a sale needs is tested up front, so an absent shop ends it before the currency is
    // written.
    if (!data || !gm || !shop) return;
    int code = 0;
    const PurchaseArgs args{gm->GetPreciseCurrency(data->moneyType()), std::nullopt};
    // A refusal returns before the currency is written or a can is delivered; the player gets the
    // sound and, if the UI exists, the message.
    if (!data->CheckPurchase(code, &args)) {
        Play("duck");
        if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->PopUpTextLanguage(TEXT_NO_MONEY, kNoMoneyPopUpSec);
        return;
    }
    gm->SetPreciseCurrency(data->moneyType(), data->Price());
    shop->DeliverCan(data->ItemID());
    Play("cash");
}

void PaintRackScript::GetFreePaint() {
    const PaintShopManager* shop = PaintShopManager::Instance();
    // An empty list has to stop here, since no index would be valid for it.
    if (!shop || _randomColours.empty()) return;
    // The upper bound must stay out of the draw: three paints need an index from 0 to 2. A paint
    // listed twice holds two of the indexes.
    const int i = kv::RT().random().Range(0, static_cast<int>(_randomColours.size()));
    if (const PaintDataItemRef& paint = _randomColours[static_cast<std::size_t>(i)]) shop->DeliverCan(paint->ItemID());
    Play("basketcheer2");
}

}  // namespace kav
