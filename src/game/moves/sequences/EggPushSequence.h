/*
 * Declares the sequence for a pushed egg, which plays its legs without any animation state of its
 * own. The egg is not owned and must outlive the sequence.
 */
#pragma once
#include "game/moves/sequences/Sequence.h"

namespace Game::Characters {
class Egg;
}

namespace Game::Moves::Sequences {

// An egg pushed one cell by a pusher's row.
class EggPushSequence : public Sequence {
public:
    EggPushSequence(Core::LegList legs, Slots::Slot& originSlot, Slots::Slot& destinationSlot,
                    const Assets::SharedAssets& a, Characters::Egg& egg);

    // Moving the egg to another cell is enough for the whole move to count, even if the main
    // sequence stays in place.
    bool CountsAsMove() const override { return originSlot_ != destinationSlot_; }
    [[noreturn]] bool MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const override;
    void UpdateLevelState() override;
    void HandleFatalFall() override;
    std::string_view KindName() const override { return "EggPushSequence"; }

    Characters::Egg& GetEgg() const { return *egg_; }

protected:
    bool DoApply(float deltaTime) override { return legs_.Apply(deltaTime, *a_); }

private:
    Characters::Egg* egg_;
};

} // namespace Game::Moves::Sequences
