#include "content/screens/Switch.hpp"

#include "engine/scene/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace kav::content::theme {

void Switch::SetOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    onValueChanged.Invoke(on_);
}

void Switch::OnPointerClick(kv::ui::PointerEventData& e) {
    if (e.button == 0 && IsInteractable()) SetOn(!on_);
}

void Switch::LateUpdate() {
    Selectable::LateUpdate();
    const float target = on_ ? 1.0f : 0.0f;
    // Menus run while the game is paused, so the knob eases on real time.
    const float step = runtime().time().unscaledDeltaTime * 10.0f;
    shown_ = shown_ < 0 ? target : shown_ + std::clamp(target - shown_, -step, step);
    if (kv::ui::RectTransform* k = knob.get()) {
        k->anchorMin.x = k->anchorMax.x = k->pivot.x = shown_;
        k->anchoredPosition.x = kv::math::LerpUnclamped(4, -4, shown_);  // a small inset from either end
    }
    if (kv::ui::Image* t = track.get()) t->color = Lerp(UiColors().track, UiColors().fill, shown_);
}

}  // namespace kav::content::theme
