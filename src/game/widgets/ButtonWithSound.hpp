#pragma once
#include "engine/ui/Button.hpp"

#include <string>

namespace kav {

// A button that plays a clip of the sound table when clicked while it can be pressed.
class ButtonWithSound : public kv::ui::Button {
public:
    std::string AudioName;  // empty: silent

    // Whether it can be pressed; switching it also switches its press animation, if it has one.
    bool IsInteractableAndAnimated() const { return interactable; }
    void SetIsInteractableAndAnimated(bool on);

    void OnPointerClick(kv::ui::PointerEventData& e) override;
};

}  // namespace kav
