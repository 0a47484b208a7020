/*
 * Fits the camera's viewport to the target aspect ratio at the start and again when the screen
 * size changes. Each pass records the size it worked on, which keeps Update from repeating it.
 */
#include "game/player/CameraCrop.hpp"

#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kav {

namespace {
bool Approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8);
}
}  // namespace

void CameraCrop::Start() {
    _camera = GetComponent<kv::Camera>();
    UpdateCrop();
}

// A resized window is cropped anew.
void CameraCrop::Update() {
    if (kv::RT().Statics<kv::Screen>().size() != _cropped) UpdateCrop();
}

void CameraCrop::UpdateCrop() {
    const kv::Screen& screen = kv::RT().Statics<kv::Screen>();
    // Recorded before the early return, so a screen of height 0 is not tried again each frame.
    _cropped = screen.size();
    if (!_camera || screen.height <= 0) return;
    float target = targetAspect.x / targetAspect.y;
    float aspect = float(screen.width) / float(screen.height);
    if (Approximately(aspect, target)) {
        _camera->viewport = {0, 0, 1, 1};
    } else if (target > aspect) {
        // At 1280 by 960 the height is 1.333 / 1.778 = 0.75, with bars of 0.125 above and below.
        float height = aspect / target;
        _camera->viewport = {0, (1 - height) / 2, 1, height};
    }
}

}  // namespace kav
