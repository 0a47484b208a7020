#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/cafe/MoneyType.hpp"
#include "game/core/Language.hpp"
#include "game/player/ITriggerEvent.hpp"

#include <string>
#include <vector>

namespace kv {
class GameObject;
}

namespace kav {

class LanguageText;

// Pay to pass: the interact charges a price in one wallet and raises onPaid. The price is fixed
// when the trigger is enabled, so a share of the balance is the share of that moment. It stays
// current after a payment; a listener that must run once switches the trigger off.
class OnTriggerPayMoney final : public kv::Component, public ITriggerEvent {
public:
    MoneyType type = MoneyType::Normal;
    float moneyCost = 0;
    bool alsoUsePercentage = false;
    float moneyCostPercent = 0;
    bool canGoNegative = false;
    LanguageTexts popupText{"THUG :\"GET OUT OF HERE IF YOU DON'T HAVE ANY MONEY!\"",
                            "PREMAN :\"PERGI DARI SINI KALAU GK ADA DUIT!\""};
    std::vector<kv::Ref<kv::GameObject>> _progressText;  // shown once paid
    kv::Ref<LanguageText> _payText;                      // the price label
    kv::Ref<kv::GameObject> _progressParent;             // shown while the price is due
    kv::Event<> onPaid;
    bool _isInteractionToggleEnter = false;
    std::string interactionNameEn, interactionNameId;
    kv::Color interactionNameTextColor{0.6666667f, 1, 0.9529412f, 0.78431374f};

    float price() const { return _money; }
    bool CanAfford() const;
    // Refuses a short wallet with the pop-up, else pays.
    void Execute() override;
    // Charges without testing, then tells the listeners.
    void Pay();
    // Switches the trigger's object off and lets go of the player's interaction.
    void DisableAndClearTriggerInteract();

    bool IsInteractionToggleEnter() const override { return _isInteractionToggleEnter; }
    const std::string& InteractionNameEn() const override { return interactionNameEn; }
    const std::string& InteractionNameId() const override { return interactionNameId; }
    kv::Color InteractionNameTextColor() const override { return interactionNameTextColor; }

    void OnEnable() override;
    void Start() override;

private:
    void FixPrice();

    float _money = 0;
};

}  // namespace kav
