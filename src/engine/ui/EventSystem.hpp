#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/ColliderMouse.hpp"

namespace kv {
class Input;
}

#include <map>
#include <vector>

namespace kv::ui {

class Graphic;
class Canvas;

struct PointerEventData {
    int pointerId = kMousePointer;  // touches carry their finger id
    int button = 0;                 // 0 primary (a touch counts as such), 1 right, 2 middle
    Vector2 position{0, 0};         // screen pixels, origin bottom-left
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    float scrollDelta = 0;
    bool dragging = false;
    Ref<GameObject> pointerEnter, pointerPress, pointerDrag;
};

// Handlers a component implements to hear the pointer; the event goes to the first object, from
// the one hit up to the root, with an enabled component that implements it.
struct IPointerEnterHandler {
    virtual void OnPointerEnter(PointerEventData& e) = 0;

protected:
    ~IPointerEnterHandler() = default;
};
struct IPointerExitHandler {
    virtual void OnPointerExit(PointerEventData& e) = 0;

protected:
    ~IPointerExitHandler() = default;
};
struct IPointerDownHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;

protected:
    ~IPointerDownHandler() = default;
};
struct IPointerUpHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;

protected:
    ~IPointerUpHandler() = default;
};
struct IPointerClickHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;

protected:
    ~IPointerClickHandler() = default;
};
struct IBeginDragHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;

protected:
    ~IBeginDragHandler() = default;
};
struct IDragHandler {
    virtual void OnDrag(PointerEventData& e) = 0;

protected:
    ~IDragHandler() = default;
};
struct IEndDragHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;

protected:
    ~IEndDragHandler() = default;
};
struct IScrollHandler {
    virtual void OnScroll(PointerEventData& e) = 0;

protected:
    ~IScrollHandler() = default;
};
struct ISelectHandler {
    virtual void OnSelect() = 0;

protected:
    ~ISelectHandler() = default;
};
struct IDeselectHandler {
    virtual void OnDeselect() = 0;

protected:
    ~IDeselectHandler() = default;
};

struct UiRaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// Sends the mouse and touches to the UI: hit test over all screen canvases by sort order, then
// hover, press, click, drag, release and scroll to handler interfaces; keeps the selected control.
// While the cursor is locked for looking, the mouse points through the crosshair instead, at the
// controls of world canvases within reach. Then the mouse's left button, or a finger, reaches
// the colliders under it (IMouseHandler).
class EventSystem : public RuntimeService {
public:
    explicit EventSystem(Runtime& rt) : rt_(rt) {}

    float dragThreshold = 6;   // pixels before a press becomes a drag
    float crosshairReach = 3;  // metres from the eye within which the crosshair presses world controls

    // Raycast targets under a screen point, topmost first.
    std::vector<UiRaycastHit> RaycastAll(Vector2 screenPixels) const;
    GameObject* Raycast(Vector2 screenPixels) const;
    // Whether the mouse (or a touch, by finger id) is over a raycast target or a developer button;
    // with the cursor locked, whether the crosshair is on a world control it would press.
    bool IsPointerOverUI(int pointerId = kMousePointer) const;
    // The pressable world control under the crosshair within reach, if any.
    GameObject* CrosshairTarget() const;

    GameObject* selected() const { return selected_.get(); }
    // A text field has the keyboard: key bindings stand aside.
    bool typing() const;
    void SetSelected(GameObject* go);
    // Lets a control go as if its pointer were lifted (a stick when the tablet opens).
    void Release(GameObject& go);

    template <class T>
    static T* FindHandler(GameObject* from);

    void OnUpdate() override;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;  // the hit object and its ancestors
        bool pressed = false;
        bool eligibleForClick = false;
        bool seen = false;
        bool crosshair = false;  // the locked mouse, through the middle of the screen
    };
    void Process(Pointer& p, Vector2 position, bool down, bool held, bool up, float scroll);
    void ProcessMouse(const Input& in);
    void Drop(int key);
    std::vector<UiRaycastHit> RaycastCanvases(Vector2 screen, bool withScreen, float reach) const;
    // How far the crosshair reaches before a solid collider stops it.
    float ClearReach(Vector2 screen) const;
    void UpdateHover(Pointer& p, GameObject* hit);
    void Press(Pointer& p, GameObject* hit);
    void Lift(Pointer& p, GameObject* hit);

    Runtime& rt_;
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    ColliderMouse colliderMouse_;
};

template <class T>
T* EventSystem::FindHandler(GameObject* from) {
    for (GameObject* g = from; g; g = g->parentObject()) {
        if (!g->activeInHierarchy()) continue;
        for (const auto& c : g->components())
            if (c && !c->IsDestroying() && c->enabled())
                if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

}  // namespace kv::ui
