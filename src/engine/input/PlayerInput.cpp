/*
 * Reads the polled Input each update, settles the control scheme, builds the four action values
 * and passes them to Deliver. Deliver compares them with the last values sent and calls the
 * receivers on the same object only for those that differ, so receivers have to remember what they
 * were told.
 */
#include "engine/input/PlayerInput.hpp"

#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"

#include <vector>

namespace kv {

namespace {

bool AnyKeyDown(const Input& in) {
    // Starts after None and runs through the mouse buttons, so a click counts too.
    for (int k = static_cast<int>(Key::A); k < static_cast<int>(Key::Count); ++k)
        if (in.GetKeyDown(static_cast<Key>(k))) return true;
    return false;
}

float Axis(const Input& in, Key plus, Key plusAlt, Key minus, Key minusAlt) {
    float v = 0;
    // Two keys for the same direction count once, and opposite directions cancel to 0.
    if (in.GetKey(plus) || in.GetKey(plusAlt)) v += 1;
    if (in.GetKey(minus) || in.GetKey(minusAlt)) v -= 1;
    return v;
}

}  // namespace

void PlayerInput::OnEnable() {
    if (RT().Service<Input>().touchMode()) scheme_ = std::string(kTouch);
}

void PlayerInput::Update() {
    Input& in = RT().Service<Input>();
    // A finger this frame makes it a touch game; a key or a mouse move makes it keyboard and mouse.
    if (!in.touches().empty())
        scheme_ = std::string(kTouch);
    else if (AnyKeyDown(in) || in.mouseDelta() != Vector2{0, 0})
        scheme_ = std::string(kKeyboardMouse);

    Vector2 move{Axis(in, Key::D, Key::RightArrow, Key::A, Key::LeftArrow),
                 Axis(in, Key::W, Key::UpArrow, Key::S, Key::DownArrow)};
    // W and D together would have length 1.41; normalizing gives 0.707 on each axis, so diagonals
    // are no faster.
    if (move.x != 0 && move.y != 0) move = glm::normalize(move);

    Vector2 look{0, 0};
    bool captured = in.cursorLocked && RT().Statics<Screen>().focused;
    // Mouse movement has y up but look has y down, hence the sign: a move of (3, 2) pixels gives
    // (24, -16).
    if (captured && scheme_ == kKeyboardMouse)
        look = Vector2{in.mouseDelta().x, -in.mouseDelta().y} * kMouseLookPerPixel;

    Deliver(move, look, in.GetKey(Key::Space), in.GetKey(Key::LeftShift) || in.GetKey(Key::RightShift));
}

// Sends neutral values so that no receiver keeps moving or jumping. A key still held when the
// component is enabled again then counts as a change.
void PlayerInput::OnDisable() { Deliver({0, 0}, {0, 0}, false, false); }

void PlayerInput::Deliver(Vector2 move, Vector2 look, bool jump, bool sprint) {
    std::vector<PlayerInputReceiver*> receivers;
    gameObject().GetComponents(receivers);
    // Each change goes out once, as a message per action.
    if (move != move_)
        for (auto* r : receivers) r->OnMove(move);
    if (look != look_)
        for (auto* r : receivers) r->OnLook(look);
    if (jump != jump_)
        for (auto* r : receivers) r->OnJump(jump);
    if (sprint != sprint_)
        for (auto* r : receivers) r->OnSprint(sprint);
    move_ = move;
    look_ = look;
    jump_ = jump;
    sprint_ = sprint;
}

}  // namespace kv
