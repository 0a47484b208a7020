#pragma once
#include "engine/render/UiBatch.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiLook.hpp"

namespace kv::ui {

// Collects a graphic's triangles, given in its own rect frame, into a canvas batch.
class UiMesh {
public:
    UiMesh(UiBatch& batch, UiMatrix toBatch, Rect clip, float alpha)
        : batch_(batch), toBatch_(toBatch), clip_(clip), alpha_(alpha) {}

    // Corners lower left, upper left, upper right, lower right.
    void Quad(const Vector2 (&pos)[4], const Vector2 (&uv)[4], Color color, const TextureRef& texture,
              bool alphaTexture = false);
    void Quad(Rect r, Rect uv, Color color, const TextureRef& texture, bool alphaTexture = false);
    // A convex polygon as a fan around its first point.
    void Fan(const std::vector<Vector2>& pos, const std::vector<Vector2>& uv, Color color, const TextureRef& texture);

private:
    void Command(const TextureRef& texture, bool alphaTexture, std::uint32_t indices);
    UiBatch& batch_;
    UiMatrix toBatch_;
    Rect clip_;
    float alpha_;
};

// Something a canvas draws in its rect: an image or a text. Draw order is the tree's order, later
// on top; a raycast target catches the pointer.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The tint a control lays over the colour for its hover, pressed and disabled states.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    Color drawColor() const;

    // Adds its triangles in its rect frame. A graphic that draws from fields of its own adds
    // them in AddOwnLook too.
    virtual void Populate(UiMesh& mesh, float glyphScale) = 0;
    // Records what Populate reads besides its rect; false when it cannot tell, and its canvas is
    // then built afresh each frame.
    bool AddLook(UiLook& look) const;
    void Awake() override;

protected:
    virtual bool AddOwnLook(UiLook&) const { return false; }

private:
    Color tint_ = Color::White();
    mutable Ref<RectTransform> rect_;
};

}  // namespace kv::ui
