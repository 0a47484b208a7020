#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace kv::ui {

class RectTransform;
class UiSystem;
namespace detail {
struct UiTree;
}

enum class CanvasRenderMode { ScreenOverlay, WorldSpace };

// The root of a UI tree. A screen canvas covers the screen in canvas units scaled from a reference
// resolution; a world canvas is a flat panel placed by its Transform (NPC bubbles, signs).
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenOverlay;
    int sortingOrder = 0;  // higher draws later and is hit first
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height
    // World canvases: glyph pixels per canvas unit, for crisp text on panels seen up close.
    float worldPixelsPerUnit = 2;
    // World canvases: the camera whose pointer rays reach them; null is the main camera.
    Ref<Camera> worldCamera;

    // Screen pixels per canvas unit (1 for world canvases).
    float scaleFactor() const;
    // Pixels per canvas unit that glyphs are rendered at.
    float glyphScale() const;
    RectTransform& rectTransform() const;
    // Where a screen point's ray meets a world canvas, in canvas units, and how far along the ray.
    bool ScreenToCanvas(Vector2 screenPixels, Vector2& canvasPoint, float& distance) const;
    // The canvas matrix that carries canvas units (origin lower left) into the world.
    Matrix4 worldMatrix() const;

    // Sizes a screen canvas to the screen; called by the UI system each frame.
    void FitToScreen(const Screen& screen);
    static float ScaleFor(const Screen& screen, Vector2 reference, float match);

    Canvas();
    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    float scale_ = 1;
    std::unique_ptr<detail::UiTree> tree_;
};

// Fades and locks a UI subtree: alpha multiplies down the tree, a non-interactable group disables
// its controls, and a group that does not block lets the pointer through to what lies behind.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined over this object and its ancestors.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Of(const GameObject& go);
};

// CanvasGroup::Of for one object that asks every frame: the groups above it are looked up again
// only when the tree they hang in has changed.
class CanvasGroupsAbove {
public:
    CanvasGroup::State Of(const GameObject& go);

private:
    using Level = std::vector<Ref<CanvasGroup>>;  // the groups on one object
    bool Holds(const GameObject& go, const Transform& root) const;

    std::uint64_t of_ = 0, root_ = 0, version_ = 0;
    std::vector<Level> levels_;  // of the objects with groups, nearest first
};

}  // namespace kv::ui
