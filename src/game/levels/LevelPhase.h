#pragma once
#include <cstdint>

namespace Game::Levels {

// How the level stands after a move.
enum class LevelPhase : std::int32_t { ONGOING = 0, OUT_OF_MOVES = 1, DEATH = 2, LEVEL_COMPLETED = 3 };

} // namespace Game::Levels
