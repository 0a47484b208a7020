#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/player/ITriggerEvent.hpp"

#include <string>

namespace kav {

class NPCQuestScript;

// The talk to a quest giver: the player's interact in its volume.
class OnTriggerEnterNPCQuest final : public kv::Component, public ITriggerEvent {
public:
    kv::Ref<NPCQuestScript> questScript;
    bool _isInteractionToggleEnter = false;
    std::string interactionNameEn, interactionNameId;
    kv::Color interactionNameTextColor{0.6666667f, 1, 0.9529412f, 0.78431374f};

    bool IsInteractionToggleEnter() const override { return _isInteractionToggleEnter; }
    const std::string& InteractionNameEn() const override { return interactionNameEn; }
    const std::string& InteractionNameId() const override { return interactionNameId; }
    kv::Color InteractionNameTextColor() const override { return interactionNameTextColor; }
    void Execute() override;
    // Lets go of the player's current interaction.
    void Disable();
};

}  // namespace kav
