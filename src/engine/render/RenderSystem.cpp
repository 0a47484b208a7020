/*
 * Starts the GLES renderer, draws frames into whichever framebuffer the caller has bound, and
 * reads pictures back. Initialize comes first, with the context current: it builds the programs
 * and textures, draws with them once, and only then sets `ready`, without which Render draws
 * nothing. A frame gathers its light once into a FrameLighting, may add the sun's shadow map to
 * it, and hands it to the cameras in turn; edge smoothing and screen canvases follow. Canvases and
 * particles arrive through the DrawQueue, which Render empties, so what OnEndOfFrame still finds
 * there has not been drawn and is only warmed up.
 */
#include "engine/render/RenderSystem.hpp"

#include "engine/core/Screen.hpp"
#include "engine/render/LightRoom.hpp"
#include "engine/render/RenderImpl.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/Shaders.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Tiling value noise summed over octaves: the clouds' shape, made once instead of per pixel.
Image CloudNoise(int size) {
    // Hashes a lattice point to 0..1. Wrapping by the period first is what makes the picture tile:
    // with period 4, x = 4 becomes 0 and x = -1 becomes 3, so opposite edges share their values.
    // The hash relies on unsigned overflow, which wraps.
    auto lattice = [](int x, int y, int period) {
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
        std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
    };
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float sum = 0, amp = 0.5f, norm = 0;
            // Five octaves with 4, 8, 16, 32 and 64 cells across, each half as strong as the one
            // before. Whole numbers of cells keep every octave tiling.
            for (int o = 0, period = 4; o < 5; ++o, period *= 2, amp *= 0.5f) {
                // At size 256 and period 4, x = 96 gives fx = 1.5: cell 1, halfway across. The
                // smoothstep below flattens the slope at cell borders, which would show as creases
                // under a plain linear blend.
                float fx = float(x) * float(period) / float(size), fy = float(y) * float(period) / float(size);
                int ix = int(fx), iy = int(fy);
                float tx = fx - float(ix), ty = fy - float(iy);
                tx = tx * tx * (3 - 2 * tx);
                ty = ty * ty * (3 - 2 * ty);
                float a = lattice(ix, iy, period), b = lattice(ix + 1, iy, period);
                float c = lattice(ix, iy + 1, period), d = lattice(ix + 1, iy + 1, period);
                sum += amp * ((a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty);
                norm += amp;
            }
            // The weights add up to 0.96875, not 1; dividing by their sum uses the full range and
            // keeps the value within a byte.
            auto v = static_cast<std::uint8_t>(sum / norm * 255.0f);
            std::uint8_t* px = img.at(x, y);
            px[0] = px[1] = px[2] = v;
            px[3] = 255;
        }
    return img;
}

// A soft dark disc, for shadows under things when there is no shadow map.
Image BlobImage(int size) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres, so the disc is symmetric: at size 64 the first and last
            // columns lie at -0.984 and 0.984.
            float dx = (float(x) + 0.5f) / float(size) * 2 - 1, dy = (float(y) + 0.5f) / float(size) * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = math::Clamp01(1 - r);
            std::uint8_t* px = img.at(x, y);
            px[0] = px[1] = px[2] = 255;
            // Only alpha carries the shape. At size 64 it rounds down to 0 along the whole border,
            // so clamped sampling past the edge smears nothing outwards.
            px[3] = static_cast<std::uint8_t>(a * a * (3 - 2 * a) * 255.0f);
        }
    return img;
}

// kSurfaceLean has no define, because BuildPrograms picks other shader sources for it. Fog works
// the other way round from the rest: its flag takes the define away.
std::string SurfaceDefines(int flags) {
    std::string d;
    if (flags & kSurfaceLit) d += "#define LIT\n";
    if (flags & kSurfaceShadows) d += "#define SHADOWS\n";
    if (flags & kSurfaceCutout) d += "#define CUTOUT\n";
    if (flags & kSurfaceGhost) d += "#define GHOST\n";
    if (flags & kSurfaceTextured) d += "#define TEXTURED\n";
    if (!(flags & kSurfaceNoFog)) d += "#define FOG\n";
    return d;
}

// Leaves 38 of the 128 combinations. Shadows need light, leaving out fog needs the lean program,
// and a ghost goes with nothing but a texture. A refused combination is never built, so no draw
// may pick one.
bool UsefulVariant(int flags) {
    if ((flags & kSurfaceShadows) && !(flags & kSurfaceLit)) return false;
    if ((flags & kSurfaceLean) && (flags & kSurfaceGhost)) return false;
    if ((flags & kSurfaceNoFog) && !(flags & kSurfaceLean)) return false;
    if ((flags & kSurfaceGhost) && (flags & (kSurfaceLit | kSurfaceCutout))) return false;
    return true;
}

}  // namespace

// The Impl writes its counts through this pointer. Render resets `stats_` in place, so the pointer
// stays valid for as long as the RenderSystem lives.
RenderSystem::RenderSystem(Runtime& rt) : impl_(std::make_unique<Impl>(rt)), rt_(rt) { impl_->stats = &stats_; }

RenderSystem::~RenderSystem() {
    // Release calls GL, so after a successful Initialize the context must still be current here.
    if (impl_->ready) impl_->Release();
}

int RenderSystem::shadowRedraws() const { return impl_->shadow.redraws; }

int RenderSystem::warmedStates() const { return static_cast<int>(impl_->warmth.drawn.size()); }

bool RenderSystem::Initialize(std::string* error) {
    if (impl_->ready) return true;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    // The null test has to come before sscanf. "OpenGL ES 3.2" passes with major 3, "OpenGL ES
    // 2.0" fails on the number, and a desktop string such as "4.6.0" fails to match at all.
    if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) {
        if (error) *error = std::string("GLES 3.0 is needed; the context offers ") + (version ? version : "none");
        return false;
    }
    // Read before WarmUp, which leaves an 8 by 8 viewport behind.
    GLint viewport[4]{};
    glGetIntegerv(GL_VIEWPORT, viewport);  // a new context's is its surface
    impl_->warmth.screenWidth = viewport[2];
    impl_->warmth.screenHeight = viewport[3];
    if (!impl_->BuildPrograms(error)) return false;
    impl_->MakeTextures();
    impl_->WarmUp();
    impl_->errors.Check("starting the renderer");
    impl_->ready = true;
    return true;
}

bool RenderSystem::Impl::BuildPrograms(std::string* error) {
    for (int f = 0; f < kSurfaceVariants; ++f) {
        if (!UsefulVariant(f)) continue;
        const bool lean = f & kSurfaceLean;
        if (!surface[static_cast<std::size_t>(f)].Build(
                lean ? "lean surface" : "surface", (lean ? shaders::kLeanVertex : shaders::kSurfaceVertex).c_str(),
                (lean ? shaders::kLeanFragment : shaders::kSurfaceFragment).c_str(), SurfaceDefines(f), error))
            return false;
        gl::Program& p = surface[static_cast<std::size_t>(f)];
        // glUniform1i acts on the program in use, hence Use first. Sampler units stay with the
        // program, so once is enough; units 1 and 2 are where WarmUp binds the static and dynamic
        // shadow maps.
        p.Use();
        glUniform1i(p.Uniform("uTex"), 0);
        glUniform1i(p.Uniform("uShadowStatic"), 1);
        glUniform1i(p.Uniform("uShadowDynamic"), 2);
        surfaceUniforms[static_cast<std::size_t>(f)].Find(p);
    }
    struct Entry {
        gl::Program* p;
        const char* name;
        const char* vs;
        const char* fs;
    };
    const Entry others[] = {
        {&depth, "depth", shaders::kDepthVertex, shaders::kDepthFragment},
        {&outline, "outline", shaders::kOutlineVertex, shaders::kOutlineFragment},
        {&sky, "sky", shaders::kSkyVertex, shaders::kSkyFragment},
        {&quad, "quad", shaders::kQuadVertex, shaders::kQuadFragment},
        {&ui, "ui", shaders::kUiVertex, shaders::kUiFragment},
        {&blit, "blit", shaders::kBlitVertex, shaders::kBlitFragment},
        {&smooth, "smooth", shaders::kBlitVertex, shaders::kSmoothFragment},
    };
    for (const Entry& e : others)
        if (!e.p->Build(e.name, e.vs, e.fs, "", error)) return false;
    // The depth and outline programs are given no texture unit; the sky differs only in its
    // sampler's name.
    for (gl::Program* p : {&sky, &quad, &ui, &blit, &smooth}) {
        p->Use();
        glUniform1i(p->Uniform(p == &sky ? "uClouds" : "uTex"), 0);
    }
    return true;
}

void RenderSystem::Impl::MakeTextures() {
    cloudNoise = std::make_shared<Texture>(CloudNoise(256), TextureFilter::Bilinear, TextureWrap::Repeat);
    blob = std::make_shared<Texture>(BlobImage(64), TextureFilter::Bilinear, TextureWrap::Clamp);
    SunShadow& s = shadow;
    // Allocates a depth texture without contents. With comparison on, a sample answers how far the
    // reference depth is at or before the stored one. GLES 3.0 allows linear filtering of depth
    // only in this mode; without it the texture would be incomplete.
    auto makeDepth = [](GLuint& tex, int size) {
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    };
    makeDepth(s.staticTex, s.staticSize);
    makeDepth(s.dynamicTex, s.dynamicSize);
    // Nothing is attached yet: the two maps share this framebuffer, and a pass attaches the one it
    // draws into, as WarmUp does.
    glGenFramebuffers(1, &s.fbo);
}

// Every program is drawn once with the states a frame uses, so that its first real use costs nothing.
void RenderSystem::Impl::WarmUp() {
    // The caller's framebuffer need not be 0, so it is remembered and bound again at the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0, rb[2] = {};
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(2, rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 8, 8);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 8, 8);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb[1]);
    glViewport(0, 0, 8, 8);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow.staticTex);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, shadow.dynamicTex);
    glActiveTexture(GL_TEXTURE0);
    cache.BindTexture(cloudNoise, 0);
    glEnable(GL_DEPTH_TEST);
    // A driver may put off part of its compiling until it sees the blend state and target formats
    // of a real draw, so linking alone is not enough.
    for (bool blend : {false, true}) {
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        for (int f = 0; f < kSurfaceVariants; ++f) {
            // No id means that UsefulVariant refused the combination.
            if (!surface[static_cast<std::size_t>(f)].id()) continue;
            surface[static_cast<std::size_t>(f)].Use();
            cache.DrawFullScreen();
        }
        for (gl::Program* p : {&outline, &sky, &quad, &ui, &blit, &smooth}) {
            p->Use();
            cache.DrawFullScreen();
        }
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    quad.Use();
    cache.DrawFullScreen();
    glDisable(GL_BLEND);
    // The depth program is warmed on a target with depth and no colour, as shadow maps are drawn.
    glBindFramebuffer(GL_FRAMEBUFFER, shadow.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow.dynamicTex, 0);
    glViewport(0, 0, 8, 8);
    depth.Use();
    cache.DrawFullScreen();
    // Waits for the driver, so that the cost falls into starting up and not into the first frame.
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(2, rb);
}

void RenderSystem::OnEndOfFrame() {
    if (!impl_->ready) return;
    auto& reg = rt_.Service<RenderRegistry>();
    auto& settings = rt_.Service<RenderSettings>();
    if (!reg.changed.empty()) {
        // Taken out before warming, so the registry's list is free for new entries. A moved-from
        // vector has no guaranteed contents, hence the clear.
        const std::vector<Renderer*> changed = std::move(reg.changed);
        reg.changed.clear();
        impl_->WarmScene(settings, reg, changed);
    }
    const auto& queue = rt_.Service<DrawQueue>();
    if (!queue.ui.empty() || !queue.particles.empty()) impl_->WarmQueue(settings, reg, queue);
    impl_->errors.Check("warming the renderer");
}

void RenderSystem::Impl::Release() {
    for (auto& p : surface) p.Destroy();
    for (gl::Program* p : {&depth, &outline, &sky, &quad, &ui, &blit, &smooth}) p->Destroy();
    cache.Release();
    GLuint tex[] = {shadow.staticTex, shadow.dynamicTex};
    glDeleteTextures(2, tex);
    glDeleteFramebuffers(1, &shadow.fbo);
    // A target that was never made has fbo 0. Colour is a texture and depth a renderbuffer, so
    // each needs its own delete call.
    for (SceneTarget* t : {&scene, &warmth.target})
        if (t->fbo) {
            glDeleteFramebuffers(1, &t->fbo);
            glDeleteTextures(1, &t->color);
            glDeleteRenderbuffers(1, &t->depth);
        }
}

FrameLighting RenderSystem::Impl::Lighting(const RenderSettings& s, const RenderRegistry& reg) const {
    FrameLighting lit;
    // The chosen sun wins even when it is switched off: the frame then has no sunlight and does
    // not fall back to another light.
    const Light* sun = s.sun.get();
    if (!sun)
        for (const Light* l : reg.lights)
            if (l->type == LightType::Directional) {
                sun = l;
                break;
            }
    if (sun && sun->isActiveAndEnabled()) {
        lit.sunDir = -sun->transform().forward();
        lit.sunColor = Vector3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
    }
    // Night keeps a cool fill, so that it stays blue and readable whatever the ambient says.
    const float night = math::Clamp01(s.skyboxBlend);
    // Added after ambientIntensity is applied, so an intensity of 0 does not remove it. At a blend
    // of 0.5 the equator gains (0.025, 0.035, 0.08).
    const Vector3 lift = Vector3(0.05f, 0.07f, 0.16f) * night;
    auto rgb = [](Color c) { return Vector3(c.r, c.g, c.b); };
    lit.ambSky = rgb(s.ambientSky) * s.ambientIntensity + lift * 1.2f;
    lit.ambEquator = rgb(s.ambientEquator) * s.ambientIntensity + lift;
    lit.ambGround = rgb(s.ambientGround) * s.ambientIntensity + lift * 0.7f;
    lit.fogColor = rgb(Lerp(s.fogColor, s.skyHorizonNight, night));
    // Stores the start and the inverse length: 40 and 220 give 40 and 1/180, so 130 m comes to
    // (130 - 40) / 180 = 0.5. Otherwise the scale stays 0, which also avoids dividing by zero.
    if (s.fog && s.fogEnd > s.fogStart) lit.fog = {s.fogStart, 1.0f / (s.fogEnd - s.fogStart)};
    // Runs index for index with `lit.rooms`, which has no place for a room's bounce. The rooms
    // must be complete before the lamps look themselves up in them.
    std::vector<const LightRoom*> keeping;
    for (const LightRoom* room : reg.rooms) {
        if (room->walled) {
            // The floor keeps a room with no thickness from dividing by zero. A room 6 wide has
            // half 3, so its wall at local 3 lands on 1.
            const Vector3 half = glm::max(room->size * 0.5f, Vector3(1e-3f));
            lit.sunShades.emplace_back(glm::scale(Matrix4(1.0f), 1.0f / half) * room->transform().worldToLocal(),
                                       Bounds{{0, 0, 0}, half}.Transformed(room->transform().localToWorld()));
        }
        if (room->keepsLight) {
            keeping.push_back(room);
            lit.rooms.push_back({room->transform().worldToLocal(), room->size * 0.5f});
        }
    }
    for (const Light* l : reg.lights) {
        if (l->type == LightType::Directional || l->intensity <= 0 || l->range <= 0) continue;
        lit.lamps.push_back(l);
        const int room = RoomAt(lit.rooms, l->transform().position());
        // Pushed for every lamp, outdoors too, so that `lampRooms` stays in step with `lamps`.
        lit.lampRooms.push_back(room);
        // Lamps in one room add up: a white lamp of intensity 2 in a room with bounce 0.1 adds 0.2
        // to each channel.
        if (room >= 0)
            lit.rooms[static_cast<std::size_t>(room)].fill +=
                rgb(l->color) * l->intensity * keeping[static_cast<std::size_t>(room)]->bounce;
    }
    return lit;
}

void RenderSystem::Render(int w, int h) {
    stats_ = {};
    auto& queue = rt_.Service<DrawQueue>();
    if (!impl_->ready || w <= 0 || h <= 0) {
        queue.Clear();  // what canvases hand over is for this frame only, drawn or not
        return;
    }
    Screen& screen = rt_.Statics<Screen>();
    screen.width = w;
    screen.height = h;
    auto& settings = rt_.Service<RenderSettings>();
    auto& reg = rt_.Service<RenderRegistry>();

    // Remembered because the shadow and scene passes bind framebuffers of their own.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    FrameLighting lit = impl_->Lighting(settings, reg);
    const RenderProfile& profile = settings.profile();
    const Light* sun = settings.sun.get();
    if (!sun)
        for (const Light* l : reg.lights)
            if (l->type == LightType::Directional) sun = l;
    // Done before the cameras, which all read the same `lit`. A black sun casts nothing worth
    // drawing.
    if (profile.sunShadows && sun && sun->shadows && sun->isActiveAndEnabled() && lit.sunColor != Vector3(0))
        impl_->UpdateShadows(settings, reg, *sun, lit);

    // Smoothing the edges of one finished picture costs a fraction of drawing every pixel four times.
    const bool smooth = profile.smoothEdges && impl_->BindSceneTarget(impl_->scene, w, h);
    // Also the way out when the scene target cannot be had: the frame is then drawn straight into
    // the caller's framebuffer, unsmoothed.
    if (!smooth) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));

    // Sorted as a copy, leaving the registry's order alone. Lower depths draw first and later ones
    // over them; equal depths keep the registry's order.
    std::vector<Camera*> cams = reg.cameras;
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // glClear ignores the viewport but obeys the scissor box, so this is what can confine a clear
    // to one camera's part of the screen.
    glEnable(GL_SCISSOR_TEST);
    for (Camera* c : cams) impl_->RenderCamera(*c, settings, reg, lit);
    // Without a camera nothing else would clear the target, and old contents would show behind the
    // canvases.
    if (cams.empty()) {
        glViewport(0, 0, w, h);
        glScissor(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Smoothing covers the whole picture, and a scissor box left by the last camera would cut it.
    glDisable(GL_SCISSOR_TEST);
    // Screen text and panels come after, and stay crisp.
    if (smooth) impl_->SmoothEdges(impl_->scene, static_cast<GLuint>(target), w, h);
    glEnable(GL_SCISSOR_TEST);
    impl_->DrawScreenUi(queue, w, h);
    glDisable(GL_SCISSOR_TEST);
    queue.Clear();
    // Counts drawn frames only; at 60 a second this is about every two seconds.
    if (++impl_->frames % 120 == 0) impl_->cache.Sweep();
    impl_->errors.Check("drawing a frame");
}

Image RenderSystem::ReadPixels(int w, int h) const {
    Image img(w, h);
    if (w <= 0 || h <= 0) return img;
    // Reads from the framebuffer bound at the time of the call, so it must still hold the wanted
    // picture.
    std::vector<std::uint8_t> raw(img.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // GL hands rows over from the bottom up, while the image starts at the top: with h = 3, image
    // row 0 comes from raw row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(raw.begin() + static_cast<long>(row * static_cast<std::size_t>(h - 1 - y)), row,
                    img.rgba.begin() + static_cast<long>(row * static_cast<std::size_t>(y)));
    return img;
}

// One clear and one textured full-screen pass into the bound framebuffer, with no scene, depth or
// blending. It leaves the draw queue and the stats as they are, and depth test and blending
// switched off.
void RenderSystem::RenderFloor(int w, int h) {
    if (!impl_->ready) return;
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    impl_->blit.Use();
    glActiveTexture(GL_TEXTURE0);
    impl_->cache.BindTexture(impl_->cloudNoise, 0);
    impl_->cache.DrawFullScreen();
}

}  // namespace kv
