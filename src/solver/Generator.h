#pragma once
#include "game/levels/LevelBlueprint.h"
#include "solver/CreatureSettings.h"
#include "solver/Recipe.h"
#include "solver/Measures.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Solver {

struct GeneratedLevel {
    Game::Levels::LevelBlueprint blueprint; // standardised, with its shortest solution and pointer count
    LevelMeasures measures;
    std::uint64_t candidate = 0; // the candidate's number within its stage
};

struct StageRun {
    std::vector<GeneratedLevel> levels; // in rising difficulty
    std::uint64_t candidates = 0;       // candidates made
    // Why candidates were turned away, by reason, for tuning a recipe.
    std::map<std::string, std::uint64_t> misses;
};

// A candidate board of the stage, drawn from the candidate's own random stream: the same seed, stage and number
// always give the same board, whichever thread draws it.
Game::Levels::LevelBlueprint MakeCandidate(const RecipeStage& stage, std::uint64_t seed, int stageIndex,
                                           std::uint64_t candidate);

// The hints a player could take one after another along the solution, after its first pointerCount moves: each
// guides two moves, and one more while the next move is made by the creature that has just moved
// (destinations: the main destination cell of each solution move).
int HintStretches(const CompactLevel& level, const std::vector<SolverMove>& solution, const std::vector<int>& destinations,
                  int pointerCount);

// How many tiles the board spans across the screen: the range of x - z over its platforms.
int Across(const Game::Levels::LevelBlueprint& blueprint);

// Why a solved candidate misses the stage's window, or empty when it fits.
std::string WindowMiss(const RecipeStage& stage, const Game::Levels::LevelBlueprint& blueprint,
                       const CompactLevel& level, const LevelMeasures& measures);

// Draws candidates in order until the stage has its levels or its attempts run out. A candidate is kept when it
// fits the window, its board is not in `seen` (which then gets it), and `accept` (the real engine's replay of
// the solution) agrees. Candidates are solved on `threads` threads; the outcome does not depend on their number.
StageRun RunStage(const RecipeStage& stage, std::uint64_t seed, int stageIndex, const CreatureSettings& settings,
                  std::set<std::string>& seen, const std::function<bool(const GeneratedLevel&)>& accept, int threads);

} // namespace Solver
