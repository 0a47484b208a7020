#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/KeyMap.hpp"
#include "engine/platform/WindowImpl.hpp"

namespace kv {

// Window points (origin top-left) to drawable pixels (origin bottom-left). Whole points name
// pixel rows, so the top row is height - 1.
Vector2 Window::Impl::ToPixels(float xPoints, float yPoints) const {
    return {xPoints * dpiScale, float(drawableH) - 1.0f - yPoints * dpiScale};
}

void Window::Impl::SetCaptured(bool on) {
    if (on == captured) return;
    captured = on;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void Window::PumpEvents(Runtime& rt) {
    Impl& im = *impl_;
    Input& in = rt.Service<Input>();
    Screen& screen = rt.Statics<Screen>();
    in.BeginFrame();
    im.touches.BeginFrame();
    if (im.firstPump) {
        // A window may open behind another; focus events only tell of changes.
        im.firstPump = false;
        screen.focused = (SDL_GetWindowFlags(im.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) im.Handle(e, rt);
    im.RefreshSize();
    screen.width = im.drawableW;
    screen.height = im.drawableH;
    screen.dpiScale = im.dpiScale;
    if (im.touch) in.SetTouches(im.touches.touches());
    // Rules lock the cursor during their update; it takes effect from the next frame.
    im.SetCaptured(in.cursorLocked && screen.focused && !im.minimized);
}

// SDL also reports each finger as the mouse. With touches on, a tap would then press a control
// twice, once as a finger and once as the mouse: the finger is the one that counts.
bool Window::Impl::MouseTwinOfFinger(const SDL_Event& e) const {
    if (!touch) return false;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            return e.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e.button.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEWHEEL:
            return e.wheel.which == SDL_TOUCH_MOUSEID;
        default:
            return false;
    }
}

void Window::Impl::Handle(const SDL_Event& e, Runtime& rt) {
    Input& in = rt.Service<Input>();
    Screen& screen = rt.Statics<Screen>();
    if (MouseTwinOfFinger(e)) return;
    switch (e.type) {
        case SDL_QUIT:  // the close button, SIGINT and SIGTERM alike
            rt.Quit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat) in.SetKey(KeyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            in.TypeText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            in.MoveMouse(ToPixels(float(e.motion.x), float(e.motion.y)),
                         {float(e.motion.xrel) * dpiScale, -float(e.motion.yrel) * dpiScale});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A click counts where it happened, even with no motion before it.
            if (!captured) in.MoveMouse(ToPixels(float(e.button.x), float(e.button.y)), {0, 0});
            in.SetKey(KeyFromMouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            float y = e.wheel.preciseY;
            in.Scroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!touch) break;
            Vector2 p{e.tfinger.x * float(drawableW), (1.0f - e.tfinger.y) * float(drawableH)};
            if (e.type == SDL_FINGERDOWN)
                touches.Down(e.tfinger.fingerId, p);
            else if (e.type == SDL_FINGERMOTION)
                touches.Move(e.tfinger.fingerId, p);
            else
                touches.Up(e.tfinger.fingerId, p);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    screen.focused = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Keys released elsewhere never reach us: let go of them now.
                    screen.focused = false;
                    in.ReleaseAll();
                    touches.CancelAll();
                    SetCaptured(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized = true;
                    rt.SetApplicationPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (minimized) {
                        minimized = false;
                        rt.SetApplicationPaused(false);
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace kv
