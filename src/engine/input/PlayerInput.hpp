#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

#include <string>
#include <string_view>

namespace kv {

// What a player-input component delivers to the components on its object that listen for it (the
// first-person input holder). Each call carries the action's new value when it changes.
class PlayerInputReceiver {
public:
    virtual ~PlayerInputReceiver() = default;
    virtual void OnMove(Vector2 value) = 0;   // x = strafe right, y = forward, length at most 1
    virtual void OnLook(Vector2 value) = 0;   // scaled mouse pixels: x = yaw right, y = pitch down
    virtual void OnJump(bool pressed) = 0;    // Space held
    virtual void OnSprint(bool pressed) = 0;  // either Shift held
};

// Turns the polled Input into the player's actions Move (WASD or arrows), Look (the mouse while the
// pointer is captured, keyboard-and-mouse only), Jump (Space) and Sprint (Shift). The control
// scheme follows the device used last; it starts as "Touch" in touch mode. On-screen sticks feed the
// holder directly, so under "Touch" no look comes from here.
class PlayerInput : public Component {
public:
    static constexpr std::string_view kKeyboardMouse = "KeyboardMouse";
    static constexpr std::string_view kTouch = "Touch";
    // Look per mouse pixel: at the default look speed a pixel turns the view by 8/60 of a degree.
    static constexpr float kMouseLookPerPixel = 8;

    const std::string& currentControlScheme() const { return scheme_; }

    // Before the rules' Update, so that they read this frame's actions.
    int ExecutionOrder() const override { return -1000; }
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Deliver(Vector2 move, Vector2 look, bool jump, bool sprint);

    std::string scheme_{kKeyboardMouse};
    Vector2 move_{0, 0}, look_{0, 0};
    bool jump_ = false, sprint_ = false;
};

}  // namespace kv
