/*
 * Turns a vertex and a fragment source into one linked program held by its GL name, 0 meaning
 * none. Build drops the old program first, compiles both stages through Compile, links them and
 * throws with the driver's log on failure, so after a failed Build the object holds no program.
 */
#include "engine/sdl/ShaderProgram.h"

#include "engine/Error.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdl {
namespace {
GLuint Compile(GLenum stage, const char* source)
{
#ifdef __EMSCRIPTEN__
    // The same sources on WebGL 2: its version line and default precisions in place of the desktop's line.
    static constexpr std::string_view DESKTOP = "#version 330 core\n";
    std::string text = source;
    if (text.compare(0, DESKTOP.size(), DESKTOP) == 0)
        text.replace(0, DESKTOP.size(), "#version 300 es\nprecision highp float;\nprecision highp int;\n");
    source = text.c_str();
#endif
    GLuint shader = Gl::CreateShader(stage);
    Gl::ShaderSource(shader, 1, &source, nullptr);
    Gl::CompileShader(shader);
    GLint ok = GL_FALSE;
    Gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        Gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length includes the terminator and is 0 for no log; at least one zero byte
        // keeps data() a readable empty string.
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
        // The vertex stage has no other owner yet, so it would leak if the fragment stage threw.
        Gl::DeleteShader(vertex);
        throw;
    }
    program_ = Gl::CreateProgram();
    Gl::AttachShader(program_, vertex);
    Gl::AttachShader(program_, fragment);
    Gl::LinkProgram(program_);
    // GL keeps attached shaders until the program goes, so their names can be given up whether or
    // not the link worked.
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
