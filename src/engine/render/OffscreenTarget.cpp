/*
 * Redirects drawing into a private framebuffer for the lifetime of an object. The constructor
 * saves the bound framebuffer and viewport before binding its own, and the destructor puts them
 * back. Nested targets must therefore end in the reverse order of their making, on the same
 * context.
 */
#include "engine/render/OffscreenTarget.hpp"

#include <GLES3/gl3.h>

namespace kv {

struct OffscreenTarget::Impl {
    GLint previous = 0;
    GLint viewport[4]{};
    GLuint fbo = 0, rb[2]{};
    int width = 0, height = 0;
    bool ok = false;
};

OffscreenTarget::OffscreenTarget(int w, int h) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.width = w;
    s.height = h;
    // Must be read before the bind below, or the destructor would restore this target instead of
    // the one before it.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.previous);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    glGenFramebuffers(1, &s.fbo);
    glGenRenderbuffers(2, s.rb);
    glBindRenderbuffer(GL_RENDERBUFFER, s.rb[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, s.rb[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.rb[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.rb[1]);
    s.ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glViewport(0, 0, w, h);
}

OffscreenTarget::~OffscreenTarget() {
    Impl& s = *impl_;
    // Rebinding comes first: deleting a bound framebuffer would drop the binding to 0, not to the
    // earlier target.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(s.previous));
    glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    glDeleteFramebuffers(1, &s.fbo);
    glDeleteRenderbuffers(2, s.rb);
}

bool OffscreenTarget::ok() const { return impl_->ok; }

void OffscreenTarget::Clear(Color c) {
    // glClear obeys the scissor box and the write masks, so state left by earlier drawing could
    // leave part of the target, its alpha or its depth uncleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, impl_->width, impl_->height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace kv
