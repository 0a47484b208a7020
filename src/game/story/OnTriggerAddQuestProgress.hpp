#pragma once
#include "engine/scene/Component.hpp"
#include "game/player/ITriggerEvent.hpp"

#include <string>

namespace kav {

// An interaction that counts one step of a quest; the quest book ignores quests that are not open.
class OnTriggerAddQuestProgress final : public kv::Component, public ITriggerEvent {
public:
    std::string questIDToAddProgress;
    bool _isInteractionToggleEnter = false;
    std::string interactionNameEn, interactionNameId;
    kv::Color interactionNameTextColor{0.6666667f, 1, 0.9529412f, 0.78431374f};

    void SetQuestID(std::string id) { questIDToAddProgress = std::move(id); }
    void Execute() override;

    bool IsInteractionToggleEnter() const override { return _isInteractionToggleEnter; }
    const std::string& InteractionNameEn() const override { return interactionNameEn; }
    const std::string& InteractionNameId() const override { return interactionNameId; }
    kv::Color InteractionNameTextColor() const override { return interactionNameTextColor; }
};

}  // namespace kav
