#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Runtime.hpp"

#include <memory>
#include <string>

namespace kv {

struct WindowOptions {
    std::string title = "Kavelori";
    int width = 1280;  // points; the drawable is larger on dense screens
    int height = 720;
    bool fullscreen = false;
    bool touch = false;  // fingers become Input touches
};

// The game's window with a GLES 3.0 context, current on the thread that opened it. It feeds the
// Runtime: Input, Screen (drawable pixels, dpiScale, focus), pause when minimised, quit on close
// and on SIGINT or SIGTERM.
class Window {
public:
    // Null, with one line for the player in *error, when there is no display or no GLES 3.0.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Once per frame, before the Runtime's update: this frame's input, size, focus and life events.
    // The pointer is captured only while Input::cursorLocked and the window has focus.
    void PumpEvents(Runtime& rt);
    // Sleeps until an event comes or the time passes: for the minimised game.
    void WaitForEvent(int timeoutMs);
    void SwapBuffers();
    // Fills the drawable with one colour: all there is to draw without a renderer.
    void Clear(Color c);

    int drawableWidth() const;
    int drawableHeight() const;
    bool minimized() const;
    // The GL renderer's name, for the device facts.
    std::string glRenderer() const;

private:
    Window();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kv
