#pragma once
#include "engine/input/Input.hpp"

namespace kv {

// The key at a physical position (an SDL scancode), so WASD stays put on any keyboard layout.
// Key::None for keys the game does not use.
Key KeyFromScancode(int scancode);

// SDL's mouse button numbers (1 left, 2 middle, 3 right) as keys.
Key KeyFromMouseButton(int button);

}  // namespace kv
