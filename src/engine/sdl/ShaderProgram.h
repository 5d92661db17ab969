#pragma once
#include "engine/sdl/GlFunctions.h"

#include <string>

namespace Engine::Sdl {

// One linked GLSL program. Compilation errors are configuration faults of the back end itself.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Throws Engine::ProgrammingError with the driver's log when a stage fails.
    void Build(const char* vertexSource, const char* fragmentSource);
    void Release();
    void Use() const { Gl::UseProgram(program_); }
    GLint Uniform(const char* name) const { return Gl::GetUniformLocation(program_, name); }
    GLuint Id() const { return program_; }

private:
    GLuint program_ = 0;
};

} // namespace Engine::Sdl
