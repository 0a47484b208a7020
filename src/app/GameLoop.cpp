#include "GameLoop.hpp"

#include "engine/platform/FramePacer.hpp"
#include "engine/render/RenderSettings.hpp"

namespace kv {

void RunGame(Runtime& rt, Window& window) {
    FramePacer pacer;
    float dt = 0;
    for (;;) {
        window.PumpEvents(rt);
        if (rt.quitRequested()) break;
        if (window.minimized()) {
            window.WaitForEvent(100);
            pacer.Reset();
            dt = 0;
            continue;
        }
        rt.Update(dt);
        RenderSettings& look = rt.Service<RenderSettings>();
        window.Clear(look.skyHorizonDay);
        window.SwapBuffers();
        rt.EndFrame();
        if (rt.quitRequested()) break;
        dt = pacer.Pace(look.targetFrameRate);
    }
}

}  // namespace kv
