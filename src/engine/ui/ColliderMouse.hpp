#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"

#include <functional>

namespace kv {
class Input;
}

namespace kv::ui {

inline constexpr int kMousePointer = -1;  // touches go by their finger id

// A rule on an object with a collider, 3D or 2D, hears the pointer on it, the mouse's left button
// or a finger: the press on the collider, every later frame while it is held wherever it goes, and
// the release wherever it happens (or when the mouse is locked for looking or the window loses
// focus). Each call carries where the pointer is, in screen pixels.
struct IMouseHandler {
    virtual void OnMouseDown(Vector2 /*pointer*/) {}
    virtual void OnMouseDrag(Vector2 /*pointer*/) {}
    virtual void OnMouseUp(Vector2 /*pointer*/) {}

protected:
    ~IMouseHandler() = default;
};

// The collider under a screen point, through every enabled camera whose viewport holds it, the
// highest depth first: a 3D hit along the camera's ray, else a 2D collider at its world point.
GameObject* ColliderUnderPointer(Vector2 screenPixels);

// The pointers on colliders, as the event system runs them. A press over the UI is the UI's, not
// the world's. One collider at a time: the first press on one holds it until that pointer lets go.
class ColliderMouse {
public:
    using OverUi = std::function<bool(int pointerId)>;
    void Process(const Input& in, const OverUi& overUi);

private:
    bool Press(int pointerId, Vector2 at);
    bool Follow(const Input& in);  // false once the holding pointer has let go
    void Lift();

    Ref<GameObject> pressed_;
    int pointer_ = kMousePointer;
    Vector2 at_{0, 0};
};

}  // namespace kv::ui
