#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {
class Input;
}

namespace kv::ui {

// A rule on an object with a collider, 3D or 2D, hears the mouse on it: the press on the collider,
// every later frame while the button is held wherever the pointer goes, and the release wherever
// it happens (or when the pointer is locked for looking or the window loses focus).
struct IMouseHandler {
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

protected:
    ~IMouseHandler() = default;
};

// The collider under a screen point, through every enabled camera whose viewport holds it, the
// highest depth first: a 3D hit along the camera's ray, else a 2D collider at its world point.
GameObject* ColliderUnderPointer(Vector2 screenPixels);

// The left button on colliders, as the event system runs it for the mouse. A press over the UI is
// the UI's, not the world's.
class ColliderMouse {
public:
    void Process(const Input& in, bool overUi);

private:
    void Lift();
    Ref<GameObject> pressed_;
};

}  // namespace kv::ui
