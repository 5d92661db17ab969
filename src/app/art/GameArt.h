#pragma once
#include "engine/Template.h"
#include "game/assets/SharedAssets.h"

#include <string>

namespace Engine {
class Camera;
class Scene;
class SceneObject;
}
namespace Game::Themes {
class LevelSpecificBackground;
}

namespace App::Art {

// Fills the shared assets with the game's look: the move engine's configuration, the creature and egg
// templates with their visuals, the selection marker, the pointing hands and the effects. The character
// templates keep a pointer to `a`, which must stay where it is.
void ConfigureSharedAssets(Game::Assets::SharedAssets& a);

// A one-shot effect from the emitters listed under config/art.json effects.<name>; it removes itself when done.
Engine::Template MakeEffect(const std::string& name);
Engine::Template MakeSelectionMarker();
Engine::Template MakePointingHand(const std::string& name);

// The background picture: a quad far ahead of the camera that fills the view, with the atlas picker on it.
Game::Themes::LevelSpecificBackground* CreateBackground(Engine::Scene& scene, Engine::Camera& camera, int uCount,
                                                        int vCount);

} // namespace App::Art
