/*
 * Defines the OpenGL function pointers, null at first, and fills them by name through SDL in list
 * order.
 */
#include "engine/sdl/GlFunctions.h"

#include <SDL.h>

namespace Engine::Sdl::Gl {

#define MEADOW_GL_DEFINE(type, name, symbol) type name = nullptr;
MEADOW_GL_FUNCTIONS(MEADOW_GL_DEFINE)
#undef MEADOW_GL_DEFINE

bool Load(const char** missing)
{
// Stops at the first name not found: earlier pointers stay set and later ones are not touched. The
// reported name is a string literal, so it stays valid.
#define MEADOW_GL_LOAD(type, name, symbol)                                                                            \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#symbol));                                                   \
    if (!name) {                                                                                                     \
        if (missing) *missing = #symbol;                                                                             \
        return false;                                                                                                \
    }
    MEADOW_GL_FUNCTIONS(MEADOW_GL_LOAD)
#undef MEADOW_GL_LOAD
    return true;
}

} // namespace Engine::Sdl::Gl
