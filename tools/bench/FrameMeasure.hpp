#pragma once
#include "engine/render/RenderSystem.hpp"

#include <benchmark/benchmark.h>

namespace kv::bench {

// Whole frames of a running game (rules, drawing, finished), with the counters every frame bench
// reports: floors, where the main thread's time goes, the rasteriser's CPU and what was drawn.
void MeasureFrames(benchmark::State& state, Runtime& rt, RenderSystem& renderer, HeadlessGl& gl);

// One whole frame, in milliseconds of wall time and of the main thread's CPU: on the software
// rasteriser the main thread compiles programs and the other threads fill pixels, so the main
// thread's time shows a compile however busy the machine is.
struct FrameTime {
    double wallMs = 0, mainCpuMs = 0;
};
// The scene's first frame once it has loaded, at the quality it is set to: uploads, the sun's
// cached shadow and all.
FrameTime FirstFrameMs(Runtime& rt, RenderSystem& renderer, HeadlessGl& gl);
// Reports summed first and next frames as the mean per iteration.
void ReportFirstFrames(benchmark::State& state, FrameTime first, FrameTime next);

}  // namespace kv::bench
