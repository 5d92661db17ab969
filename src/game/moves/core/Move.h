#pragma once
#include "game/moves/sequences/Sequence.h"

#include <memory>
#include <vector>

namespace Game::Moves::Core {

// The whole consequence of one swipe, planned before anything moves: one sequence per creature involved, the
// swiped creature's first. The sequences play at the same time.
class Move {
public:
    using SequenceList = std::vector<std::unique_ptr<Sequences::Sequence>>;

    explicit Move(std::unique_ptr<Sequences::Sequence> sequence);
    explicit Move(SequenceList sequences);

    // Appends the other move's sequences in their order; a missing move is ignored.
    void MergeWith(std::unique_ptr<Move> other);

    const SequenceList& GetSequences() const { return sequences_; }
    Sequences::Sequence& MainSequence() const { return *sequences_.at(0); }
    Slots::Slot& GetMainDestinationSlot() const { return MainSequence().GetDestinationSlot(); }
    bool CountsAsMove() const;
    bool MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const;

    // Advances every sequence, every time, in order; true when all of them are done.
    bool Apply(float deltaTime);
    // True exactly once: when some sequence has reached its goal and every other sequence has finished.
    bool JustReachedGoalAndFinishedOtherSequences();
    // Writes every sequence's outcome into the board, in sequence order, the first time only.
    void EnsureLevelStateUpdated();
    bool IncludesAnyFatalFalls() const;
    void HandleFatalFall();

private:
    SequenceList sequences_;
    bool hasUpdatedLevelState_ = false;
    bool goalReachedReported_ = false;
};

} // namespace Game::Moves::Core
