#pragma once
#include "engine/core/Event.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace kv::ui {

// A thumb stick on the knob's object: the knob follows the finger within a radius of its rest
// position and reports the offset as a vector of length at most 1; it springs back on release.
class OnScreenStick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    float movementRange = 60;  // canvas units
    Event<Vector2> onValueChanged;

    Vector2 value() const { return value_; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Awake() override;
    void OnDisable() override;

private:
    void Follow(Vector2 screen);
    void Set(Vector2 v);
    Vector2 rest_{0, 0};
    Vector2 value_{0, 0};
};

// A held button for jump, sprint and punch: a state while held and an event at each edge.
class OnScreenButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Event<> onPress;
    Event<> onRelease;
    Event<bool> onStateChanged;

    bool held() const { return held_; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;

private:
    void Set(bool on);
    bool held_ = false;
};

// The part of the screen that turns the view under a finger: each frame it reports how far the
// finger moved (pixels), and zero once it rests or lifts.
class OnScreenLookArea : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    float sensitivity = 1;
    Event<Vector2> onLook;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

private:
    void Settle();
    bool reported_ = false;  // a non-zero look was sent and must be cleared
};

}  // namespace kv::ui
