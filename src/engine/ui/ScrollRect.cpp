/*
 * Scrolls by changing the content's anchoredPosition and nothing else. Drag and wheel both end in
 * ScrollBy, which moves and then clamps at once. Measurements are taken in the viewport's frame.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/ui/Canvas.hpp"

namespace kv::ui {

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentInView() const {
    RectTransform* v = view();
    RectTransform* c = content.get();
    if (!v || !c) return {};
    UiMatrix toView = v->localToCanvas().Inverse();
    // Takes the bounds of all four corners, so a rotated content box is still covered.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 p : c->canvasCorners()) {
        Vector2 q = toView.Apply(p);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ScrollRect::Clamp() {
    RectTransform* v = view();
    RectTransform* c = content.get();
    if (!v || !c) return;
    Rect vr = v->rect(), cr = ContentInView();
    Vector2 shift{0, 0};
    // Content smaller than the view sits at its top left; larger content may not uncover an edge.
    if (cr.width <= vr.width)
        shift.x = vr.x - cr.x;
    else
        shift.x = std::clamp(0.0f, vr.x + vr.width - (cr.x + cr.width), vr.x - cr.x);
    // For a view from 0 to 100 and content 300 high with its top at 90, the allowed shift is 10 to
    // 210, so it rises by 10.
    float top = vr.y + vr.height, ctop = cr.y + cr.height;
    if (cr.height <= vr.height)
        shift.y = top - ctop;
    else
        shift.y = std::clamp(0.0f, top - ctop, vr.y - cr.y);
    if (!horizontal) shift.x = 0;
    if (!vertical) shift.y = 0;
    c->anchoredPosition += shift;
}

void ScrollRect::ScrollBy(Vector2 d) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    c->anchoredPosition += d;
    Clamp();
}

float ScrollRect::verticalPosition() const {
    RectTransform* v = view();
    if (!v || !content) return 0;
    Rect vr = v->rect(), cr = ContentInView();
    float range = cr.height - vr.height;
    if (range <= 0) return 0;
    // With those sizes the range is 200: a content top at 100 gives 0, at 200 gives 0.5, at 300
    // gives 1.
    return math::Clamp01(((vr.y + vr.height) - (cr.y + cr.height)) / -range);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Canvas* cv = content ? content->canvas() : nullptr;
    float s = cv ? cv->scaleFactor() : 1.0f;
    // Pixels become canvas units: 30 pixels at scale 2 move the content 15.
    ScrollBy(e.delta / s);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    // Wheel up shows what lies above: the content moves down.
    if (vertical)
        ScrollBy({0, -e.scrollDelta * scrollSensitivity});
    else
        ScrollBy({e.scrollDelta * scrollSensitivity, 0});
}

// Clamps again each frame, as the content or view may have changed size without a scroll.
void ScrollRect::LateUpdate() { Clamp(); }

}  // namespace kv::ui
