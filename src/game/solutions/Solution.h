#pragma once
#include "game/solutions/SolutionMove.h"

#include <vector>

namespace Game::Solutions {

// The stored solution of a level: its moves in playing order. Never changed once made.
class Solution {
public:
    explicit Solution(std::vector<SolutionMove> moves) : moves(std::move(moves)) {}

    std::vector<SolutionMove> moves;

    int GetMoveCount() const { return static_cast<int>(moves.size()); }
};

} // namespace Game::Solutions
