#pragma once
#include "engine/core/Math.hpp"

namespace kv {

// The drawable size in pixels (origin bottom-left, y up), written by the window or the headless
// target, read by cameras, canvases and input.
struct Screen {
    int width = 1280;
    int height = 720;
    float dpiScale = 1;  // pixels per point on dense screens
    bool focused = true;
    Vector2 size() const { return {float(width), float(height)}; }
    float aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
};

}  // namespace kv
