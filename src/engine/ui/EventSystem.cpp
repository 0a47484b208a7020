/*
 * Turns mouse and touch input into UI handler calls, then passes the same input on to colliders.
 * Each frame OnUpdate runs every pointer through Process, which hit-tests, updates hover, and then
 * handles press, drag, release and scroll in that order. Each pointer keeps its state between
 * frames in pointers_, keyed by finger id or by one of two mouse keys, one for the free cursor and
 * one for the locked cursor. Hit tests collect graphics topmost first, and an event goes to the
 * nearest object up the tree with a suitable handler. The selected object is shared by all
 * pointers.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <limits>

namespace kv::ui {

namespace {

// The locked mouse keeps its own entry, apart from the free one and from the fingers.
constexpr int kCrosshairKey = -2;

template <class T>
GameObject* ObjectOf(T* handler) {
    // A handler interface has no link to Component, so this casts across to the component that
    // implements both; a null handler gives null.
    auto* c = dynamic_cast<Component*>(handler);
    return c ? &c->gameObject() : nullptr;
}

// Every enabled component of one object that implements T, for enter and exit.
template <class T, class F>
void ForEachOn(GameObject* go, F&& f) {
    // Does not climb to parents; callers pick the object first. Handlers are gathered before the
    // first call, since a call may change the component list.
    if (!go || !go->activeInHierarchy()) return;
    std::vector<T*> found;
    for (const auto& c : go->components())
        if (c && !c->IsDestroying() && c->enabled())
            if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (T* t : found) f(*t);
}

// The object, from `from` up, that first has a handler of kind T.
template <class T>
GameObject* HandlerObject(GameObject* from) {
    return ObjectOf(EventSystem::FindHandler<T>(from));
}

}  // namespace

// Screen canvases lie over the world, highest sort order first; world canvases follow, nearest
// along the pointer's ray first. Within a canvas, what is drawn later is on top.
std::vector<UiRaycastHit> EventSystem::RaycastAll(Vector2 screen) const {
    return RaycastCanvases(screen, true, std::numeric_limits<float>::infinity());
}

// Leaves out screen canvases when withScreen is false, and canvases met farther along the ray than
// reach. Returns an empty list when there is no UI system.
std::vector<UiRaycastHit> EventSystem::RaycastCanvases(Vector2 screen, bool withScreen, float reach) const {
    std::vector<UiRaycastHit> out;
    auto* ui = rt_.FindService<UiSystem>();
    if (!ui) return out;
    auto canvases = ui->canvases();
    struct WorldHits {
        float distance;
        std::vector<UiRaycastHit> hits;
    };
    std::vector<WorldHits> world;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        bool onScreen = c->renderMode == CanvasRenderMode::ScreenOverlay;
        if (onScreen && !withScreen) continue;
        Vector2 at;
        float distance = 0;
        // Screen canvases report a distance of 0, so reach limits only world canvases.
        if (!c->ScreenToCanvas(screen, at, distance) || distance > reach) continue;
        std::vector<UiRaycastHit> inCanvas;
        ui->Walk(*c, [&](Graphic& g, const UiWalkState& s) {
            if (!g.raycastTarget || !s.blocksRaycasts) return;
            // The clip area is compared in screen pixels, while the rect test below takes the
            // point in canvas units.
            if (s.clipped && !s.clip.Contains(screen)) return;
            if (g.rectTransform().ContainsCanvasPoint(at)) inCanvas.push_back({&g, c});
        });
        // The walk goes in draw order, so reversing it puts the topmost graphic first.
        std::reverse(inCanvas.begin(), inCanvas.end());
        if (onScreen)
            out.insert(out.end(), inCanvas.begin(), inCanvas.end());
        else if (!inCanvas.empty())
            world.push_back({distance, std::move(inCanvas)});
    }
    // World panels at distances 5 and 2 come out as 2, then 5, after all screen hits. Stable
    // sorting keeps panels at equal distance in canvas order.
    std::stable_sort(world.begin(), world.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (auto& w : world) out.insert(out.end(), w.hits.begin(), w.hits.end());
    return out;
}

// Only what takes a press counts: a price tag under the crosshair leaves the punch alone.
GameObject* EventSystem::CrosshairTarget() const {
    const Vector2 middle = rt_.Statics<Screen>().size() * 0.5f;
    auto hits = RaycastCanvases(middle, false, ClearReach(middle));
    if (hits.empty()) return nullptr;
    // Only the topmost graphic is considered, so one that takes no press blocks a control behind
    // it.
    GameObject* top = &hits.front().graphic->gameObject();
    // Returns the graphic's object rather than the handler's, so that hover and press climb from
    // the same leaf as they do for a free pointer.
    return HandlerObject<IPointerDownHandler>(top) || HandlerObject<IPointerClickHandler>(top) ? top : nullptr;
}

// A solid collider between the eye and a control hides it, as a wall does; the eye's own body does
// not, nor what the control is mounted on (its face may stand a little proud of the panel).
float EventSystem::ClearReach(Vector2 screen) const {
    Camera* cam = Camera::main();
    // With no camera or no physics world nothing can block the view, and the full reach applies.
    if (!cam || !rt_.FindService<PhysicsWorld>()) return crosshairReach;
    constexpr float kMountDepth = 0.05f;
    const Ray ray = cam->ScreenPointToRay(screen);
    const Transform* body = cam->transform().root();
    // Relies on the hits coming nearest first: the first one whose root is not the camera's own
    // decides. With a reach of 3, a wall at 1.5 gives 1.55, and one at 2.98 gives 3 because the
    // sum is capped.
    for (const RaycastHit& hit : Physics::RaycastAll(ray.origin, ray.direction, crosshairReach, kDefaultRaycastLayers,
                                                     QueryTriggerInteraction::Ignore))
        if (hit.collider->transform().root() != body) return std::min(hit.distance + kMountDepth, crosshairReach);
    return crosshairReach;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front().graphic->gameObject();
}

// Returns false without input or for a finger that is no longer listed. The developer GUI counts
// only for the free mouse, not for touches or the crosshair.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto* in = rt_.FindService<Input>();
    if (!in) return false;
    Vector2 pos;
    if (pointerId == kMousePointer) {
        if (in->cursorLocked) return CrosshairTarget() != nullptr;
        pos = in->mousePosition();
        if (auto* gui = rt_.FindService<GuiLayer>(); gui && gui->Covers(pos)) return true;
    } else {
        auto& ts = in->touches();
        auto t = std::find_if(ts.begin(), ts.end(), [&](const Touch& x) { return x.fingerId == pointerId; });
        if (t == ts.end()) return false;
        pos = t->position;
    }
    return Raycast(pos) != nullptr;
}

// Selection alone is not enough: the selected object must hold an input field that is also
// focused.
bool EventSystem::typing() const {
    GameObject* s = selected_.get();
    auto* field = s ? s->GetComponent<InputField>() : nullptr;
    return field && field->isFocused();
}

void EventSystem::SetSelected(GameObject* go) {
    if (selected_.get() == go) return;
    GameObject* old = selected_.get();
    // Set before the handlers run, so one that asks for the selection sees the new object. Null
    // clears the selection, and selecting the same object again calls nobody.
    selected_ = go;
    ForEachOn<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    ForEachOn<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// Lets go of every pointer that pressed or drags exactly this object, sending up and end-drag but
// no click.
void EventSystem::Release(GameObject& go) {
    for (auto& [id, p] : pointers_) {
        if (!p.pressed || (p.data.pointerPress.get() != &go && p.data.pointerDrag.get() != &go)) continue;
        ForEachOn<IPointerUpHandler>(HandlerObject<IPointerUpHandler>(p.data.pointerPress.get()),
                                     [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
        if (p.data.dragging)
            ForEachOn<IEndDragHandler>(p.data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
        // With pressed cleared, the real release later finds nothing to lift and sends no second
        // up event.
        p.pressed = p.eligibleForClick = p.data.dragging = false;
        p.data.pointerPress = p.data.pointerDrag = nullptr;
    }
}

// Compares the old and new chains from the hit object to the root, so shared ancestors hear
// nothing. Moving from a button's label to its icon exits the label and enters the icon, while the
// button stays hovered. Exits run from the leaf up and enters from the root down.
void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = hit; g; g = g->parentObject()) chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& v, GameObject* g) {
        return std::any_of(v.begin(), v.end(), [g](const Ref<GameObject>& r) { return r.get() == g; });
    };
    // The new state is stored before any handler runs, and the loops walk local lists of
    // references, so an object that has gone is skipped.
    auto old = std::move(p.hovered);
    p.hovered = chain;
    p.data.pointerEnter = hit;
    for (auto& r : old)
        if (GameObject* g = r.get(); g && !contains(chain, g))
            ForEachOn<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* g = it->get(); g && !contains(old, g))
            ForEachOn<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

// Every handler on the object that handles an event hears it: a button and its press animation.
void EventSystem::Press(Pointer& p, GameObject* hit) {
    p.pressed = true;
    p.eligibleForClick = true;
    p.data.dragging = false;
    p.data.pressPosition = p.data.position;
    GameObject* down = HandlerObject<IPointerDownHandler>(hit);
    // A control that handles only clicks is still recorded here, because Lift compares the release
    // against it.
    p.data.pointerPress = down ? down : HandlerObject<IPointerClickHandler>(hit);
    // Looked up apart from the press, so a button inside a draggable list takes the press while
    // the list takes the drag.
    p.data.pointerDrag = HandlerObject<IDragHandler>(hit);
    // A press on something with no select handler, or on nothing, clears the selection.
    SetSelected(HandlerObject<ISelectHandler>(hit));
    ForEachOn<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

// Calls go out as up, click, then end-drag. A null hit, as Drop passes, ends the press without a
// click.
void EventSystem::Lift(Pointer& p, GameObject* hit) {
    GameObject* pressed = p.data.pointerPress.get();
    ForEachOn<IPointerUpHandler>(HandlerObject<IPointerUpHandler>(pressed),
                                 [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    // A click needs the release over what was pressed, and no drag in between.
    GameObject* click = HandlerObject<IPointerClickHandler>(hit);
    // Compares the objects that handle the click, not the graphics hit, so pressing a button's
    // label and releasing over its icon still clicks.
    if (p.eligibleForClick && click && pressed && HandlerObject<IPointerClickHandler>(pressed) == click)
        ForEachOn<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    if (p.data.dragging)
        ForEachOn<IEndDragHandler>(p.data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    // Cleared only after the handlers have run, since they are given this data and may read it.
    p.pressed = p.eligibleForClick = p.data.dragging = false;
    p.data.pointerPress = p.data.pointerDrag = nullptr;
}

void EventSystem::Process(Pointer& p, Vector2 position, bool down, bool held, bool up, float scroll) {
    // A pointer's first frame has no earlier position, so its delta is zero instead of a jump from
    // the origin.
    p.data.delta = p.seen ? position - p.data.position : Vector2(0, 0);
    p.data.position = position;
    p.seen = true;
    GameObject* hit = p.crosshair ? CrosshairTarget() : Raycast(position);
    UpdateHover(p, hit);
    if (down) Press(p, hit);
    // Press comes before this and Lift after it, so a press and release within one frame still
    // make a click.
    if (p.pressed && held && p.data.pointerDrag) {
        // With the default threshold of 6, a move of (4, 4) is about 5.7 pixels and still a click,
        // while (5, 4) is about 6.4 and starts a drag. From then on the click is lost, even if the
        // pointer returns.
        if (!p.data.dragging && glm::length(position - p.data.pressPosition) >= dragThreshold) {
            p.data.dragging = true;
            p.eligibleForClick = false;
            ForEachOn<IBeginDragHandler>(p.data.pointerDrag.get(),
                                         [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        }
        // The frame that begins a drag also sends its first OnDrag if the pointer moved in it; a
        // held but still pointer sends none.
        if (p.data.dragging && p.data.delta != Vector2(0, 0))
            ForEachOn<IDragHandler>(p.data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(p.data); });
    }
    if (up && p.pressed) Lift(p, hit);
    if (scroll != 0) {
        p.data.scrollDelta = scroll;
        ForEachOn<IScrollHandler>(HandlerObject<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(p.data); });
        // Reset so that later events on this pointer do not carry an old scroll amount.
        p.data.scrollDelta = 0;
    }
}

// Switching between pointing and looking lets go of whatever the other way held and hovers nothing.
void EventSystem::Drop(int key) {
    auto it = pointers_.find(key);
    if (it == pointers_.end()) return;
    if (it->second.pressed) Lift(it->second, nullptr);
    // Sends the exits before the entry is erased, as the hovered list goes with it.
    UpdateHover(it->second, nullptr);
    pointers_.erase(it);
}

void EventSystem::ProcessMouse(const Input& in) {
    const bool locked = in.cursorLocked;
    // The other mode is dropped first, so its release and exit calls come before any enter or
    // press of the new one.
    Drop(locked ? kMousePointer : kCrosshairKey);
    // Created on first use after a switch, so it starts unseen and its first delta is zero.
    Pointer& mouse = pointers_[locked ? kCrosshairKey : kMousePointer];
    mouse.crosshair = locked;
    const Vector2 at = locked ? rt_.Statics<Screen>().size() * 0.5f : in.mousePosition();
    Process(mouse, at, in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0),
            locked ? 0.0f : in.mouseScroll());
}

void EventSystem::OnUpdate() {
    auto* in = rt_.FindService<Input>();
    if (!in) return;
    ProcessMouse(*in);
    // Runs after the UI has handled the mouse; a pointer that is over the UI by the callback's
    // test starts no collider press.
    colliderMouse_.Process(*in, [this](int pointerId) { return IsPointerOverUI(pointerId); });
    // The mouse keys are listed from the start because they never appear among the touches, and
    // the cleanup below would otherwise erase their state each frame.
    std::vector<int> live{kMousePointer, kCrosshairKey};
    for (const Touch& t : in->touches()) {
        Pointer& p = pointers_[t.fingerId];
        p.data.pointerId = t.fingerId;
        bool began = t.phase == Touch::Phase::Began, ended = t.phase == Touch::Phase::Ended;
        Process(p, t.position, began, !ended, ended, 0);
        // A lifted finger hovers nothing, so whatever it was over hears the exit before its entry
        // goes.
        if (ended)
            UpdateHover(p, nullptr);
        else
            live.push_back(t.fingerId);
    }
    // Entries of ended or unlisted fingers are removed, so a finger id used again starts with
    // fresh state.
    std::erase_if(pointers_,
                  [&](const auto& kv) { return std::find(live.begin(), live.end(), kv.first) == live.end(); });
}

}  // namespace kv::ui
