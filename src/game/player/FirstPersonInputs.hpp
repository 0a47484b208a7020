#pragma once
#include "engine/core/Math.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/scene/Component.hpp"

namespace kav {

// The input holder that the first-person controller reads: fed by the player-input component's
// actions (keyboard and mouse) or by the on-screen sticks and buttons through the setters.
class FirstPersonInputs : public kv::Component, public kv::PlayerInputReceiver {
public:
    kv::Vector2 move{0, 0};
    kv::Vector2 look{0, 0};
    bool jump = false;
    bool sprint = false;
    bool analogMovement = false;
    bool cursorLocked = true;
    bool cursorInputForLook = true;

    // Player-input actions.
    void OnMove(kv::Vector2 v) override { MoveInput(v); }
    void OnLook(kv::Vector2 v) override {
        if (cursorInputForLook) LookInput(v);
    }
    void OnJump(bool pressed) override { JumpInput(pressed); }
    void OnSprint(bool pressed) override { SprintInput(pressed); }

    // The pointer is captured while the player looks around, and freed for menus and prompts.
    void Update() override;
    // At once, not from the next frame: a click right after freeing it must land.
    void ApplyCursor();
    void OnDisable() override;

    // On-screen controls.
    void MoveInput(kv::Vector2 v) { move = v; }
    void LookInput(kv::Vector2 v) { look = v; }
    void JumpInput(bool v) { jump = v; }
    void SprintInput(bool v) { sprint = v; }
};

}  // namespace kav
