/*
 * Fills the widgets of a price sign from values the caller passes in. The basic price call picks
 * wording and a currency picture by money type; the overload with a Wp amount runs it first, then
 * reveals the Wp panel, and the bonus call reveals the effects panel. Panels are switched on here
 * and not off again. Each widget is looked up on its own, so a missing one is skipped and the rest
 * still update.
 */
#include "game/shop/GenericBuyableItemCanvas.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/TextFormat.hpp"

namespace kav {

void GenericBuyableItemCanvas::SetPrice(float price, MoneyType type) {
    const GameManager* gm = GameManager::Instance();
    std::string text;
    kv::SpriteRef panel;
    switch (type) {
        case MoneyType::Normal:
            text = "Lp" + TextFormat::CurrencyDigit(price);
            if (gm) panel = gm->currencyTypeLpPanel;
            break;
        case MoneyType::SpecialToken:
            text = "Sp" + TextFormat::CurrencyDigit(price);
            if (gm) panel = gm->currencyTypeSpecialTokenPanel;
            break;
        case MoneyType::Gold:
            text = TextFormat::CurrencyDigit(price) + " Gold";
            if (gm) panel = gm->currencyTypeGoldPanel;
            break;
        // Leaves before any widget is touched, so the sign keeps its earlier price and picture.
        default:
            return;
    }
    if (kv::ui::Text* t = priceText.get()) t->SetText(std::move(text));
    // The sprite is empty without a GameManager; the old picture then stays while the text still
    // changes.
    if (kv::ui::Image* p = pricePanel.get(); p && panel) p->sprite = panel;
}

void GenericBuyableItemCanvas::SetPrice(float price, MoneyType type, int Wp) {
    SetPrice(price, type);
    if (kv::GameObject* panel = wpPricePanel.get()) panel->SetActive(true);
    if (kv::ui::Text* t = wpPriceText.get()) t->SetText(TextFormat::CurrencyDigit(static_cast<float>(Wp)));
}

void GenericBuyableItemCanvas::SetEffect(float bonusLp, float bonusWp) {
    if (kv::GameObject* panel = effectsPanel.get()) panel->SetActive(true);
    if (kv::ui::Text* t = bonusLpText.get()) t->SetText("+Bonus Lp" + TextFormat::CurrencyDigit(bonusLp));
    if (kv::ui::Text* t = bonusWpText.get()) t->SetText("+Bonus Wp" + TextFormat::CurrencyDigit(bonusWp));
}

}  // namespace kav
