#pragma once
#include "engine/audio/Audio.h"

#include <memory>

namespace Game::Audio {
class GameFx;
}

namespace App::Audio {

// Placeholder sounds made by code until recorded ones arrive: one clip per kind of leg, the hatch, the goal, the
// buttons and the level's results.
void ConfigureFx(Game::Audio::GameFx& fx);
// A gentle looping music track.
std::shared_ptr<Engine::AudioClip> MakeMusic();

} // namespace App::Audio
