#pragma once
#include "game/levels/LevelPhase.h"

#include <string_view>

namespace Solver {

// The level driver's rules, for boards played without the whole level scene (no menus, counter or pointers):
// the same tests, in the same order, as LevelMovement's.
using Game::Levels::LevelPhase;

std::string_view LevelPhaseName(LevelPhase phase);

// The driver's validity test: moves left, a character (not an egg) in the cell, a neighbouring cell; in this order.
inline bool IsValidMove(int movesLeft, bool fromHoldsCharacter, bool toIsNeighbor)
{
    return movesLeft > 0 && fromHoldsCharacter && toIsNeighbor;
}

// The phase once the move's result is on the board: completion wins over a fall in the same move, and running
// out of moves only ends a level that is neither completed nor lost.
inline LevelPhase DecideLevelPhase(bool anyGoalLeft, bool moveIncludesFatalFall, bool anyCharacterLeft, int movesLeft)
{
    if (!anyGoalLeft) return LevelPhase::LEVEL_COMPLETED;
    if (moveIncludesFatalFall || !anyCharacterLeft) return LevelPhase::DEATH;
    if (movesLeft <= 0) return LevelPhase::OUT_OF_MOVES;
    return LevelPhase::ONGOING;
}

} // namespace Solver
