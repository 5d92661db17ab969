/*
 * Writes a move back in the comma-separated form that SolutionFactory::ToMove reads.
 */
#include "game/solutions/SolutionMove.h"

#include "framework/data/Direction.h"

namespace Game::Solutions {

std::string SolutionMove::DebugOutput() const
{
    return std::to_string(x) + "," + std::to_string(z) + "," + direction->name;
}

} // namespace Game::Solutions
