/*
 * Draws the sun's depth maps and hands the frame's lighting the matrix to look them up with.
 * Casters are split between a cached map, for what is static or has long stood still, and a second
 * map for what moves. A key hashed from the still casters, together with the snapped centre and
 * the sun's direction, decides whether the cached map is kept. The draws must run between
 * BeginShadowPass and EndShadowPass, which set up and partly restore the GL state.
 */
#include "engine/render/RenderImpl.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/scene/Transform.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace kv {

namespace {

constexpr float kHalfSize = 32;  // metres covered on each side of the centre
// The light's eye stands half of this back from the centre, so the box reaches 80 metres either
// way along the sun's direction.
constexpr float kDepth = 160;
constexpr float kSnap = 8;         // the centre moves in steps, so the cached map stays valid while walking
constexpr int kStillUpdates = 30;  // about half a second without a change counts as standing still

// The final cast is what makes the static_cast in UpdateShadows valid.
bool Casts(const Renderer& r) {
    if (!r.castShadows) return false;
    const Material* m = r.sharedMaterial().get();
    return m && m->shader != ShaderKind::Ghost && m->blend != BlendMode::Transparent &&
           m->blend != BlendMode::Additive && dynamic_cast<const MeshRenderer*>(&r);
}

}  // namespace

// Depth writes must be on and the scissor off before the maps are cleared, as glClear obeys both.
// With culling off, one-sided meshes cast from either side. The polygon offset pushes stored depth
// away from the sun, more on steep slopes, against self-shadowing.
void RenderSystem::Impl::BeginShadowPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadow.fbo);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    depth.Use();
    glUniformMatrix4fv(depth.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(shadow.viewProj));
}

// Restores only the offset and the colour mask; framebuffer, viewport, culling and blending stay
// as the pass left them.
void RenderSystem::Impl::EndShadowPass() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void RenderSystem::Impl::UpdateShadows(const RenderSettings&, const RenderRegistry& reg, const Light& sun,
                                       FrameLighting& lit) {
    SunShadow& sh = shadow;
    const Vector3 fwd = sun.transform().forward();
    Vector3 centre{0, 0, 0};
    // Around the viewer rather than ahead of it, so that turning round redraws nothing.
    if (const Camera* cam = Camera::main()) centre = cam->transform().position();
    // Rounds to the nearest step: 11 goes to 8 and 13 to 16.
    centre = glm::floor(centre / kSnap + 0.5f) * kSnap;
    centre.y = 0;

    // The sun is compared with the direction last drawn, not last frame's, so slow turning adds up
    // until it passes one degree.
    bool moved = centre != sh.center || glm::dot(fwd, sh.sunForward) < std::cos(1.0f * math::Deg2Rad);
    if (moved) {
        sh.center = centre;
        sh.sunForward = fwd;
        // A nearly vertical sun would be parallel to the usual up vector and leave the rotation
        // undefined, so another is used.
        Matrix4 view = glm::inverse(
            math::TRS(centre - fwd * (kDepth * 0.5f),
                      math::LookRotation(fwd, std::fabs(fwd.y) > 0.99f ? math::Forward : math::Up), {1, 1, 1}));
        Matrix4 proj(1.0f);
        proj[0][0] = 1.0f / kHalfSize;
        proj[1][1] = 1.0f / kHalfSize;
        // Maps distance from the eye to clip depth: 0 gives -1, 80 gives 0 and 160 gives 1.
        proj[2][2] = 2.0f / kDepth;
        proj[3][2] = -1;
        sh.viewProj = proj * view;
    }
    CameraView lightView;
    lightView.viewProj = sh.viewProj;
    {
        const Matrix4& m = sh.viewProj;
        auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        // A point is inside the box when -w <= x, y, z <= w; each sum or difference of rows is one
        // of these six tests.
        lightView.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                            row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    }

    std::uint64_t key = reg.staticVersion * 1000003u;
    std::vector<const MeshRenderer*> statics, dynamics;
    std::unordered_map<const Renderer*, SunShadow::Stillness> stillness;
    stillness.reserve(sh.stillness.size());
    ++sh.updates;
    for (const Renderer* r : reg.renderers) {
        if (!Casts(*r)) continue;
        const auto* mr = static_cast<const MeshRenderer*>(r);
        MeshFilter* f = mr->filter();
        if (!f || !f->mesh) continue;
        // Includes the mesh's version, so a reshaped mesh counts as changed even if it never
        // moves.
        const std::uint64_t stamp = r->transform().changeStamp() * 1000003u + f->mesh->version();
        bool still = r->isStatic;
        if (!still) {
            auto it = sh.stillness.find(r);
            SunShadow::Stillness s = it != sh.stillness.end() ? it->second : SunShadow::Stillness{};
            // A change restarts the count: a stamp new at update 100 counts as still from update
            // 130.
            if (s.stamp != stamp) s = {stamp, sh.updates};
            stillness[r] = s;
            still = sh.updates - s.since >= kStillUpdates;
        }
        if (still) {
            key = key * 31u + stamp + reinterpret_cast<std::uintptr_t>(r);
            // Not culled here, so that the key covers the whole list; draw culls it instead.
            statics.push_back(mr);
        } else if (lightView.Visible(r->bounds())) {
            dynamics.push_back(mr);
        }
    }
    // Only renderers seen this time were copied over, so entries for removed ones drop out.
    sh.stillness = std::move(stillness);

    BeginShadowPass();
    auto draw = [&](GLuint tex, int size, const std::vector<const MeshRenderer*>& list, bool cull) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex, 0);
        glViewport(0, 0, size, size);
        glClear(GL_DEPTH_BUFFER_BIT);
        // What is smaller than a texel of the map casts no shadow of its own.
        const float texel = 2 * kHalfSize / float(size);
        for (const MeshRenderer* r : list) {
            if (cull && !lightView.Visible(r->bounds())) continue;
            const Matrix4& model = r->transform().localToWorld();
            // The allowed error is one texel, turned into mesh units: a texel of 0.03 metres at
            // scale 2 allows 0.015.
            const gl::GpuMesh* gm = cache.Mesh(CoarsestWithin(r->filter()->mesh, texel / LargestScale(model)));
            if (!gm) continue;
            glUniformMatrix4fv(depth.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
            glBindVertexArray(gm->vao);
            GLsizei count = 0;
            // Materials do not matter for depth, so one draw from index 0 to the furthest submesh
            // end covers them all.
            for (const auto& s : gm->submeshes) count = std::max(count, s.first + s.count);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
            ++stats->drawCalls;
        }
        glBindVertexArray(0);
    };
    if (moved || key != sh.staticKey) {
        sh.staticKey = key;
        ++sh.redraws;
        draw(sh.staticTex, sh.staticSize, statics, true);
    }
    // When the last mover goes, the map is drawn once more with an empty list, which clears its
    // old shadow; after that it is left alone.
    if (!dynamics.empty() || !sh.dynamicEmpty) {
        draw(sh.dynamicTex, sh.dynamicSize, dynamics, false);
        sh.dynamicEmpty = dynamics.empty();
    }
    EndShadowPass();

    // Clip space to texture space.
    Matrix4 bias(0.5f);
    // Halves and shifts each axis, so -1 becomes 0 and 1 stays 1.
    bias[3] = Vector4(0.5f, 0.5f, 0.5f, 1.0f);
    lit.shadows = true;
    lit.shadowMatrix = bias * sh.viewProj;
}

}  // namespace kv
