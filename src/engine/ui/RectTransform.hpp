#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <array>

namespace kv::ui {

class Canvas;

// A 2D affine map of canvas units: columns x, y and translation.
struct UiMatrix {
    Vector2 x{1, 0}, y{0, 1}, t{0, 0};
    Vector2 Apply(Vector2 p) const { return x * p.x + y * p.y + t; }
    UiMatrix operator*(const UiMatrix& o) const { return {x * o.x.x + y * o.x.y, x * o.y.x + y * o.y.y, Apply(o.t)}; }
    UiMatrix Inverse() const;
};

// The box of a UI object inside its parent's box: anchors are fractions of the parent's rect, the
// pivot a fraction of this rect, and anchoredPosition the pivot's offset from the anchors' point.
// Lives beside the object's Transform, whose local scale and z rotation it honours.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // Edges relative to the anchors' corners, as layouts that stretch write them.
    Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1, 1) - pivot); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Anchors the box to fill its parent, inset by the given edges.
    void Stretch(Vector2 insetMin = {0, 0}, Vector2 insetMax = {0, 0});
    // Anchors and pivot at one point of the parent (0..1 each), with a fixed size.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    // This box in its own frame, with the pivot at the origin, in canvas units.
    Rect rect() const;
    // This frame to the canvas root's frame (canvas units, origin at the canvas's lower left).
    UiMatrix localToCanvas() const;
    // Corners in canvas units: lower left, upper left, upper right, lower right.
    std::array<Vector2, 4> canvasCorners() const;
    // Corners in screen pixels (origin bottom-left) for screen canvases; canvas units otherwise.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Whether a screen point (pixels) lies inside this box.
    bool ContainsScreenPoint(Vector2 screenPixels) const;
    bool ContainsCanvasPoint(Vector2 canvasUnits) const;
    // A screen point in this box's own frame.
    Vector2 ScreenToLocal(Vector2 screenPixels) const;

    Canvas* canvas() const;
    RectTransform* parentRect() const;

private:
    Rect ParentRect() const;

    // The parent's box, held while the parent stays: every rect and matrix climbs through it.
    mutable const Transform* parentSeen_ = nullptr;
    mutable Ref<RectTransform> parentRect_;
};

}  // namespace kv::ui
