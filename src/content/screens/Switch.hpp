#pragma once
#include "content/screens/Theme.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Selectable.hpp"

namespace kav::content::theme {

// An on/off switch: a click flips it; the knob slides to its side and the track takes the fill
// colour while it is on.
class Switch : public kv::ui::Selectable, public kv::ui::IPointerClickHandler {
public:
    kv::Event<bool> onValueChanged;
    kv::Ref<kv::ui::Image> track;
    kv::Ref<kv::ui::RectTransform> knob;

    bool isOn() const { return on_; }
    void SetOn(bool on);  // raises onValueChanged when it changes
    void SetOnWithoutNotify(bool on) { on_ = on; }

    void OnPointerClick(kv::ui::PointerEventData& e) override;
    void LateUpdate() override;

private:
    bool on_ = false;
    float shown_ = -1;  // the knob's place, 0 off to 1 on, eased towards the value
};

}  // namespace kav::content::theme
