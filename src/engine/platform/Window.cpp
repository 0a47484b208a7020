/*
 * Opens an SDL window with a GLES 3 context and wraps the few calls needed to clear it, show it
 * and wait for events. Open runs in a fixed order: hints, display check, context attributes,
 * window, context, then the GL entry points, each step needing the ones before. The Window is made
 * early, so a later failure just returns null and the destructor takes down whatever exists by
 * then. RefreshSize stores the pixel size that Clear and the size getters use.
 */
#include "engine/platform/Window.hpp"

#include "engine/platform/WindowImpl.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kv {

namespace {

template <class F>
void Load(F*& fn, const char* name) {
    // Needs a current context. The pointer may come back null, so Open tests the loaded functions
    // before it uses any.
    fn = reinterpret_cast<F*>(SDL_GL_GetProcAddress(name));
}

// SDL falls back to a window nobody sees when it finds no display; the player must hear of it.
bool HasRealDisplay(std::string* error) {
    // A variable set to an empty string counts as unset.
    auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    // SDL_VIDEODRIVER alone is enough to go on, since it may name a driver that needs neither
    // display variable; the driver test below still applies to it.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        *error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (start the game from a desktop session)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = fmt::format("no display: {} (set DISPLAY or WAYLAND_DISPLAY)", SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        *error = fmt::format("no display: only the '{}' video driver is available (set DISPLAY or WAYLAND_DISPLAY)",
                             driver ? driver : "none");
        // No Window exists yet whose destructor would balance the init. On success the subsystem
        // stays up and the Window's destructor shuts it down.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace

Window::Window() : impl_(std::make_unique<Impl>()) {}

Window::~Window() {
    if (impl_->captured) SDL_SetRelativeMouseMode(SDL_FALSE);
    // The context goes before its window, and both before the video subsystem they depend on. Each
    // test allows for an Open that stopped halfway.
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    // Relative mode by warping the cursor loses moves; raw motion does not.
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "0");
    // The click that brings the window to the front also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A full-screen window stays up when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The renderer calls GLES through EGL, as it does headless; have X11 make the context there too.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!HasRealDisplay(error)) return nullptr;

    std::unique_ptr<Window> w(new Window());
    Impl& im = *w->impl_;
    im.touch = options.touch;
    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // A window larger than the screen helps nobody: shrink it to fit, keeping its shape.
    int width = options.width, height = options.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (width > usable.w || height > usable.h)) {
        // The tighter side decides, and 0.95 leaves a margin. For 1600x900 on a usable 1366x728
        // the ratios are 0.854 and 0.809, so fit is about 0.768 and the window becomes 1229x691.
        float fit = std::min(float(usable.w) / float(width), float(usable.h) / float(height)) * 0.95f;
        width = int(float(width) * fit);
        height = int(float(height) * fit);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // Full screen asks the window manager; made as large as the display, borderless, it covers the
    // screen even where there is none to ask.
    if (SDL_Rect screen; options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        // This replaces the fitted size from above. If the display's bounds cannot be read, the
        // block is skipped and an ordinary window opens instead of a full-screen one.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = screen.x;
        y = screen.y;
        width = screen.w;
        height = screen.h;
    }
    im.window = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (!im.window) {
        *error = fmt::format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    im.context = SDL_GL_CreateContext(im.window);
    int major = 0;
    if (im.context) SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    // The version is asked of the finished context, because the attributes are only a request.
    // SDL_GetError is used only when there is no context; an older version sets no SDL error.
    if (!im.context || major < 3) {
        *error = fmt::format("no GLES 3.0: {}", im.context ? "the driver offers an older version" : SDL_GetError());
        return nullptr;
    }
    // Vsync where offered; the frame pacer holds the rate either way.
    if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    Load(im.clearColor, "glClearColor");
    Load(im.clear, "glClear");
    Load(im.viewport, "glViewport");
    Load(im.getString, "glGetString");
    if (!im.clearColor || !im.clear || !im.viewport || !im.getString) {
        *error = "no GLES 3.0: the driver lacks basic entry points";
        return nullptr;
    }
    SDL_StartTextInput();
    // Must run before the window is handed out, so that the first Clear has a real viewport size.
    im.RefreshSize();
    return w;
}

// Has to run again whenever the window's size changes. dpiScale is pixels per window unit: 2400
// pixels across 1200 units give 2. A width of 0 gives 1 instead of a division by zero.
void Window::Impl::RefreshSize() {
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    dpiScale = pointsW > 0 ? float(drawableW) / float(pointsW) : 1.0f;
}

// With a null event SDL leaves what arrived in the queue, so the normal event loop still receives
// it. A timeout is not told apart from an event.
void Window::WaitForEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

void Window::Clear(Color c) {
    // The clear itself ignores the viewport; it is set for the drawing that follows, which would
    // otherwise keep the size from before a resize.
    impl_->viewport(0, 0, impl_->drawableW, impl_->drawableH);
    impl_->clearColor(c.r, c.g, c.b, c.a);
    impl_->clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

int Window::drawableWidth() const { return impl_->drawableW; }
int Window::drawableHeight() const { return impl_->drawableH; }
bool Window::minimized() const { return impl_->minimized; }

std::string Window::glRenderer() const {
    const GLubyte* s = impl_->getString(GL_RENDERER);
    // glGetString may return null, from which a std::string must not be built.
    return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace kv
