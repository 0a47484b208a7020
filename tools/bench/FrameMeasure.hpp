#pragma once
#include "engine/render/RenderSystem.hpp"

#include <benchmark/benchmark.h>

namespace kv::bench {

// Whole frames of a running game (rules, drawing, finished), with the counters every frame bench
// reports: floors, where the main thread's time goes, the rasteriser's CPU and what was drawn.
void MeasureFrames(benchmark::State& state, Runtime& rt, RenderSystem& renderer, HeadlessGl& gl);

// The scene's first frame once it has loaded, at the quality it is set to: uploads, the sun's
// cached shadow and all; in milliseconds of wall time.
double FirstFrameMs(Runtime& rt, RenderSystem& renderer, HeadlessGl& gl);

}  // namespace kv::bench
