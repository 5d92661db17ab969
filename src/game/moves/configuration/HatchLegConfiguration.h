#pragma once
#include "engine/KeyframeCurve.h"
#include "game/moves/core/LegType.h"

#include <memory>

namespace Game::Characters {
class Character;
class Egg;
}
namespace Game::Moves::Animations {
class HatchLegAnimation;
}

namespace Game::Moves::Configuration {

// An egg breaking open: the new character grows by characterScale over duration seconds.
struct HatchLegConfiguration {
    Core::LegType legType = Core::LegType::HATCH;
    Engine::KeyframeCurve characterScale;
    float duration = 1.0f;

    std::unique_ptr<Animations::HatchLegAnimation> Animate(Characters::Egg& egg, Characters::Character& character) const;
};

} // namespace Game::Moves::Configuration
