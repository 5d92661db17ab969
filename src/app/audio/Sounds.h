#pragma once
#include "engine/audio/Audio.h"

#include <map>
#include <memory>
#include <string>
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

// How loud each effect is made (its loudest 400 ms, in LUFS), from config/mix.json: every effect at one level
// beside the music, the fanfares a little above, none past the peak ceiling.
struct EffectLevels {
    float loudness = -27.0f;
    float peak = 0.8f;
    std::map<std::string, float> byName;

    static EffectLevels Load(const std::string& source = "config/mix.json");
    float For(const std::string& name) const;
    void Apply(Engine::AudioClip& clip) const;
};
double MaxMomentaryLoudness(const Engine::AudioClip& clip);

} // namespace App::Audio
