/*
 * Looks up a direction's index from its single letter; lower case is not matched.
 */
#include "solver/Names.h"

namespace Solver {

int DirectionIndexForName(std::string_view name)
{
    if (name.size() != 1) return -1;
    for (int d = 0; d < DIRECTION_COUNT; ++d)
        if (DIRECTION_LETTERS[d] == name[0]) return d;
    return -1;
}

} // namespace Solver
