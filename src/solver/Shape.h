#pragma once
#include "game/levels/LevelBlueprint.h"
#include "solver/CompactBoard.h"
#include "solver/ShortestSolutions.h"
#include "solver/Recipe.h"

#include <array>
#include <string>
#include <vector>

namespace Solver {

// How one solution plays: who makes the swipes, how they move and what they show.
struct SolutionShape {
    int moves = 0;
    double topShare = 0.0;  // the largest share of the swipes made by one creature (an egg and its hatchling are one)
    int longestStepRun = 0; // the most single-tile moves in a row by one creature
    std::array<int, FEATURE_COUNT> features{}; // moves showing each feature
};

SolutionShape ShapeOf(const CompactLevel& level, const std::vector<SolverMove>& solution);

// The shape of a level over its shortest solutions (all of them, or an even sample).
struct LevelShape {
    ShortestSolutions shortest;
    double topShare = 0.0;   // the largest over the solutions
    int longestStepRun = 0;  // the longest over the solutions
    std::array<int, FEATURE_COUNT> features{}; // the fewest over the solutions
    // Creatures and eggs that no shortest solution needs: removing one leaves every sampled solution working and
    // none shorter. Named as "SNAIL 2,3" or "egg LADYBUG 1,4".
    std::vector<std::string> decoration;
    bool decorationChecked = false;
};

LevelShape ShapeLevel(const Game::Levels::LevelBlueprint& blueprint, const CompactLevel& level, int maxMoves,
                      bool checkDecoration, std::uint64_t maxStates = 2'000'000);

// Fills in the shape's decoration.
void FindDecoration(const Game::Levels::LevelBlueprint& blueprint, const CompactLevel& level, LevelShape& shape,
                    std::uint64_t maxStates = 2'000'000);

// Why a level's shape breaks the stage's rules, or empty when it keeps them.
std::string RuleMiss(const RecipeStage& stage, const LevelShape& shape);

} // namespace Solver
