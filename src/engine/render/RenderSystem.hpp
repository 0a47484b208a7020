#pragma once
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Runtime.hpp"

#include <memory>
#include <string>

namespace kv {

// Draws the Runtime's cameras, in depth order, and what the DrawQueue holds, into the framebuffer
// that is bound, on the GL context that is current. Made once a context exists.
class RenderSystem : public RuntimeService {
public:
    explicit RenderSystem(Runtime& rt);
    ~RenderSystem() override;

    // Compiles and warms every shader; false with a reason when GLES 3.0 is not to be had.
    bool Initialize(std::string* error);
    void Render(int widthPixels, int heightPixels);
    // Between frames, so behind a loading screen: compiles what renderers switched on since will
    // be drawn with, at every quality level, and sends their meshes and textures.
    void OnEndOfFrame() override;
    // What was drawn last, rows from the top.
    Image ReadPixels(int widthPixels, int heightPixels) const;
    // The unit of the cost table: one clear and one full-screen textured quad.
    void RenderFloor(int widthPixels, int heightPixels);
    // How often the sun's cached shadow of static things has been drawn.
    int shadowRedraws() const;
    // How many draw states the warm-up has drawn once, over every quality level.
    int warmedStates() const;

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int culled = 0;              // out of the view, or too small to see
        int roomCulled = 0;          // hidden by the walls of rooms
        int wallCulled = 0;          // hidden behind solid walls
        int pixelLampTriangles = 0;  // lit by lamps per pixel, the dearest way
    };
    const Stats& stats() const { return stats_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Stats stats_;
    Runtime& rt_;
};

// A GLES 3.0 context without a window (surfaceless EGL), drawing into its own framebuffer of the
// given size: for the playtester, the bench and tests.
class HeadlessGl {
public:
    static std::unique_ptr<HeadlessGl> Create(int width, int height, std::string* error);
    ~HeadlessGl();
    void MakeCurrent();
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    void Finish();  // waits until drawing is done

private:
    HeadlessGl() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_ = 0, height_ = 0;
};

}  // namespace kv
