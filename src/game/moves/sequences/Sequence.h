#pragma once
#include "game/moves/core/Legs.h"

#include <string_view>

namespace Game::Solutions {
class SolutionMove;
}

namespace Game::Moves::Sequences {

// One creature's part of a move: its legs, where it started and where it will be when they are done.
class Sequence {
public:
    Sequence(Core::LegList legs, Slots::Slot& originSlot, Slots::Slot& destinationSlot,
             const Assets::SharedAssets& a);
    virtual ~Sequence() = default;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // Does nothing once finished.
    bool Apply(float deltaTime);

    Slots::Slot& GetOriginSlot() const { return *originSlot_; }
    Slots::Slot& GetDestinationSlot() const { return *destinationSlot_; }
    bool IsFinished() const { return finished_; }
    bool HasReachedGoal() const { return goalReached_; }
    void SetGoalReached() { goalReached_ = true; }

    const std::vector<Core::Leg*>& GetStartedLegs() const { return legs_.GetStartedLegs(); }
    void ClearStartedLegs() { legs_.ClearStartedLegs(); }
    const Core::Legs& GetLegs() const { return legs_; }

    virtual bool CountsAsMove() const = 0;
    virtual bool MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const = 0;
    // Writes the outcome into the board: which cell holds the creature, which goal is used.
    virtual void UpdateLevelState() = 0;
    // Hides the creature that fell.
    virtual void HandleFatalFall() = 0;
    // "CharacterSequence", "EggPushSequence" or "HatchSequence" (reports and the level tool).
    virtual std::string_view KindName() const = 0;

protected:
    // Advances the legs; true when they are all done. Called only through Apply.
    virtual bool DoApply(float deltaTime) = 0;

    Core::Legs legs_;
    Slots::Slot* originSlot_;
    Slots::Slot* destinationSlot_;
    const Assets::SharedAssets* a_;

private:
    bool finished_ = false;
    bool goalReached_ = false;
};

} // namespace Game::Moves::Sequences
