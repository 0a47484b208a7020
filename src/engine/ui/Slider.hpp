#pragma once
#include "engine/ui/Selectable.hpp"

namespace kv::ui {

// A value between a minimum and a maximum, set by pressing or dragging along the slider from
// left to right; the fill stretches to the value and the handle sits on it.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void SetValue(float v);  // raises onValueChanged when the value changes
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(math::LerpUnclamped(minValue, maxValue, t)); }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void LateUpdate() override;

private:
    float Clamped(float v) const;
    void SetFromPointer(Vector2 screen);
    float value_ = 0;
};

}  // namespace kv::ui
