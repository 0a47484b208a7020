/*
 * Makes an OpenGL ES 3 context that draws with no window, into a framebuffer of its own. Create
 * goes from display to config to context, then makes the context current before Resize allocates
 * the colour and depth-stencil storage. Each failed step returns null with a reason, and the
 * destructor takes down however much was built. The GL calls here act on the calling thread's
 * current context, so MakeCurrent must come before them.
 */
#include "engine/render/RenderSystem.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>

namespace kv {

struct HeadlessGl::Impl {
    // These start values show how far creation got, and the destructor reads them to decide what
    // to release.
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint fbo = 0, color = 0, depth = 0;
};

namespace {

EGLDisplay SurfacelessDisplay() {
    // Asked with no display, EGL lists its client extensions, or gives null if it cannot, so `ext`
    // is tested before the search.
    const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (ext && std::strstr(ext, "EGL_MESA_platform_surfaceless") && getPlatformDisplay)
        return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<HeadlessGl> HeadlessGl::Create(int width, int height, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return std::unique_ptr<HeadlessGl>();
    };
    // From here on an early return destroys `gl`, so the failure paths need no clean-up of their
    // own.
    std::unique_ptr<HeadlessGl> gl(new HeadlessGl());
    gl->impl_ = std::make_unique<Impl>();
    Impl& m = *gl->impl_;
    m.display = SurfacelessDisplay();
    if (m.display == EGL_NO_DISPLAY || !eglInitialize(m.display, nullptr, nullptr))
        return fail("no EGL display without a window");
    const char* ext = eglQueryString(m.display, EGL_EXTENSIONS);
    // MakeCurrent binds the context with EGL_NO_SURFACE, which EGL accepts only with this
    // extension.
    if (!ext || !std::strstr(ext, "EGL_KHR_surfaceless_context")) return fail("EGL cannot draw without a surface");
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("EGL offers no OpenGL ES");
    const EGLint attrs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed and still match nothing, hence the test of `count`.
    if (!eglChooseConfig(m.display, attrs, &config, 1, &count) || count < 1) return fail("no GLES 3 EGL config");
    const EGLint ctxAttrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    m.context = eglCreateContext(m.display, config, EGL_NO_CONTEXT, ctxAttrs);
    if (m.context == EGL_NO_CONTEXT) return fail("no GLES 3.0 context");
    gl->MakeCurrent();
    gl->Resize(width, height);
    // Checks the framebuffer that Resize has just left bound.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return fail("framebuffer incomplete");
    return gl;
}

HeadlessGl::~HeadlessGl() {
    if (!impl_ || impl_->display == EGL_NO_DISPLAY) return;
    if (impl_->context != EGL_NO_CONTEXT) {
        // The deletes below act on whichever context is current, so it must be this one.
        MakeCurrent();
        glDeleteFramebuffers(1, &impl_->fbo);
        GLuint rbs[] = {impl_->color, impl_->depth};
        glDeleteRenderbuffers(2, rbs);
        // A context still current is not destroyed until it is released, so it is let go first.
        eglMakeCurrent(impl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(impl_->display, impl_->context);
    }
    eglTerminate(impl_->display);
}

void HeadlessGl::MakeCurrent() {
    eglMakeCurrent(impl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, impl_->context);
    // Still zero when Create calls this, as Resize makes the framebuffer only afterwards.
    if (impl_->fbo) glBindFramebuffer(GL_FRAMEBUFFER, impl_->fbo);
}

void HeadlessGl::Resize(int width, int height) {
    // An attachment with no area leaves a framebuffer incomplete, so 0 by 0 becomes 1 by 1.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    Impl& m = *impl_;
    // The names are made once; later calls only give them new storage, which discards the picture.
    if (!m.fbo) {
        glGenFramebuffers(1, &m.fbo);
        glGenRenderbuffers(1, &m.color);
        glGenRenderbuffers(1, &m.depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, m.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, m.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m.depth);
    glViewport(0, 0, width_, height_);
}

// Blocks until the GL commands issued so far have completed.
void HeadlessGl::Finish() { glFinish(); }

}  // namespace kv
