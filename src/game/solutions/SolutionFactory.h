#pragma once
#include "game/solutions/Solution.h"

#include <optional>
#include <string>

namespace Game::Solutions {

// Reads the solution text of a level file: moves "x,z,D" separated by single spaces.
struct SolutionFactory {
    // No solution for an empty text. A malformed text is a fault of the level data and fails.
    static std::optional<Solution> Create(const std::string& solutionString);
    // Reads the first three comma-separated fields; anything after a third comma is ignored.
    static SolutionMove ToMove(const std::string& moveString);
};

} // namespace Game::Solutions
