/*
 * Draws what goes around and over the solid scene: the sky, particles, and canvases in the world
 * or on the screen. Apart from the sky's full-screen triangles, geometry is rebuilt on the CPU on
 * each call and streamed through `cache`. Particles and world canvases are tested against scene
 * depth but do not write it, so their blending depends on being sorted far to near. Each pass sets
 * the blend, depth and cull state it needs, and switches depth writes back on if it turned them
 * off.
 */
#include "engine/render/RenderImpl.hpp"
#include "engine/render/RoomSight.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace kv {

namespace {

Vector3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// Around a world canvas's triangles, in the world.
Bounds WorldBounds(const UiBatch& b) {
    // With no vertices to measure, the box is a point at the canvas's origin.
    if (b.vertices.empty()) return {Vector3(b.worldMatrix[3]), {0, 0, 0}};
    Vector2 lo = b.vertices[0].position, hi = lo;
    for (const UiVertex& u : b.vertices) {
        lo = glm::min(lo, u.position);
        hi = glm::max(hi, u.position);
    }
    return Bounds::FromMinMax(Vector3(lo, 0), Vector3(hi, 0)).Transformed(b.worldMatrix);
}

// Reuses the caller's vector, so its memory carries over from batch to batch.
void ToStream(const UiBatch& b, std::vector<gl::StreamVertex>& out) {
    out.clear();
    out.reserve(b.vertices.size());
    for (const UiVertex& u : b.vertices) out.push_back({Vector3(u.position, 0), u.uv, u.color});
}

}  // namespace

void RenderSystem::Impl::DrawSky(const CameraView& v, const RenderSettings& s, const FrameLighting& lit) {
    // Only the camera's turning is kept. With the translation cleared, the inverse below gives
    // view directions, and the sky does not shift as the camera moves.
    Matrix4 rot = v.view;
    rot[3] = Vector4(0, 0, 0, 1);
    const Matrix4 inv = glm::inverse(v.proj * rot);
    const float night = math::Clamp01(s.skyboxBlend);
    sky.Use();
    glUniformMatrix4fv(sky.Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(sky.Uniform("uTopDay"), 1, glm::value_ptr(Rgb(s.skyTopDay)));
    glUniform3fv(sky.Uniform("uTopNight"), 1, glm::value_ptr(Rgb(s.skyTopNight)));
    // The horizon is the fog's colour, so that far things melt into the sky.
    const Vector3 horizonDay = s.fog ? Rgb(s.fogColor) : Rgb(s.skyHorizonDay);
    glUniform3fv(sky.Uniform("uHorizonDay"), 1, glm::value_ptr(horizonDay));
    glUniform3fv(sky.Uniform("uHorizonNight"), 1, glm::value_ptr(Rgb(s.skyHorizonNight)));
    glUniform3fv(sky.Uniform("uSunDir"), 1, glm::value_ptr(lit.sunDir));
    // Capped at 1 a channel, so a sun of (2, 1.5, 0.8) arrives as (1, 1, 0.8).
    glUniform3fv(sky.Uniform("uSunColor"), 1, glm::value_ptr(glm::min(lit.sunColor, Vector3(1))));
    glUniform1f(sky.Uniform("uBlend"), night);
    // Wrapped to keep the float fine enough for smooth motion: just below 10000 it still steps by
    // about 0.001.
    glUniform1f(sky.Uniform("uTime"), float(std::fmod(rt.time().time, 10000.0)));
    glActiveTexture(GL_TEXTURE0);
    cache.BindTexture(cloudNoise, 0);
    glEnable(GL_DEPTH_TEST);
    // With GL_LESS, anything drawn exactly at the cleared depth would be rejected; equality lets
    // it through where nothing nearer was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    cache.DrawFullScreen();
    ++stats->drawCalls;
    glDepthMask(GL_TRUE);
}

// Turns each particle into a square facing the camera and draws one call per non-empty batch.
// Sorting is within a batch only; batches are drawn in queue order.
void RenderSystem::Impl::DrawParticles(const CameraView& v, DrawQueue& q, const FrameLighting& lit, int mipLimit) {
    if (q.particles.empty()) return;
    const Vector3 right = v.camera->transform().right(), up = v.camera->transform().up();
    quad.Use();
    glUniformMatrix4fv(quad.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(v.viewProj));
    SetFogUniforms(quad, v, lit);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    std::vector<gl::StreamVertex> verts;
    std::vector<const ParticleQuad*> order;
    for (const ParticleBatch& b : q.particles) {
        if (b.quads.empty()) continue;
        order.clear();
        for (const ParticleQuad& p : b.quads) order.push_back(&p);
        // Adding light gives the same sum in any order, so only alpha-blended quads pay for the
        // sort, farthest along the view first.
        if (!b.additive)
            std::sort(order.begin(), order.end(), [&](const ParticleQuad* a, const ParticleQuad* c) {
                return glm::dot(a->position - v.position, v.forward) > glm::dot(c->position - v.position, v.forward);
            });
        verts.clear();
        for (const ParticleQuad* p : order) {
            // The camera's axes are turned by the particle's angle and scaled to half its size.
            // Size 2 at 0 degrees gives rx = right and ry = up; at 90 degrees rx = up and ry =
            // -right.
            const float a = p->rotation * math::Deg2Rad, h = p->size * 0.5f;
            const Vector3 rx = (right * std::cos(a) + up * std::sin(a)) * h;
            const Vector3 ry = (up * std::cos(a) - right * std::sin(a)) * h;
            // Corners go round the square from lower left by way of upper left, the order
            // DrawStreamQuads gets its four vertices in.
            verts.push_back({p->position - rx - ry, {0, 0}, p->color});
            verts.push_back({p->position - rx + ry, {0, 1}, p->color});
            verts.push_back({p->position + rx + ry, {1, 1}, p->color});
            verts.push_back({p->position + rx - ry, {1, 0}, p->color});
        }
        glBlendFunc(GL_SRC_ALPHA, b.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        cache.BindTexture(b.texture, mipLimit);
        cache.DrawStreamQuads(verts);
        ++stats->drawCalls;
        // Two triangles a quad.
        stats->triangles += static_cast<int>(order.size() * 2);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Gathers the world canvases, sorts them, merges their commands into runs of one texture, then
// streams everything once and draws run by run. The canvases and runs hold pointers into `q.ui`,
// which must not change until the last draw.
void RenderSystem::Impl::DrawWorldUi(const CameraView& v, DrawQueue& q, const RoomSight* sight) {
    struct Canvas {
        const UiBatch* batch;
        ViewRect seen;
    };
    std::vector<Canvas> canvases;
    for (const UiBatch& b : q.ui) {
        if (!b.worldSpace) continue;
        const Bounds box = WorldBounds(b);
        // Without `sight` nothing is skipped here, not even canvases outside the view.
        if (sight && (!v.Visible(box) || sight->Hides(box))) continue;
        canvases.push_back({&b, SeenAt(v.viewProj, Corners(box, Matrix4(1.0f)))});
    }
    if (canvases.empty()) return;
    // Far canvases first, so that nearer ones blend over them.
    std::stable_sort(canvases.begin(), canvases.end(), [&](const Canvas& a, const Canvas& b) {
        return glm::dot(Vector3(a.batch->worldMatrix[3]) - v.position, v.forward) >
               glm::dot(Vector3(b.batch->worldMatrix[3]) - v.position, v.forward);
    });
    // One stream for all, in the world. Canvases that share no part of the view, in a row of the
    // order, do not blend over one another: their first parts are drawn together, then their
    // second parts, and so on, so that the seats' screens, alike in their parts and textures, take
    // one draw a part between them.
    struct Run {
        // Points at the command's own texture reference; runs are compared by the texture it
        // holds, not by this address.
        const TextureRef* texture;
        bool coverage;
        std::uint32_t first, count;
    };
    std::vector<Run> runs;
    std::vector<gl::StreamVertex> verts;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> bases;
    for (std::size_t i = 0; i < canvases.size();) {
        std::size_t end = i + 1;
        // Whether canvas k can join the group that starts at i: it must overlap none of those
        // already in it.
        auto clear = [&](std::size_t k) {
            if (canvases[k].seen.Empty()) return false;
            for (std::size_t m = i; m < k; ++m)
                if (canvases[m].seen.Overlaps(canvases[k].seen)) return false;
            return true;
        };
        // The group stops at the first canvas that cannot join, since taking a later one would
        // draw it before the one passed over. A canvas with an empty rectangle stays in a group
        // alone.
        if (!canvases[i].seen.Empty())
            while (end < canvases.size() && clear(end)) ++end;
        bases.clear();
        std::size_t parts = 0;
        for (std::size_t k = i; k < end; ++k) {
            const UiBatch& b = *canvases[k].batch;
            // Where this canvas's vertices begin in the shared stream. If the first canvas has 8,
            // index 3 of the second becomes 11.
            bases.push_back(static_cast<std::uint32_t>(verts.size()));
            for (const UiVertex& u : b.vertices)
                verts.push_back({Vector3(b.worldMatrix * Vector4(u.position, 0, 1)), u.uv, u.color});
            parts = std::max(parts, b.commands.size());
        }
        // Parts on the outside, canvases on the inside: two canvases, each with a 6-index panel
        // and then 6 indices of text, give runs (0, 12) and (12, 12) when their textures match, so
        // two draws instead of four.
        for (std::size_t part = 0; part < parts; ++part)
            for (std::size_t k = i; k < end; ++k) {
                const UiBatch& b = *canvases[k].batch;
                // Canvases may have fewer parts than the longest in the group.
                if (part >= b.commands.size()) continue;
                const UiCommand& c = b.commands[part];
                const auto first = static_cast<std::uint32_t>(indices.size());
                for (std::uint32_t n = 0; n < c.indexCount; ++n)
                    indices.push_back(bases[k - i] + b.indices[c.firstIndex + n]);
                // Indices are only ever appended, so a matching command directly follows the last
                // run and can extend it. This also joins runs across two groups without changing
                // the order.
                if (!runs.empty() && *runs.back().texture == c.texture && runs.back().coverage == c.alphaTexture)
                    runs.back().count += c.indexCount;
                else
                    runs.push_back({&c.texture, c.alphaTexture, first, c.indexCount});
            }
        i = end;
    }
    ui.Use();
    glUniformMatrix4fv(ui.Uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(v.viewProj));
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    cache.Stream(verts, indices);
    for (const Run& r : runs) {
        glUniform1i(ui.Uniform("uCoverage"), r.coverage ? 1 : 0);
        cache.BindTexture(*r.texture, 0);
        cache.DrawStreamed(r.first, r.count);
        ++stats->drawCalls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws the screen's canvases by `sortOrder`, batch by batch and command by command, with no
// merging. With `scissor` set this only moves the scissor rectangle; it does not enable the test.
void RenderSystem::Impl::DrawScreenUi(DrawQueue& q, int w, int h, bool scissor) {
    std::vector<const UiBatch*> batches;
    for (const UiBatch& b : q.ui)
        if (!b.worldSpace) batches.push_back(&b);
    if (batches.empty()) return;
    // Stable, so batches of equal order keep their place in the queue.
    std::stable_sort(batches.begin(), batches.end(),
                     [](const UiBatch* a, const UiBatch* b) { return a->sortOrder < b->sortOrder; });
    Matrix4 m(1.0f);
    // Maps pixels to clip space with the origin at the lower left: at a width of 800, x = 0, 400
    // and 800 become -1, 0 and 1.
    m[0][0] = 2.0f / float(w);
    m[1][1] = 2.0f / float(h);
    m[3] = Vector4(-1, -1, 0, 1);
    glViewport(0, 0, w, h);
    ui.Use();
    glUniformMatrix4fv(ui.Uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(m));
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    std::vector<gl::StreamVertex> verts;
    for (const UiBatch* b : batches) {
        ToStream(*b, verts);
        cache.Stream(verts, b->indices);
        for (const UiCommand& c : b->commands) {
            // A clip without width means unclipped. The rectangle is then opened to the whole
            // target, or the previous command's clip would still apply.
            if (scissor && c.clip.width > 0) {
                glScissor(GLint(c.clip.x), GLint(c.clip.y), GLsizei(std::ceil(c.clip.width)),
                          GLsizei(std::ceil(c.clip.height)));
            } else if (scissor) {
                glScissor(0, 0, w, h);
            }
            glUniform1i(ui.Uniform("uCoverage"), c.alphaTexture ? 1 : 0);
            cache.BindTexture(c.texture, 0);
            cache.DrawStreamed(c.firstIndex, c.indexCount);
            ++stats->drawCalls;
        }
    }
    // Keeps the last command's clip from cutting into later drawing.
    if (scissor) glScissor(0, 0, w, h);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace kv
