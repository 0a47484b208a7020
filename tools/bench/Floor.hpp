#pragma once
#include "engine/render/RenderSystem.hpp"

#include <chrono>

namespace kv::bench {

// The floor's mean cost in seconds on a rig, so that its frames can be told in floors.
inline double FloorSeconds(RenderSystem& renderer, HeadlessGl& gl, int width, int height) {
    constexpr int kRuns = 200;
    renderer.RenderFloor(width, height);
    gl.Finish();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) {
        renderer.RenderFloor(width, height);
        gl.Finish();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / kRuns;
}

}  // namespace kv::bench
