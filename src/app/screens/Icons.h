#pragma once
#include <memory>
#include <string>

namespace Engine {
struct Texture;
}

namespace App::Screens {

// White interface shapes drawn by code, tinted by the image's colour: "disc", "ring", "star", "lock", "rounded"
// (a rectangle with rounded corners), "creature" (the loading screen's little beetle), and the buttons' marks
// "restart", "undo", "hint", "menu", "settings" and "back". Made once, then shared.
std::shared_ptr<Engine::Texture> Icon(const std::string& name);

} // namespace App::Screens
