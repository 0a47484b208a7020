#pragma once
#include "engine/platform/Window.hpp"
#include "engine/scene/Runtime.hpp"

namespace kv {

// Runs frames until the game quits: events, update, drawing, end of frame, pacing. A minimised
// game sleeps and does not advance.
void RunGame(Runtime& rt, Window& window);

}  // namespace kv
