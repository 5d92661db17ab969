#pragma once
#include "engine/audio/Audio.h"

#include <memory>
#include <vector>

namespace Game::Audio {
class GameFx;
}

namespace App::Audio {

// Placeholder sounds made by code until recorded ones arrive: one clip per kind of leg, the hatch, the goal, the
// buttons and the level's results.
void ConfigureFx(Game::Audio::GameFx& fx);
// The same in two steps: the clips made (on any thread: it touches nothing shared), then handed to the effects.
using PreparedFx = std::vector<std::shared_ptr<Engine::AudioClip>>;
PreparedFx PrepareFx();
// One clip at a time, for a build that makes them between frames: PrepareFx is every index in order.
std::size_t FxCount();
std::shared_ptr<Engine::AudioClip> PrepareFx(std::size_t index);
void ApplyFx(const PreparedFx& clips, Game::Audio::GameFx& fx);
// A gentle looping music track.
std::shared_ptr<Engine::AudioClip> MakeMusic();

} // namespace App::Audio
