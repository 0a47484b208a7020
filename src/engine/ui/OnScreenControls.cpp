#include "engine/ui/OnScreenControls.hpp"

#include "engine/scene/GameObject.hpp"

namespace kv::ui {

void OnScreenStick::Awake() {
    if (auto* r = GetComponent<RectTransform>()) rest_ = r->anchoredPosition;
}

void OnScreenStick::Set(Vector2 v) {
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void OnScreenStick::Follow(Vector2 screen) {
    auto* r = GetComponent<RectTransform>();
    RectTransform* parent = r ? r->parentRect() : nullptr;
    if (!r || !parent) return;
    // The rest position in the parent's frame, found from the anchors as layout places it.
    Rect pr = parent->rect();
    Vector2 pmin{pr.x, pr.y}, psize{pr.width, pr.height};
    Vector2 lo = pmin + psize * r->anchorMin, hi = pmin + psize * r->anchorMax;
    Vector2 restPoint = lo + (hi - lo) * r->pivot + rest_;
    Vector2 offset = parent->ScreenToLocal(screen) - restPoint;
    float range = std::max(movementRange, 1e-3f);
    if (glm::length(offset) > range) offset = glm::normalize(offset) * range;
    r->anchoredPosition = rest_ + offset;
    Set(offset / range);
}

void OnScreenStick::OnPointerDown(PointerEventData& e) { Follow(e.position); }
void OnScreenStick::OnDrag(PointerEventData& e) { Follow(e.position); }
void OnScreenStick::OnPointerUp(PointerEventData&) {
    if (auto* r = GetComponent<RectTransform>()) r->anchoredPosition = rest_;
    Set({0, 0});
}
void OnScreenStick::OnDisable() {
    PointerEventData e;
    OnPointerUp(e);
}

void OnScreenButton::Set(bool on) {
    if (on == held_) return;
    held_ = on;
    onStateChanged.Invoke(on);
    if (on)
        onPress.Invoke();
    else
        onRelease.Invoke();
}
void OnScreenButton::OnPointerDown(PointerEventData&) { Set(true); }
void OnScreenButton::OnPointerUp(PointerEventData&) { Set(false); }
void OnScreenButton::OnDisable() { Set(false); }

void OnScreenLookArea::OnPointerDown(PointerEventData&) {}

void OnScreenLookArea::OnDrag(PointerEventData& e) {
    Vector2 d = e.delta * sensitivity;
    reported_ = d != Vector2(0, 0);
    onLook.Invoke(d);
}

void OnScreenLookArea::OnPointerUp(PointerEventData&) { Settle(); }

// Hidden mid-drag, it no longer updates: the last turn must be cleared now or the view spins on.
void OnScreenLookArea::OnDisable() { Settle(); }

void OnScreenLookArea::Settle() {
    if (reported_) onLook.Invoke({0, 0});
    reported_ = false;
}

// Runs before the pointer is processed: a finger that does not move this frame looks nowhere.
void OnScreenLookArea::Update() { Settle(); }

}  // namespace kv::ui
