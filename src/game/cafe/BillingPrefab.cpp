#include "game/cafe/BillingPrefab.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/TextFormat.hpp"

#include <fmt/format.h>

namespace kav {

namespace {

void Show(const kv::Ref<kv::GameObject>& view, bool on) {
    if (view) view->SetActive(on);
}

// A float as the game prints a plain number: no trailing zeros, "2" for 2.0.
std::string PlainNumber(float v) { return fmt::format("{}", v); }

// At least two digits, a minus in front of them: -5 is "-05".
std::string TwoDigits(long long v) { return fmt::format("{}{:02}", v < 0 ? "-" : "", v < 0 ? -v : v); }

}  // namespace

void BillingPrefab::SetBillingState(PCState state) {
    switch (state) {
        case PCState::InUse:
            Show(BillingTimerParent, true);
            Show(BillingOptionsParent, false);
            if (BillingHolderStatus) BillingHolderStatus->sprite = Red;
            break;
        case PCState::WaitBilling:
            Show(BillingKosongParent, false);
            Show(BillingOptionsParent, true);
            break;
        case PCState::Standby:
            if (BillingHolderStatus) BillingHolderStatus->sprite = Green;
            Show(BillingKosongParent, true);
            Show(BillingTimerParent, false);
            Show(BillingOptionsParent, false);
            break;
        case PCState::NotReady:
        case PCState::Reserved:
        case PCState::MatiListrik:
            break;
    }
}

void BillingPrefab::SetBillingProposal(float val, float durationHours, CustomerType custType, float totalWP) {
    const bool alien = custType == CustomerType::Alien;
    if (ProposalText) ProposalText->font = alien ? _fontTypeAlien : _fontTypeNormal;
    if (PriceText) {
        PriceText->color = alien ? _alienColor : _normalColor;
        PriceText->SetText(alien ? "Sp" + PlainNumber(val) : "Lp" + TextFormat::CurrencyDigit(val));
    }
    if (_billingBar) _billingBar->sprite = alien ? _billingBarAlienImage : _billingBarNormalImage;
    if (WpText) WpText->SetText(TextFormat::CurrencyDigit(totalWP));
    if (ProposalText) {
        const std::string hours = PlainNumber(durationHours);
        ProposalText->stringText = {hours + " hour(s)", "Paket " + hours + " jam"};
        ProposalText->UpdateCurrentLanguage();
    }
}

void BillingPrefab::UpdateBilling(float val, float val2) {
    if (DurationText) {
        // The minutes and seconds parts of the time span, whole hours left out; like the parts of
        // a time span they truncate toward zero and each carries its own sign.
        const auto total = static_cast<long long>(val);
        DurationText->SetText(TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60));
    }
    if (BillingFill && val2 != 0) BillingFill->SetValue(val / val2);
}

void BillingPrefab::SetNumber(int number) {
    if (PCNumberText) PCNumberText->SetText((isConsole ? "CONSOLE #" : "PC #") + std::to_string(number));
}

}  // namespace kav
