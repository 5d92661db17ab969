#pragma once
#include "engine/audio/Audio.h"
#include "framework/audio/Fx.h"

#include <memory>

namespace Game::Characters {
class Character;
}
namespace Game::Moves::Core {
class Leg;
}
namespace Game::Moves::Sequences {
class Sequence;
}

namespace Game::Audio {

// Every sound effect of the game, played through the sound-effect switch's one audio source. Its own logic is
// which clip a started leg of a move plays.
class GameFx : public Quillon::Audio::Fx {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    Clip allLevelsCompleted;
    Clip bounce;
    Clip button;
    Clip characterSelected;
    Clip coinIncrease;
    Clip fall;
    Clip fireworks;
    Clip flyBumblebee;
    Clip flyButterfly;
    Clip goalReached;
    Clip hatch;
    Clip hint;
    Clip jump;
    Clip land;
    Clip levelCompleted;
    Clip outOfMoves;
    Clip pushed;
    Clip stop;
    Clip takeOff;
    Clip undo;
    Clip walkSnail;
    Clip walkLadybug;
    Clip walkSpider;
    Clip walkCaterpillar;
    Clip walkBeetle;
    Clip walkCockroach;
    Clip crawlCockroach;

    void PlayCharacterLegAudio(const Characters::Character& character, const Moves::Core::Leg& leg);
    void PlayWalk(const Characters::Character& character);
    void PlayFly(const Characters::Character& character);
    // `bounce` when the leg starts on a cell holding a character.
    void PlayBounce(const Moves::Core::Leg& leg);
    void PlayEggPushLegAudio(const Moves::Core::Leg& leg);
    void PlayHatchLegAudio(const Moves::Core::Leg& leg);
    // The sound of a started leg by the kind of the sequence it belongs to.
    void PlaySequenceLegAudio(const Moves::Sequences::Sequence& sequence, const Moves::Core::Leg& leg);

private:
    // A clip that was never given stays silent.
    void PlayIfAny(const Clip& clip);
};

} // namespace Game::Audio
