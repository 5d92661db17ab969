#pragma once
#include "game/moves/sequences/Sequence.h"

namespace Game::Characters {
class Character;
class Egg;
}

namespace Game::Moves::Sequences {

// An egg hatching into its character when a traveller lands on it. Origin and destination are the egg's cell.
class HatchSequence : public Sequence {
public:
    HatchSequence(Core::LegList legs, Slots::Slot& originSlot, Slots::Slot& destinationSlot,
                  const Assets::SharedAssets& a, Characters::Egg& egg, Characters::Character& character);

    bool CountsAsMove() const override { return true; }
    [[noreturn]] bool MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const override;
    void UpdateLevelState() override;
    [[noreturn]] void HandleFatalFall() override;
    std::string_view KindName() const override { return "HatchSequence"; }

    Characters::Egg& GetEgg() const { return *egg_; }
    Characters::Character& GetCharacter() const { return *character_; }

protected:
    bool DoApply(float deltaTime) override { return legs_.Apply(deltaTime, *a_); }

private:
    Characters::Egg* egg_;
    Characters::Character* character_;
};

} // namespace Game::Moves::Sequences
