#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/player/ITriggerEvent.hpp"

namespace kv {
class Collider;
}

namespace kav {

class LanguageText;

// A fellow prisoner who offers the way out: for money, or, with isAds, for a watched ad (he is
// there only while an ad is ready).
class OnTriggerNPCPrisoner final : public kv::Component, public ITriggerEvent {
public:
    kv::Ref<LanguageText> text;  // his offer
    kv::Ref<kv::Collider> coll;  // taken from his object at creation
    bool isAds = false;
    bool _isInteractionToggleEnter = false;
    std::string interactionNameEn;
    std::string interactionNameId;
    kv::Color interactionNameTextColor{0.6666667f, 1, 0.9529412f, 0.78431374f};

    bool IsInteractionToggleEnter() const override { return _isInteractionToggleEnter; }
    const std::string& InteractionNameEn() const override { return interactionNameEn; }
    const std::string& InteractionNameId() const override { return interactionNameId; }
    kv::Color InteractionNameTextColor() const override { return interactionNameTextColor; }
    void Execute() override;

    // At each jailing: his offer anew, priced from the money held now.
    void Reset();
    // The ad prisoner shows only while a rewarded ad is ready.
    void CheckAds();

    void Awake() override;
    void Start() override;
};

}  // namespace kav
