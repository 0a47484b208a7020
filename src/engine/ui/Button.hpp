#pragma once
#include "engine/input/Input.hpp"
#include "engine/ui/Selectable.hpp"

namespace kv::ui {

class Text;

// A pressable control. A key or mouse binding presses it too, and is shown as a small key cap at
// its upper right corner; a mouse binding does not fire while the pointer is over other UI.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    Key binding = Key::None;
    bool showKeyCap = true;

    // Presses the button as a click would, when it is interactable.
    void Press();
    void OnPointerClick(PointerEventData& e) override;
    // Builds, relabels or removes the key cap; a changed binding does so by itself each frame.
    void RefreshKeyCap();

    void Awake() override;
    void Update() override;

private:
    Ref<GameObject> keyCap_;
    Key capShows_ = Key::None;
    bool capShown_ = false;
};

}  // namespace kv::ui
