// Input's feeding side, for the UI tests while the input folder has no target of its own.
#include "engine/input/Input.hpp"

namespace kv {

const char* KeyName(Key k) {
    switch (k) {
        case Key::E:
            return "E";
        case Key::Space:
            return "Space";
        case Key::Mouse0:
            return "LMB";
        default:
            return "?";
    }
}

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    mouseDelta_ = {0, 0};
    scroll_ = 0;
    text_.clear();
}

void Input::SetKey(Key k, bool pressed) {
    auto i = Index(k);
    if (pressed && !held_[i]) down_[i] = true;
    if (!pressed && held_[i]) up_[i] = true;
    held_[i] = pressed;
}

void Input::MoveMouse(Vector2 position, Vector2 delta) {
    mousePosition_ = position;
    mouseDelta_ += delta;
}

void Input::ReleaseAll() {
    for (std::size_t i = 0; i < kKeys; ++i)
        if (held_[i]) SetKey(static_cast<Key>(i), false);
}

}  // namespace kv
