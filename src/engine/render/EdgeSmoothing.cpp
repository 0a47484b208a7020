/*
 * Keeps an offscreen colour texture and depth buffer for the scene, and runs the smoothing program
 * from that texture into another framebuffer. BindSceneTarget leaves the scene's framebuffer bound
 * for drawing, and SmoothEdges counts on it still being bound when it starts.
 */
#include "engine/render/RenderImpl.hpp"

namespace kv {

bool RenderSystem::Impl::BindSceneTarget(SceneTarget& t, int w, int h) {
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depth);
    }
    // Only a new size remakes the storage; the same GL names are filled and attached again.
    if (t.width != w || t.height != h) {
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        t.width = w;
        t.height = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// One full-screen pass from a scene texture into the target; the depth is not needed after.
void RenderSystem::Impl::SmoothEdges(const SceneTarget& from, GLuint target, int w, int h) {
    const GLenum depthOnly = GL_DEPTH_ATTACHMENT;
    // This acts on the bound framebuffer, so it must come before the target is bound. It spares a
    // tiled GPU from writing the depth out to memory.
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depthOnly);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    smooth.Use();
    // One pixel's step in texture coordinates: 0.00125 across for a width of 800.
    glUniform2f(smooth.Uniform("uTexel"), 1.0f / float(w), 1.0f / float(h));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from.color);
    cache.DrawFullScreen();
    ++stats->drawCalls;
    glEnable(GL_DEPTH_TEST);
}

}  // namespace kv
