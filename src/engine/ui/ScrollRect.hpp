#pragma once
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace kv::ui {

// Moves a content box inside a viewport by dragging and by the wheel, kept so that the content
// never leaves a gap at the viewport's edges. Put a RectMask on the viewport to clip it.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null is this object's own box
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;  // canvas units per wheel notch

    // 0 at the start (top, or left) to 1 at the end.
    float verticalPosition() const;
    void ScrollBy(Vector2 canvasUnits);

    void OnDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;

private:
    RectTransform* view() const;
    void Clamp();
    // The content's box in the viewport's frame.
    Rect ContentInView() const;
};

}  // namespace kv::ui
