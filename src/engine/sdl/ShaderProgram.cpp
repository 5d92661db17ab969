/*
 * Compiles a vertex and a fragment shader and links them into one GL program. Build drops the
 * earlier program, compiles each stage, then links; a failure at any step throws through Fail
 * after the GL objects made so far are deleted, which leaves program_ at 0.
 */
#include "engine/sdl/ShaderProgram.h"

#include "engine/Error.h"

#include <vector>

namespace Engine::Sdl {
namespace {
GLuint Compile(GLenum stage, const char* source)
{
    GLuint shader = Gl::CreateShader(stage);
    Gl::ShaderSource(shader, 1, &source, nullptr);
    Gl::CompileShader(shader);
    GLint ok = GL_FALSE;
    Gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        Gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zero byte, so log.data() is a valid string even when the driver reports a
        // length of 0.
        std::vector<char> log(std::size_t(length > 1 ? length : 1), '\0');
        Gl::GetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        Gl::DeleteShader(shader);
        Fail("Shader compilation failed: ", log.data());
    }
    return shader;
}
} // namespace

ShaderProgram::~ShaderProgram() { Release(); }

void ShaderProgram::Release()
{
    // Skipped when the GL entry point is not loaded; the id is cleared either way.
    if (program_ && Gl::DeleteProgram) Gl::DeleteProgram(program_);
    program_ = 0;
}

void ShaderProgram::Build(const char* vertexSource, const char* fragmentSource)
{
    Release();
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        Gl::DeleteShader(vertex);
        throw;
    }
    program_ = Gl::CreateProgram();
    Gl::AttachShader(program_, vertex);
    Gl::AttachShader(program_, fragment);
    Gl::LinkProgram(program_);
    // GL keeps an attached shader until its program is deleted, so only the program needs
    // releasing later.
    Gl::DeleteShader(vertex);
    Gl::DeleteShader(fragment);
    GLint ok = GL_FALSE;
    Gl::GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        Gl::GetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(std::size_t(length > 1 ? length : 1), '\0');
        Gl::GetProgramInfoLog(program_, GLsizei(log.size()), nullptr, log.data());
        Release();
        Fail("Shader link failed: ", log.data());
    }
}

} // namespace Engine::Sdl
