/*
 * Plays the sequences of one swipe side by side and then settles their outcome. Apply advances
 * them frame by frame, EnsureLevelStateUpdated writes the board once, and the fatal fall methods
 * deal with creatures whose destination has no platform. Sequence order matters: the first one
 * stands for the whole move, and board updates run front to back.
 */
#include "game/moves/core/Move.h"

#include "game/slots/Slot.h"

namespace Game::Moves::Core {

// Pushed in the body because a unique_ptr cannot be moved out of an initializer list.
Move::Move(std::unique_ptr<Sequences::Sequence> sequence) { sequences_.push_back(std::move(sequence)); }

Move::Move(SequenceList sequences) : sequences_(std::move(sequences)) {}

// Takes over the sequences but not the other move's flags. Merge before EnsureLevelStateUpdated
// has run, or the added sequences never reach the board.
void Move::MergeWith(std::unique_ptr<Move> other)
{
    if (!other) return;
    for (auto& sequence : other->sequences_) sequences_.push_back(std::move(sequence));
    other->sequences_.clear();
}

bool Move::CountsAsMove() const
{
    for (const auto& sequence : sequences_)
        if (sequence->CountsAsMove()) return true;
    return false;
}

// Asks the main sequence only; egg pushes and hatchings throw when compared.
bool Move::MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const
{
    return MainSequence().MatchesSolutionMove(solutionMove);
}

bool Move::Apply(float deltaTime)
{
    bool allDone = true;
    // No early exit, since a sequence still running must not hold back those after it.
    for (auto& sequence : sequences_)
        if (!sequence->Apply(deltaTime)) allDone = false;
    return allDone;
}

bool Move::JustReachedGoalAndFinishedOtherSequences()
{
    if (goalReachedReported_) return false;
    std::size_t reached = 0;
    std::size_t finishedOthers = 0;
    for (const auto& sequence : sequences_) {
        if (sequence->HasReachedGoal())
            ++reached;
        else if (sequence->IsFinished())
            ++finishedOthers;
    }
    // Holds when no sequence is left that neither reached a goal nor finished. With three
    // sequences, one at its goal and two finished, 3 - 2 == 1; with one of them still running, 3 -
    // 1 is not 1.
    if (reached >= 1 && sequences_.size() - finishedOthers == reached) {
        goalReachedReported_ = true;
        return true;
    }
    return false;
}

void Move::EnsureLevelStateUpdated()
{
    if (hasUpdatedLevelState_) return;
    for (auto& sequence : sequences_) sequence->UpdateLevelState();
    hasUpdatedLevelState_ = true;
}

bool Move::IncludesAnyFatalFalls() const
{
    for (const auto& sequence : sequences_)
        if (!sequence->GetDestinationSlot().HasPlatform()) return true;
    return false;
}

void Move::HandleFatalFall()
{
    for (auto& sequence : sequences_)
        if (!sequence->GetDestinationSlot().HasPlatform()) sequence->HandleFatalFall();
}

} // namespace Game::Moves::Core
