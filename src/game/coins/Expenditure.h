#pragma once
#include "engine/Component.h"
#include "engine/audio/Audio.h"

namespace Game::Persistence {
class Progress;
}

namespace Game::Coins {

class CoinInventory;

// What every coin action of a scene shares: the progress, the display that shows a spending, and the sound source.
class Expenditure : public Engine::Component {
public:
    Expenditure(Persistence::Progress& owner, CoinInventory& display, Engine::AudioSource* sound)
        : progress(&owner), coinInventory(&display), fx(sound)
    {
    }

    Persistence::Progress* progress;
    CoinInventory* coinInventory;
    Engine::AudioSource* fx;
};

} // namespace Game::Coins
