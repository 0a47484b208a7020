#pragma once
#include "engine/core/Math.hpp"

#include <string>

namespace kav {

// An interactable the player uses by standing in its trigger volume. A toggle is entered by one
// interact and left by the next, or by walking out of any interactable.
class ITriggerEvent {
public:
    virtual ~ITriggerEvent() = default;
    virtual bool IsInteractionToggleEnter() const = 0;
    virtual const std::string& InteractionNameEn() const = 0;
    virtual const std::string& InteractionNameId() const = 0;
    virtual kv::Color InteractionNameTextColor() const = 0;
    virtual void Execute() = 0;
};

}  // namespace kav
