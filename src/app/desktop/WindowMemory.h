#pragma once
#include "app/Options.h"
#include "engine/sdl/Window.h"

namespace Engine {
class Preferences;
}

namespace App::Desktop {

// The window as the player left it, kept in the stored preferences: size, position and full screen.
namespace WindowMemory {

inline constexpr const char* WIDTH = "window_width";
inline constexpr const char* HEIGHT = "window_height";
inline constexpr const char* X = "window_x";
inline constexpr const char* Y = "window_y";
inline constexpr const char* FULLSCREEN = "window_fullscreen";

// The remembered place into the options of a window about to open (a --size given on the command line wins
// over the remembered size); the minimum size and the icon from the game's data.
void Restore(Engine::Sdl::WindowOptions& window, const Options& options, const Engine::Preferences& preferences);
// Stores the window's place and saves the preferences.
void Remember(const Engine::Sdl::Window& window, Engine::Preferences& preferences);

} // namespace WindowMemory

} // namespace App::Desktop
