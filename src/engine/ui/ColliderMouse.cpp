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
    std::vector<Camera*> cameras = registry->cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
    for (Camera* cam : cameras) {
        if (!cam->isActiveAndEnabled() || !cam->pixelRect().Contains(screen)) continue;
        Ray ray = cam->ScreenPointToRay(screen);
        RaycastHit hit;
        if (Physics::Raycast(ray.origin, ray.direction, hit, cam->farClip, cam->cullingMask))
            if (Collider* c = hit.collider.get()) return &c->gameObject();
        Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, cam->nearClip});
        if (Collider2D* c = Physics2D::OverlapPoint({world.x, world.y}, cam->cullingMask)) return &c->gameObject();
    }
    return nullptr;
}

void ColliderMouse::Lift() {
    ForEachHandler(pressed_.get(), [](IMouseHandler& h) { h.OnMouseUp(); });
    pressed_ = nullptr;
}

void ColliderMouse::Process(const Input& in, bool overUi) {
    const bool usable = !in.cursorLocked;
    if (pressed_ && (!usable || in.GetMouseButtonUp(0) || !in.GetMouseButton(0))) {
        Lift();
        return;
    }
    if (pressed_) {
        ForEachHandler(pressed_.get(), [](IMouseHandler& h) { h.OnMouseDrag(); });
        return;
    }
    if (!usable || overUi || !in.GetMouseButtonDown(0)) return;
    pressed_ = ColliderUnderPointer(in.mousePosition());
    ForEachHandler(pressed_.get(), [](IMouseHandler& h) { h.OnMouseDown(); });
}

}  // namespace kv::ui
