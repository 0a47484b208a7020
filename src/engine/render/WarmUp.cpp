#include "engine/render/RenderImpl.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/UiBatch.hpp"

#include <deque>
#include <glm/gtc/type_ptr.hpp>

// The software rasteriser compiles a program's machine code at its first draw, once for every
// vertex layout, blend, depth write, target format and kind of texture read it meets: 20 to 60 ms
// each. The warm-up makes those first draws behind the loading screen, from what the scene holds.

namespace kv {

namespace {

// What the driver keys a texture read on: filter, wrap, whether each side is a power of two and
// whether there is more than one level.
std::uint64_t TextureKind(const Texture* t) {
    if (!t || t->width() <= 0 || t->height() <= 0) return 0;
    auto pot = [](int n) { return (n & (n - 1)) == 0; };
    const bool oneLevel = t->width() == 1 && t->height() == 1;
    return 1 + static_cast<std::uint64_t>(t->filter()) + 3 * static_cast<std::uint64_t>(t->wrap()) +
           6 * pot(t->width()) + 12 * pot(t->height()) + 24 * oneLevel;
}

enum class Pass : std::uint64_t { Surface, Outline, Sky, Blobs, Sprite, Depth, Smooth, WorldUi, ScreenUi, Particles };

std::uint64_t Key(Pass pass, bool sceneTarget, std::uint64_t detail = 0) {
    return (detail << 8) | (static_cast<std::uint64_t>(pass) << 1) | (sceneTarget ? 1 : 0);
}

// The slot's first triangle only: the compile is the point, not the vertices.
const gl::GpuMesh* FirstTriangle(const gl::GpuMesh& mesh, int submesh, std::deque<gl::GpuMesh>& keep) {
    gl::GpuMesh& cut = keep.emplace_back(mesh);
    auto& range = cut.submeshes[static_cast<std::size_t>(submesh)];
    range.count = std::min(range.count, 3);
    range.ungrouped = range.count;
    range.facing.clear();
    return &cut;
}

}  // namespace

void RenderSystem::Impl::WarmScene(const RenderSettings& s, const RenderRegistry& reg,
                                   const std::vector<Renderer*>& renderers) {
    const RenderSystem::Stats counted = *stats;  // warm draws are not the frame's
    GLint target = 0, viewport[4]{};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int mipLimit = s.textureMipLimit;

    // Every slot's mesh and texture go up now, which the first frame would otherwise do.
    std::vector<DrawItem> slots;
    std::vector<const SpriteRenderer*> sprites;
    Renderer* blobCaster = nullptr;
    for (Renderer* r : renderers) {
        if (r->blobShadow && !blobCaster) blobCaster = r;
        if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
            if (sr->sprite) sprites.push_back(sr);
            continue;
        }
        auto* mr = dynamic_cast<MeshRenderer*>(r);
        MeshFilter* f = mr ? mr->filter() : nullptr;
        const gl::GpuMesh* gm = f ? cache.Mesh(f->mesh) : nullptr;
        if (!gm) continue;
        for (const Mesh* m = f->mesh.get(); m->coarse; m = m->coarse.get()) cache.Mesh(m->coarse);
        for (std::size_t i = 0; i < gm->submeshes.size() && i < r->sharedMaterials.size(); ++i) {
            const Material* m = r->sharedMaterials[i].get();
            if (!m || gm->submeshes[i].count == 0) continue;
            DrawItem item;
            item.renderer = r;
            item.mesh = gm;
            item.submesh = static_cast<int>(i);
            item.material = m;
            slots.push_back(item);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    for (const DrawItem& it : slots)
        if (TextureRef tex = SurfaceTexture(it)) cache.BindTexture(tex, mipLimit);
    for (const SpriteRenderer* sr : sprites) cache.BindTexture(sr->sprite->texture, mipLimit);

    const Camera* camera = reg.cameras.empty() ? nullptr : reg.cameras.front();
    CameraView view = camera ? MakeView(*camera) : CameraView{};
    FrameLighting lit = Lighting(s, reg);
    std::deque<gl::GpuMesh> cuts;
    Material outlined;
    outlined.outline = true;

    for (std::size_t level = 0; level < s.levelProfiles.size(); ++level) {
        const RenderProfile& profile = s.levelProfiles[level];
        if (level > 0 && profile == s.levelProfiles[0]) continue;
        const bool sceneTarget = profile.smoothEdges;
        if (sceneTarget) {
            // The scene target's formats, and the screen's power-of-two-ness, which its read keys on.
            auto side = [](int n) { return n > 0 && (n & (n - 1)) == 0 ? 4 : 6; };
            if (!BindSceneTarget(warmth.target, side(warmth.screenWidth), side(warmth.screenHeight))) continue;
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);  // the driver compiles at the draw, whether or not a pixel is written
        lit.shadows = profile.sunShadows;

        std::vector<DrawItem> fresh;
        // A lamp may reach anything at some hour, switched on later, and the eye may come near
        // anything: every slot is warmed with a lamp that lights nothing and without, near and far.
        for (DrawItem item : slots)
            for (int way = 0; way < 4; ++way) {
                item.lampCount = way & 1;
                item.clearOfFog = way & 2;
                const TextureRef tex = SurfaceTexture(item);
                const std::uint64_t variant = static_cast<std::uint64_t>(SurfaceVariant(item, lit, tex != nullptr));
                const std::uint64_t state = static_cast<std::uint64_t>(BlendOf(*item.material)) |
                                            (item.material->doubleSided ? 4 : 0) | TextureKind(tex.get()) << 3;
                if (!warmth.drawn.insert(Key(Pass::Surface, sceneTarget, variant | state << 8)).second) continue;
                DrawItem cut = item;
                cut.mesh = FirstTriangle(*item.mesh, item.submesh, cuts);
                fresh.push_back(cut);
            }
        DrawItems(view, fresh, lit, mipLimit);

        if (!slots.empty() && camera && warmth.drawn.insert(Key(Pass::Outline, sceneTarget)).second) {
            DrawItem item = slots.front();
            item.material = &outlined;
            item.mesh = FirstTriangle(*item.mesh, item.submesh, cuts);
            DrawOutlines(view, {item});
        }
        if (warmth.drawn.insert(Key(Pass::Sky, sceneTarget)).second) DrawSky(view, s, lit);
        if (!lit.shadows && blobCaster && warmth.drawn.insert(Key(Pass::Blobs, sceneTarget)).second)
            DrawBlobs(view, {blobCaster}, lit);
        if (camera)
            for (const SpriteRenderer* sr : sprites)
                if (warmth.drawn.insert(Key(Pass::Sprite, sceneTarget, TextureKind(sr->sprite->texture.get()))).second)
                    DrawSprite(view, *sr, lit, mipLimit);

        if (lit.shadows && !slots.empty() && warmth.drawn.insert(Key(Pass::Depth, false)).second) {
            const DrawItem& item = slots.front();
            BeginShadowPass();
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow.dynamicTex, 0);
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 0, 0);
            glUniformMatrix4fv(depth.Uniform("uModel"), 1, GL_FALSE,
                               glm::value_ptr(item.renderer->transform().localToWorld()));
            glBindVertexArray(item.mesh->vao);
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
            glBindVertexArray(0);
            EndShadowPass();
        }
        if (sceneTarget && warmth.drawn.insert(Key(Pass::Smooth, false)).second) {
            BindSceneTarget(warmth.target, warmth.target.width, warmth.target.height);
            glEnable(GL_SCISSOR_TEST);
            SmoothEdges(warmth.target, static_cast<GLuint>(target), 1, 1);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    *stats = counted;
}

void RenderSystem::Impl::WarmQueue(const RenderSettings& s, const RenderRegistry& reg, const DrawQueue& q) {
    const RenderSystem::Stats counted = *stats;
    GLint target = 0, viewport[4]{};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int mipLimit = s.textureMipLimit;
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& b : q.ui)
        for (const UiCommand& c : b.commands) cache.BindTexture(c.texture, 0);
    for (const ParticleBatch& b : q.particles) cache.BindTexture(b.texture, mipLimit);

    const Camera* camera = reg.cameras.empty() ? nullptr : reg.cameras.front();
    const CameraView view = camera ? MakeView(*camera) : CameraView{};
    const FrameLighting lit = Lighting(s, reg);
    // Each new state alone, as a queue of one command or one quad.
    DrawQueue one(rt);
    auto only = [&](const UiBatch& b, const UiCommand& c) {
        one.Clear();
        UiBatch& copy = one.ui.emplace_back(b);
        copy.commands = {c};
    };
    bool smoothed = false;
    for (const RenderProfile& p : s.levelProfiles) smoothed |= p.smoothEdges;
    for (const bool sceneTarget : {false, true}) {
        if (sceneTarget && !smoothed) continue;
        if (!sceneTarget) {
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        } else if (!warmth.target.fbo || !BindSceneTarget(warmth.target, warmth.target.width, warmth.target.height)) {
            continue;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);
        for (const UiBatch& b : q.ui)
            for (const UiCommand& c : b.commands) {
                const Pass pass = b.worldSpace ? Pass::WorldUi : Pass::ScreenUi;
                // Screen canvases are drawn after the smoothing, into the real target only.
                if (!b.worldSpace && sceneTarget) continue;
                if (!warmth.drawn.insert(Key(pass, sceneTarget, TextureKind(c.texture.get()))).second) continue;
                only(b, c);
                if (b.worldSpace) {
                    DrawWorldUi(view, one, nullptr);
                } else {
                    DrawScreenUi(one, std::max(warmth.screenWidth, 1), std::max(warmth.screenHeight, 1), false);
                    glEnable(GL_SCISSOR_TEST);
                }
            }
        if (!camera) continue;
        for (const ParticleBatch& b : q.particles) {
            if (b.quads.empty()) continue;
            const std::uint64_t kind = TextureKind(b.texture.get()) | (b.additive ? 64 : 0);
            if (!warmth.drawn.insert(Key(Pass::Particles, sceneTarget, kind)).second) continue;
            one.Clear();
            ParticleBatch& copy = one.particles.emplace_back();
            copy.texture = b.texture;
            copy.additive = b.additive;
            copy.quads = {b.quads.front()};
            DrawParticles(view, one, lit, mipLimit);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    *stats = counted;
}

}  // namespace kv
