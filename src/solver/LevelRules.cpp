/*
 * Gives a level phase its printable name; a value outside the four cases comes back as "?".
 */
#include "solver/LevelRules.h"

namespace Solver {

std::string_view LevelPhaseName(LevelPhase phase)
{
    switch (phase) {
    case LevelPhase::ONGOING: return "ONGOING";
    case LevelPhase::OUT_OF_MOVES: return "OUT_OF_MOVES";
    case LevelPhase::DEATH: return "DEATH";
    case LevelPhase::LEVEL_COMPLETED: return "LEVEL_COMPLETED";
    }
    return "?";
}

} // namespace Solver
