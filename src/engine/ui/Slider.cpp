/*
 * Turns a pointer's place along the track into a value, and the value back into anchors. A press
 * or drag goes through SetFromPointer and SetNormalizedValue to SetValue, which clamps it and
 * raises the event on a change. LateUpdate reads the stored value, so one set from code moves the
 * fill and handle too.
 */
#include "engine/ui/Slider.hpp"

#include "engine/scene/GameObject.hpp"

namespace kv::ui {

float Slider::Clamped(float v) const {
    // The ends may come in either order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = math::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamped(v); }

void Slider::SetValue(float v) {
    float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke(value_);
}

// Reversed ends work too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
float Slider::normalizedValue() const {
    return minValue == maxValue ? 0.0f : math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetFromPointer(Vector2 screen) {
    // The handle travels inside its parent's box; without a handle, inside the slider's own.
    RectTransform* area = handleRect ? handleRect->parentRect() : nullptr;
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->rect();
    if (r.width <= 0) return;
    float local = area->ScreenToLocal(screen).x;
    // With r.x = -100 and a width of 200, local 50 gives 0.75.
    SetNormalizedValue(math::Clamp01((local - r.x) / r.width));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == 0 && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == 0 && IsInteractable()) SetFromPointer(e.position);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    float t = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        f->anchorMin = {0, f->anchorMin.y};
        f->anchorMax = {t, f->anchorMax.y};
    }
    if (RectTransform* h = handleRect.get()) {
        h->anchorMin.x = t;
        h->anchorMax.x = t;
    }
}

}  // namespace kv::ui
