/*
 * Turns key, mouse and text events into state that can be polled for one frame. BeginFrame has to
 * run before the frame's events are fed, because it wipes the presses, releases, movement and text
 * gathered so far. Held keys, the pointer position and touches carry over.
 */
#include "engine/input/Input.hpp"

namespace kv {

namespace {
constexpr const char* kKeyNames[] = {
    "None", "A",     "B",      "C",      "D",     "E",         "F",      "G",      "H",      "I",     "J",     "K",
    "L",    "M",     "N",      "O",      "P",     "Q",         "R",      "S",      "T",      "U",     "V",     "W",
    "X",    "Y",     "Z",      "0",      "1",     "2",         "3",      "4",      "5",      "6",     "7",     "8",
    "9",    "Space", "Return", "Escape", "Tab",   "Backspace", "Delete", "LShift", "RShift", "LCtrl", "RCtrl", "LAlt",
    "RAlt", "Up",    "Down",   "Left",   "Right", "Home",      "End",    "F1",     "F2",     "F3",    "F4",    "F5",
    "F6",   "F7",    "F8",     "F9",     "F10",   "F11",       "F12",    "LMB",    "RMB",    "MMB",
};
// Checks the number of names only; their order has to follow Key by hand.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count), "one name for each key");
}  // namespace

const char* KeyName(Key k) {
    // A negative value becomes huge as an unsigned number, so one comparison covers both ends.
    auto i = static_cast<std::size_t>(k);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "None";
}

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    mouseDelta_ = {0, 0};
    scroll_ = 0;
    text_.clear();
}

// A press and its release inside one frame still count as a press this frame.
void Input::SetKey(Key k, bool pressed) {
    if (k == Key::None || k == Key::Count) return;
    std::size_t i = Index(k);
    if (pressed && !held_[i]) down_[i] = true;
    if (!pressed && held_[i]) up_[i] = true;
    held_[i] = pressed;
}

void Input::MoveMouse(Vector2 position, Vector2 delta) {
    mousePosition_ = position;
    mouseDelta_ += delta;
}

void Input::HoldCursorFree(const void* holder, bool hold) {
    // Erased first, so a holder is listed once however often it asks, and one release is enough.
    std::erase(cursorHolders_, holder);
    if (!hold) return;
    cursorHolders_.push_back(holder);
    cursorLocked = false;
}

void Input::ReleaseAll() {
    for (std::size_t i = 0; i < kKeys; ++i)
        if (held_[i]) SetKey(static_cast<Key>(i), false);
    for (Touch& t : touches_) t.phase = Touch::Phase::Ended;
}

}  // namespace kv
