/*
 * Compiles and links shader pairs, caches uniform locations by name and logs GL errors. Build has
 * to succeed before Use and Uniform serve a purpose, and Destroy forgets the locations along with
 * the program they belong to.
 */
#include "engine/render/GlProgram.hpp"

#include "engine/core/Log.hpp"

#include <vector>

namespace kv::gl {

namespace {

GLuint Compile(GLenum kind, const std::string& source, std::string* log) {
    GLuint s = glCreateShader(kind);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so an empty log still reads as a terminated string.
        std::vector<char> buf(static_cast<std::size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, buf.data());
        *log = buf.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

bool Program::Build(const std::string& name, const char* vertex, const char* fragment, const std::string& defines,
                    std::string* error) {
    // GLSL ES wants the version line first. `defines` must end in a newline of its own, as the
    // precision line follows directly.
    const std::string head = "#version 300 es\n" + defines + "precision highp float;\nprecision highp int;\n";
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex, &log);
    // Skipped after a vertex failure, so the log keeps that first message.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, head + fragment, &log) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (error) *error = "shader " + name + " does not compile: " + log;
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    // Bindings take effect at the link, so they come before it. The numbers match the attribute
    // slots GpuCache fills.
    glBindAttribLocation(id_, 0, "aPos");
    glBindAttribLocation(id_, 1, "aNormal");
    glBindAttribLocation(id_, 2, "aUv");
    glBindAttribLocation(id_, 3, "aColor");
    glLinkProgram(id_);
    // Attached shaders are only marked here; GL frees them once the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048] = {};
        glGetProgramInfoLog(id_, sizeof buf, nullptr, buf);
        if (error) *error = "shader " + name + " does not link: " + buf;
        Destroy();
        return false;
    }
    return true;
}

void Program::Destroy() {
    if (id_) glDeleteProgram(id_);
    id_ = 0;
    uniforms_.clear();
}

GLint Program::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint loc = glGetUniformLocation(id_, name);
    // A -1 is cached too, so an unused name asks the driver only once.
    uniforms_.emplace(name, loc);
    return loc;
}

void ErrorReporter::Check(const char* where) {
    // GL may hold several error flags, so they are read until none is left.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        if (reported_.emplace(e, where).second) Log::Error("GL error 0x{:04X} while {}", e, where);
    }
}

}  // namespace kv::gl
