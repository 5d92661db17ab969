/*
 * Defines the renderer's OpenGL function pointers and fills them by symbol name, both expanded
 * from the list in MEADOW_GL_FUNCTIONS.
 */
#include "engine/sdl/GlFunctions.h"

#include <SDL.h>
#include <cstring>

namespace Engine::Sdl::Gl {

#define MEADOW_GL_DEFINE(type, name, symbol) type name = nullptr;
// The pointers are null until Load sets them, so calling through one earlier crashes.
MEADOW_GL_FUNCTIONS(MEADOW_GL_DEFINE)
#undef MEADOW_GL_DEFINE

namespace {
#ifdef __EMSCRIPTEN__
// WebGL clears depth with a float; the renderer's call keeps the desktop's double.
extern "C" void glClearDepthf(GLfloat depth);
// Has the signature of PFNGLCLEARDEPTHPROC, so its address fits the ClearDepth pointer.
void APIENTRY ClearDepthWithFloat(GLdouble depth) { glClearDepthf(GLfloat(depth)); }
#endif

void* Lookup(const char* symbol)
{
#ifdef __EMSCRIPTEN__
    if (std::strcmp(symbol, "glClearDepth") == 0) return reinterpret_cast<void*>(&ClearDepthWithFloat);
#endif
    return SDL_GL_GetProcAddress(symbol);
}
} // namespace

// Stops at the first symbol not found: earlier pointers are set, later ones keep their old value.
// `missing` receives a string literal, which needs no freeing.
bool Load(const char** missing)
{
#define MEADOW_GL_LOAD(type, name, symbol)                                                                            \
    name = reinterpret_cast<type>(Lookup(#symbol));                                                                  \
    if (!name) {                                                                                                     \
        if (missing) *missing = #symbol;                                                                             \
        return false;                                                                                                \
    }
    MEADOW_GL_FUNCTIONS(MEADOW_GL_LOAD)
#undef MEADOW_GL_LOAD
    return true;
}

} // namespace Engine::Sdl::Gl
