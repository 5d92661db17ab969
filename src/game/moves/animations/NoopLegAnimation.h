/*
 * Gives callers a leg animation that leaves the creature untouched, so waiting needs no special
 * case when legs are applied.
 */
#pragma once
#include "game/moves/animations/LegAnimation.h"

namespace Game::Moves::Animations {

// Waiting: nothing moves.
class NoopLegAnimation : public LegAnimation {
public:
    void Apply(Slots::Slot&, Slots::Slot&, float, const Assets::SharedAssets&) override {}
    Core::LegType Type() const override { return Core::LegType::NOOP; }
};

} // namespace Game::Moves::Animations
