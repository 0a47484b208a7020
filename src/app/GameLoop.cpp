/*
 * Drives the frames: each pass pumps events, updates with the time the pacer measured for the
 * previous frame, draws, swaps and paces.
 */
#include "GameLoop.hpp"

#include "engine/platform/FramePacer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderSystem.hpp"

namespace kv {

void RunGame(Runtime& rt, Window& window) {
    RenderSystem& renderer = rt.Service<RenderSystem>();
    FramePacer pacer;
    float dt = 0;
    for (;;) {
        window.PumpEvents(rt);
        if (rt.quitRequested()) break;
        if (window.minimized()) {
            window.WaitForEvent(100);
            // Drops the time spent minimised, so the first frame after restoring gets a step of 0
            // instead of one long jump.
            pacer.Reset();
            dt = 0;
            continue;
        }
        rt.Update(dt);
        renderer.Render(window.drawableWidth(), window.drawableHeight());
        window.SwapBuffers();
        rt.EndFrame();
        // A quit asked for during the update leaves here, without pacing another frame.
        if (rt.quitRequested()) break;
        dt = pacer.Pace(rt.Service<RenderSettings>().targetFrameRate);
    }
}

}  // namespace kv
