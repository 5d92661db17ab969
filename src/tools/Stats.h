#pragma once
#include "engine/JsonFwd.h"
#include "game/levels/LevelBlueprint.h"
#include "solver/CompactBoard.h"
#include "solver/Explorer.h"
#include "solver/Measures.h"

#include <string>
#include <vector>

namespace Tools {
using namespace ::Solver;
}

namespace Tools {

// Median, smallest and largest of each measure over the levels of a pack.
Engine::Json PackSummary(const std::vector<LevelMeasures>& levels);

} // namespace Tools
