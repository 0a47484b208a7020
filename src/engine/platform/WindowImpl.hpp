/*
 * Holds the SDL window, its GL context and the state that events change. PumpEvents drains the
 * queue through Handle, then calls RefreshSize and copies the sizes out to Screen.
 */
#pragma once
#include "engine/platform/TouchTracker.hpp"
#include "engine/platform/Window.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace kv {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool touch = false;
    // The mode last given to SDL, so that SetCaptured calls it only on a change.
    bool captured = false;
    bool minimized = false;
    bool firstPump = true;
    int drawableW = 0, drawableH = 0;
    // Drawable pixels per window point: at 2, x = 100 points is pixel 200.
    float dpiScale = 1;
    TouchTracker touches;

    // GL entry points, looked up from the context: the platform links no GL library itself.
    void (*clearColor)(GLfloat, GLfloat, GLfloat, GLfloat) = nullptr;
    void (*clear)(GLbitfield) = nullptr;
    void (*viewport)(GLint, GLint, GLsizei, GLsizei) = nullptr;
    const GLubyte* (*getString)(GLenum) = nullptr;

    void RefreshSize();
    Vector2 ToPixels(float xPoints, float yPoints) const;
    void Handle(const SDL_Event& e, Runtime& rt);
    bool MouseTwinOfFinger(const SDL_Event& e) const;
    void SetCaptured(bool on);
};

}  // namespace kv
