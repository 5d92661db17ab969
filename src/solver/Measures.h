#pragma once
#include "engine/JsonFwd.h"
#include "game/levels/LevelBlueprint.h"
#include "solver/CompactBoard.h"
#include "solver/Explorer.h"
#include "solver/Shape.h"

#include <string>
#include <vector>

namespace Solver {

// The difficulty measures of one level as the stats command prints them; `limit` bounds the walk (the stored
// solution's length for a shipped level).
struct LevelMeasures {
    Exploration exploration;
    std::vector<std::string> kinds; // creature kinds on the board, hatchlings included, in type order
    int eggs = 0;
    int walls = 0;
    int holes = 0; // cells inside the platforms' bounding box without a platform
    int goals = 0;
    // Over the shortest solutions: decisions, who swipes, what they show, what stands around for nothing.
    LevelShape shape;
    bool shaped = false;

    Engine::Json ToJson() const;
};

// Rounded to `decimals` places, so that a printed figure is short.
double Rounded(double v, int decimals);

LevelMeasures Measure(const Game::Levels::LevelBlueprint& blueprint, const CompactLevel& level, int limit,
                      std::uint64_t maxStates = 40'000'000, std::uint64_t maxBytes = std::uint64_t(4) << 30);
// The same with the shape of its shortest solutions, decoration included.
void MeasureShape(const Game::Levels::LevelBlueprint& blueprint, const CompactLevel& level, LevelMeasures& measures,
                  std::uint64_t maxStates = 4'000'000);

} // namespace Solver
