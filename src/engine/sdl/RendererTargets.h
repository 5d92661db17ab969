#pragma once
#include "engine/sdl/GlFunctions.h"

namespace Engine::Sdl {

// The window's own depth format (asked of the window's framebuffer, which must be bound), so that faces
// meeting at an edge resolve their tie the same way offscreen as they would in the window.
GLenum WindowDepthFormat();

// A colour and a depth texture of the given size with a framebuffer drawing into them; false (nothing left
// made) when the framebuffer is not complete.
bool MakeColorAndDepth(int width, int height, GLenum depthFormat, GLuint& framebuffer, GLuint& color, GLuint& depth);

} // namespace Engine::Sdl
