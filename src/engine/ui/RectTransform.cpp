/*
 * Resolves boxes on demand by climbing the parents. rect gives the size, localToCanvas chains each
 * box's placement up to the root, and the point tests run that matrix backwards after dividing
 * pixels by the canvas scale. Only the parent's box is cached, so a changed anchor or size shows
 * in the next call.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace kv::ui {

UiMatrix UiMatrix::Inverse() const {
    float det = x.x * y.y - y.x * x.y;
    // A box scaled to zero has no inverse; the zero matrix sends every point to the origin instead
    // of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
    float inv = 1.0f / det;
    UiMatrix m{{y.y * inv, -x.y * inv}, {-y.x * inv, x.x * inv}, {0, 0}};
    m.t = -(m.x * t.x + m.y * t.y);
    return m;
}

// Keeps the opposite edge still, so that edge is read before sizeDelta changes. From size 100
// centred at 0, a minimum of -100 gives size 150 at -25, and the maximum stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 max = offsetMax();
    sizeDelta = max - v;
    anchoredPosition = v + sizeDelta * pivot;
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 min = offsetMin();
    sizeDelta = v - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin(insetMin);
    // Negated because an inset moves the upper edges inwards: insets of 10 all round end as a
    // sizeDelta of -20.
    SetOffsetMax(-insetMax);
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    if (!p) return nullptr;
    // A live handle means the old parent lives, so its address cannot belong to another.
    if (p == parentSeen_)
        if (RectTransform* r = parentRect_.get(); r && !r->IsDestroying()) return r;
    RectTransform* r = p->GetComponent<RectTransform>();
    parentSeen_ = p;
    // A parent without a box leaves this null, so the lookup repeats and finds one added later.
    parentRect_ = r;
    return r;
}

Canvas* RectTransform::canvas() const {
    // The outermost canvas: a nested one draws and scales with it.
    Canvas* found = nullptr;
    for (const GameObject* g = &gameObject(); g; g = g->parentObject())
        if (Canvas* c = g->GetComponent<Canvas>()) found = c;
    return found;
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    Rect parent = ParentRect();
    // When the anchors coincide the size is sizeDelta alone; anchors 0 to 1 in a parent 400 wide
    // with -40 give 360.
    Vector2 size = (anchorMax - anchorMin) * Vector2(parent.width, parent.height) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

UiMatrix RectTransform::localToCanvas() const {
    RectTransform* parent = parentRect();
    if (!parent) {
        // The canvas root: its lower left corner is the canvas origin.
        Rect r = rect();
        return {{1, 0}, {0, 1}, {-r.x, -r.y}};
    }
    Rect pr = parent->rect();
    Vector2 pmin{pr.x, pr.y}, psize{pr.width, pr.height};
    Vector2 anchorLo = pmin + psize * anchorMin, anchorHi = pmin + psize * anchorMax;
    // The parent's frame starts at its pivot, hence pmin in the anchor points; the pivot then
    // picks a point between them.
    Vector2 pos = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;

    const Transform& t = transform();
    Vector3 s = t.localScale();
    float angle = math::EulerAngles(t.localRotation()).z * math::Deg2Rad;
    float c = std::cos(angle), sn = std::sin(angle);
    // Scales first, then rotates, both about the pivot, which is this frame's origin.
    UiMatrix local{{c * s.x, sn * s.x}, {-sn * s.y, c * s.y}, pos};
    return parent->localToCanvas() * local;
}

std::array<Vector2, 4> RectTransform::canvasCorners() const {
    Rect r = rect();
    UiMatrix m = localToCanvas();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    auto c = canvasCorners();
    Canvas* cv = canvas();
    if (cv && cv->renderMode == CanvasRenderMode::ScreenOverlay)
        for (auto& p : c) p *= cv->scaleFactor();
    return c;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPixels) const {
    Canvas* cv = canvas();
    float s = cv ? cv->scaleFactor() : 1.0f;
    return localToCanvas().Inverse().Apply(screenPixels / s);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPixels) const {
    Canvas* cv = canvas();
    return ContainsCanvasPoint(screenPixels / (cv ? cv->scaleFactor() : 1.0f));
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasUnits) const {
    Vector2 p = localToCanvas().Inverse().Apply(canvasUnits);
    Rect r = rect();
    // Tested in the box's own frame, so rotation needs no special case; points on the edges count
    // as inside.
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}

}  // namespace kv::ui
