#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/player/ITriggerEvent.hpp"

#include <string>

namespace kv {
class GameObject;
}

namespace kav {

// An interaction that starts a quest and shows the player a scripted view for duration seconds,
// counted from the interaction, through a fade each way; the trigger is used once.
class OnTriggerInteractCameraLook final : public kv::Component, public ITriggerEvent {
public:
    std::string questID;
    kv::Ref<kv::GameObject> trigger;   // hidden once used
    kv::Ref<kv::GameObject> vCamLook;  // a virtual camera on what is shown
    float duration = 3;
    std::string audioToPlay = "horrorWoosh";
    bool _isInteractionToggleEnter = false;
    std::string interactionNameEn, interactionNameId;
    kv::Color interactionNameTextColor{0.6666667f, 1, 0.9529412f, 0.78431374f};

    void Execute() override;
    void Start() override;

    bool IsInteractionToggleEnter() const override { return _isInteractionToggleEnter; }
    const std::string& InteractionNameEn() const override { return interactionNameEn; }
    const std::string& InteractionNameId() const override { return interactionNameId; }
    kv::Color InteractionNameTextColor() const override { return interactionNameTextColor; }
};

}  // namespace kav
