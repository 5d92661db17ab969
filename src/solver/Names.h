#pragma once
#include <string_view>

namespace Solver {

// The tool's direction index follows the shared order N, W, E, S; the inverse of d is 3 - d.
inline constexpr int DIRECTION_COUNT = 4;
inline constexpr char DIRECTION_LETTERS[DIRECTION_COUNT] = {'N', 'W', 'E', 'S'};
inline constexpr int DIRECTION_DX[DIRECTION_COUNT] = {0, -1, 1, 0};
inline constexpr int DIRECTION_DZ[DIRECTION_COUNT] = {1, 0, 0, -1};
// -1 for anything but "N", "W", "E" or "S".
int DirectionIndexForName(std::string_view name);

} // namespace Solver
