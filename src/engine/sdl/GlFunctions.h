/*
 * Makes one list of OpenGL calls into a set of global function pointers, so that the renderer
 * writes Gl::Clear where it would otherwise call glClear. The list is a macro that takes another
 * macro: here it is expanded into declarations, and in GlFunctions.cpp into the definitions and
 * into the lookups of Load. A context must be current when Load runs, and Load must have returned
 * true before the pointers are used. One absent symbol fails the whole load, so a call put on the
 * list becomes a requirement for running at all.
 */
#pragma once
// The OpenGL 3.3 core entry points the renderer uses, loaded through SDL at context creation. Kept to a short
// list on purpose: no loader library, no compatibility-profile calls.
#include <GL/glcorearb.h>

// A row holds the pointer type from glcorearb.h, the name inside Gl and the symbol to look up. The
// row for Clear becomes "extern PFNGLCLEARPROC Clear;" here, a null pointer in GlFunctions.cpp and
// a lookup of "glClear" in Load, so a new call needs just one new row. Type and symbol must belong
// together: Load casts the address, so the compiler cannot notice a mismatch. Rows have no
// separators because the macro passed in brings its own semicolons. Rows before the last need the
// closing backslash, and a // comment among them would swallow those that follow.
#define MEADOW_GL_FUNCTIONS(X)                                                                                        \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                                                    \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                                              \
    X(PFNGLGETERRORPROC, GetError, glGetError)                                                                       \
    X(PFNGLCLEARPROC, Clear, glClear)                                                                                \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                                                 \
    X(PFNGLCLEARDEPTHPROC, ClearDepth, glClearDepth)                                                                 \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                                             \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                                          \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                                            \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                                                    \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                                                    \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                                                       \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                                                    \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                                                       \
    X(PFNGLSCISSORPROC, Scissor, glScissor)                                                                          \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                                                 \
    X(PFNGLREADBUFFERPROC, ReadBuffer, glReadBuffer)                                                                 \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                                              \
    X(PFNGLFINISHPROC, Finish, glFinish)                                                                             \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                                                  \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                                                  \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                                         \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)                                   \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer)                          \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)                             \
    X(PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC, GetFramebufferAttachmentParameteriv, glGetFramebufferAttachmentParameteriv) \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)                                               \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)                                               \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage)                                      \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)                                      \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer, glBlitFramebuffer)                                                  \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                                                  \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                                                  \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                                         \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                                                 \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                                                 \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                                                 \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)                                                        \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                                                        \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray)                          \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)                                      \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                                           \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                                                 \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                                              \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                                              \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                                                 \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, glTexSubImage2D)                                                        \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                                                        \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                                                     \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                                                        \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap, glGenerateMipmap)                                                     \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                                           \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                                           \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                                                        \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                                              \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                                               \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                                           \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                                                        \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                                           \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                                              \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                                           \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                                            \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                                                        \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                                                 \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                                         \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                                                    \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                                                    \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv, glUniform3fv)                                                                 \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv, glUniform4fv)                                                                 \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv, glUniformMatrix3fv)                                               \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)

namespace Engine::Sdl::Gl {

// The extern matters because the header may be included in many source files, while the one
// definition of each pointer stands in GlFunctions.cpp. `symbol` goes unused in this expansion,
// but the rows pass three arguments, so the macro must accept three. It is undefined straight
// after use, whereas MEADOW_GL_FUNCTIONS has to stay defined for GlFunctions.cpp to expand it
// again.
#define MEADOW_GL_DECLARE(type, name, symbol) extern type name;
// These are plain globals shared by the whole program and written by Load without a lock, so Load
// has to finish before another thread calls through them. On some platforms an address holds only
// for the context it was looked up in, so a new context calls for a new Load.
MEADOW_GL_FUNCTIONS(MEADOW_GL_DECLARE)
#undef MEADOW_GL_DECLARE

// Resolves every entry point through the current context; false (with the missing name) if one is absent.
bool Load(const char** missing);

} // namespace Engine::Sdl::Gl
