#pragma once
#include "engine/sdl/Screenshot.h"

#include <optional>

struct SDL_Window;

namespace Engine::Sdl {

// What the window shows now, read back from the X server (top row first); nothing where the window is not an
// X11 one.
std::optional<Pixels> WindowPicture(SDL_Window* window);

} // namespace Engine::Sdl
