#pragma once
// Internal to the render folder: compiled GLES programs and their uniforms.
#include <GLES3/gl3.h>

#include <set>
#include <string>
#include <unordered_map>

namespace kv::gl {

class Program {
public:
    // Builds from GLSL ES 3.00 bodies; `defines` lines go after the version line.
    bool Build(const std::string& name, const char* vertex, const char* fragment, const std::string& defines,
               std::string* error);
    void Destroy();
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name);  // cached; -1 when the program does not use it
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

// Reports each GL error once per place where it was seen: a broken draw would otherwise flood the
// log every frame.
class ErrorReporter {
public:
    void Check(const char* where);

private:
    std::set<std::pair<GLenum, std::string>> reported_;
};

}  // namespace kv::gl
