#pragma once
#include "engine/Random.h"
#include "engine/Resources.h"
#include "game/levels/LevelBlueprint.h"
#include "solver/CompactBoard.h"
#include "tools/GameConfiguration.h"

#include <string>
#include <vector>

namespace Tools {
using namespace ::Solver;
}

namespace ToolTest {

inline const Tools::GameConfiguration& Configuration()
{
    static const Tools::GameConfiguration configuration = [] {
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        return Tools::GameConfiguration::Load();
    }();
    return configuration;
}

// A level from rows of text, north row first. Cells: '.' platform, 'G' goal, ' ' hole; a creature letter stands
// on a platform: S snail, P spider, H grasshopper, L ladybug, F butterfly, B bumblebee, C caterpillar, E beetle,
// R cockroach; lower case is an egg of that kind. The south-west text cell is (1, 1).
Game::Levels::LevelBlueprint Board(const std::vector<std::string>& rows,
                                   std::vector<Game::Levels::WallBlueprint> walls = {}, std::string solution = "");

// A random playable level of at most 6 x 6 cells with walls, goals, characters and eggs.
Game::Levels::LevelBlueprint RandomBoard(Engine::RandomGenerator& random);

// Whether some sequence of at most `depth` swipes (every swipe of every character) completes the level from
// where `game` stands: the slow, sure answer the searches are held to.
bool AnyWayWithin(const Solver::CompactLevel& level, const Solver::CompactGame& game, int depth);

} // namespace ToolTest
