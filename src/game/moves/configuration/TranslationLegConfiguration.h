#pragma once
#include "engine/KeyframeCurve.h"
#include "game/moves/core/LegType.h"

#include <memory>

namespace Game::Characters {
class Creature;
}
namespace Game::Moves::Animations {
class TranslationLegAnimation;
}

namespace Game::Moves::Configuration {

// A leg that moves a creature from cell to cell: translationXz runs 0 (start cell) to 1 (target cell), values
// outside overshoot; translationY is the height itself. An empty curve leaves that part of the position alone.
struct TranslationLegConfiguration {
    Core::LegType type = Core::LegType::WALK;
    Engine::KeyframeCurve translationXz;
    Engine::KeyframeCurve translationY;

    std::unique_ptr<Animations::TranslationLegAnimation> Animate(Characters::Creature& creature) const;
};

} // namespace Game::Moves::Configuration
