#pragma once
#include "engine/scene/Component.hpp"
#include "game/player/ITriggerEvent.hpp"

namespace kav {

// The operator desk's trigger: interacting there sits the player at the desk view, or gets up.
class OnTriggerEnterOPKaveloScreen final : public kv::Component, public ITriggerEvent {
public:
    bool _isInteractionToggleEnter = false;
    std::string interactionNameEn;
    std::string interactionNameId;
    kv::Color interactionNameTextColor{0.6666667f, 1, 0.9529412f, 0.78431374f};

    bool IsInteractionToggleEnter() const override { return _isInteractionToggleEnter; }
    const std::string& InteractionNameEn() const override { return interactionNameEn; }
    const std::string& InteractionNameId() const override { return interactionNameId; }
    kv::Color InteractionNameTextColor() const override { return interactionNameTextColor; }
    void Execute() override;
};

}  // namespace kav
