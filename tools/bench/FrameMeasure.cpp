#include "FrameMeasure.hpp"

#include "Floor.hpp"

#include <algorithm>
#include <chrono>

#include <time.h>

namespace kv::bench {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// CPU time of the main thread alone, or of the whole process with the rasteriser's threads.
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double ThreadSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

}  // namespace

void MeasureFrames(benchmark::State& state, Runtime& rt, RenderSystem& renderer, HeadlessGl& gl) {
    // One frame first: it uploads what is new and draws what undrawn frames handed over.
    rt.Frame(kFrame);
    renderer.Render(gl.width(), gl.height());
    gl.Finish();
    const double floor = FloorSeconds(renderer, gl, gl.width(), gl.height());
    // Where the main thread's time goes: the game's rules, handing the frame to GL, and the wait.
    double rules = 0, submit = 0, finish = 0;
    const double process0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID), thread0 = ThreadSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const double a = ThreadSeconds();
        rt.Frame(kFrame);
        const double b = ThreadSeconds();
        renderer.Render(gl.width(), gl.height());
        const double c = ThreadSeconds();
        gl.Finish();
        rules += b - a;
        submit += c - b;
        finish += ThreadSeconds() - c;
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
    // Other threads' CPU: on the software rasteriser, the fill, however many cores share it.
    const double others = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0 - (ThreadSeconds() - thread0);
    state.counters["floors"] = frame / floor;
    state.counters["rules_ms"] = rules / n * 1e3;
    state.counters["submit_ms"] = submit / n * 1e3;
    state.counters["finish_ms"] = finish / n * 1e3;
    state.counters["raster_cpu_ms"] = others / n * 1e3;
    const auto& s = renderer.stats();
    state.counters["drawn_tris"] = s.triangles;
    state.counters["draws"] = s.drawCalls;
    state.counters["pixel_lamp_tris"] = s.pixelLampTriangles;
    state.counters["culled"] = s.culled;
    state.counters["room_culled"] = s.roomCulled;
    state.counters["shadow_redraws"] = renderer.shadowRedraws();
}

FrameTime FirstFrameMs(Runtime& rt, RenderSystem& renderer, HeadlessGl& gl) {
    const auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = ThreadSeconds();
    rt.Frame(kFrame);
    renderer.Render(gl.width(), gl.height());
    gl.Finish();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(),
            (ThreadSeconds() - cpu0) * 1e3};
}

void ReportFirstFrames(benchmark::State& state, FrameTime first, FrameTime next) {
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["first_frame_ms"] = first.wallMs / n;
    state.counters["next_frame_ms"] = next.wallMs / n;
    state.counters["first_main_cpu_ms"] = first.mainCpuMs / n;
    state.counters["next_main_cpu_ms"] = next.mainCpuMs / n;
}

}  // namespace kv::bench
