/*
 * Sells passage at an interaction. FixPrice works out the price and resets the labels, Execute
 * tests the wallet against that stored price, and Pay spends it, raises onPaid and swaps the due
 * display for the paid one. A later change in the balance does not alter the price until FixPrice
 * runs again.
 */
#include "game/story/OnTriggerPayMoney.hpp"

#include "engine/scene/GameObject.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/story/ChapterShared.hpp"

#include <cmath>

namespace kav {

using namespace kv;

using story_detail::Balance;

void OnTriggerPayMoney::OnEnable() { FixPrice(); }
void OnTriggerPayMoney::Start() { FixPrice(); }

void OnTriggerPayMoney::FixPrice() {
    // Without a game manager the last price stays, which is 0 at first.
    if (GameManager::Instance()) {
        const float share = alsoUsePercentage ? Balance(type) * moneyCostPercent / 100 : 0.0f;
        // With a cost of 500 and 10 percent of a balance of 2000, the price is 500 + 200 = 700.
        // The absolute value keeps it positive when the balance is negative: 10 percent of -2000
        // with no fixed cost gives 200.
        _money = std::fabs(moneyCost + share);
    }
    if (LanguageText* label = _payText.get()) {
        std::string text;
        switch (type) {
            case MoneyType::Normal:
                text = "Lp" + TextFormat::CurrencyDigit(_money);
                break;
            case MoneyType::SpecialToken:
                text = "Sp" + TextFormat::CurrencyDigit(_money);
                break;
            case MoneyType::WP:
                text = "Wp" + TextFormat::CurrencyDigit(_money);
                break;
            case MoneyType::Gold:
                text = TextFormat::CurrencyDigit(_money) + " Gold";
                break;
        }
        if (!text.empty()) label->stringText = {text, text};
        label->UpdateCurrentLanguage();
    }
    for (const auto& t : _progressText)
        if (t) t->SetActive(false);
    if (GameObject* due = _progressParent.get()) due->SetActive(true);
}

bool OnTriggerPayMoney::CanAfford() const {
    if (canGoNegative) return true;
    return GameManager::Instance() && Balance(type) >= _money;
}

void OnTriggerPayMoney::Execute() {
    if (!CanAfford()) {
        UIUtilityManager::Instance()->PopUpTextLanguage(popupText);
        AudioManager::Instance()->PlayAudio("duck");
        return;
    }
    Pay();
}

void OnTriggerPayMoney::Pay() {
    // The whole-number wallets round the price half to even.
    story_detail::Spend(type, _money, static_cast<std::int64_t>(std::nearbyint(double(_money))));
    AudioManager::Instance()->PlayAudio("cash");
    // The price is already spent when the listeners run.
    onPaid.Invoke();
    for (const auto& t : _progressText)
        if (t) t->SetActive(true);
    if (GameObject* due = _progressParent.get()) due->SetActive(false);
}

void OnTriggerPayMoney::DisableAndClearTriggerInteract() {
    gameObject().SetActive(false);
    GameManager* gm = GameManager::Instance();
    if (PlayerInteractScript* interact = gm ? gm->playerInteractScript.get() : nullptr) interact->ClearTriggerEvent();
}

}  // namespace kav
