#pragma once
#include "game/levels/LevelBlueprint.h"

#include <string>
#include <vector>

namespace Game::Levels {

// Limits of what a level file may describe, so that reading one can never ask for an unbounded board or
// solution. The grid spans columns 0..largest x + 1, so the largest platform coordinate 198 gives at most
// 200 x 200 cells.
inline constexpr std::int32_t MAX_PLATFORM_COORDINATE = 198;
inline constexpr int MAX_SOLUTION_MOVES = 999;

// Every rule a level must keep to be played: the standardised form, one record per platform and wall, creatures
// on platforms (not on goals, one per cell), at least one goal and one character, walls between edge neighbours,
// a stored solution that parses strictly and names cells of the board, and a pointer count within it. Each
// problem is a message without the file's name. The game's reader and the level tool both use this one check.
std::vector<std::string> LevelProblems(const LevelBlueprint& blueprint);

// The problems of a stored solution text for a board of the given grid size (columns x rows); empty when it is
// good. Stricter than the solution parser: exactly three fields per move and a bounded number of moves.
std::vector<std::string> SolutionProblems(const std::string& solutionString, std::int32_t columns, std::int32_t rows);

} // namespace Game::Levels
