/*
 * Sends a mouse or finger press on a collider to the handlers on its object, and follows that one
 * pointer until it lets go. Process is the per-frame entry: with something pressed it either drags
 * or lifts, and otherwise it looks for a new press, the mouse before the touches. pressed_,
 * pointer_ and at_ hold the object, the pointer that owns it and its last known position.
 */
#include "engine/ui/ColliderMouse.hpp"

#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderRegistry.hpp"

#include <algorithm>

namespace kv::ui {

namespace {

template <class F>
void ForEachHandler(GameObject* go, F&& f) {
    // An inactive object hears nothing. The handlers are gathered before any is called, so one
    // that adds or removes components does not disturb the loop over them.
    if (!go || !go->activeInHierarchy()) return;
    std::vector<IMouseHandler*> found;
    for (const auto& c : go->components())
        if (c && !c->IsDestroying() && c->enabled())
            if (auto* h = dynamic_cast<IMouseHandler*>(c.get())) found.push_back(h);
    for (IMouseHandler* h : found) f(*h);
}

}  // namespace

GameObject* ColliderUnderPointer(Vector2 screen) {
    auto* registry = RT().FindService<RenderRegistry>();
    if (!registry) return nullptr;
    // Sorted as a copy, so the registry keeps its own order; cameras of equal depth stay in that
    // order.
    std::vector<Camera*> cameras = registry->cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
    for (Camera* cam : cameras) {
        if (!cam->isActiveAndEnabled() || !cam->pixelRect().Contains(screen)) continue;
        Ray ray = cam->ScreenPointToRay(screen);
        RaycastHit hit;
        if (Physics::Raycast(ray.origin, ray.direction, hit, cam->farClip, cam->cullingMask))
            if (Collider* c = hit.collider.get()) return &c->gameObject();
        // The 2D test runs only when the 3D ray finds nothing for this camera, and uses just x and
        // y of the point on the near plane.
        Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, cam->nearClip});
        if (Collider2D* c = Physics2D::OverlapPoint({world.x, world.y}, cam->cullingMask)) return &c->gameObject();
    }
    return nullptr;
}

void ColliderMouse::Lift() {
    ForEachHandler(pressed_.get(), [this](IMouseHandler& h) { h.OnMouseUp(at_); });
    pressed_ = nullptr;
}

// Any collider hit claims the pointer, even one whose object has no handlers, so true does not
// mean that something was called.
bool ColliderMouse::Press(int pointerId, Vector2 at) {
    pressed_ = ColliderUnderPointer(at);
    if (!pressed_) return false;
    pointer_ = pointerId;
    at_ = at;
    ForEachHandler(pressed_.get(), [at](IMouseHandler& h) { h.OnMouseDown(at); });
    return true;
}

bool ColliderMouse::Follow(const Input& in) {
    if (pointer_ == kMousePointer) {
        // The check that the button is still down also catches a release that was never reported.
        if (in.cursorLocked || in.GetMouseButtonUp(0) || !in.GetMouseButton(0)) return false;
        at_ = in.mousePosition();
        return true;
    }
    const auto& ts = in.touches();
    auto t = std::find_if(ts.begin(), ts.end(), [this](const Touch& x) { return x.fingerId == pointer_; });
    if (t == ts.end()) return false;
    // Stored before the phase is tested, so the release call carries the finger's final position.
    at_ = t->position;
    return t->phase != Touch::Phase::Ended;
}

void ColliderMouse::Process(const Input& in, const OverUi& overUi) {
    if (pressed_) {
        if (!Follow(in)) {
            Lift();
            // A new press waits for the next frame, even if another finger began in this one.
            return;
        }
        ForEachHandler(pressed_.get(), [this](IMouseHandler& h) { h.OnMouseDrag(at_); });
        return;
    }
    // Press stands last because it has effects: it must run only once the pointer is known to be
    // off the UI.
    if (!in.cursorLocked && in.GetMouseButtonDown(0) && !overUi(kMousePointer) &&
        Press(kMousePointer, in.mousePosition()))
        return;
    for (const Touch& t : in.touches())
        if (t.phase == Touch::Phase::Began && !overUi(t.fingerId) && Press(t.fingerId, t.position)) return;
}

}  // namespace kv::ui
