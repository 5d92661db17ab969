#pragma once
#include "game/characters/CreatureSettings.h"
#include "game/levels/LevelBlueprint.h"
#include "solver/CreatureSettings.h"
#include "tools/EngineGame.h"
#include "solver/Solver.h"

#include <memory>
#include <optional>
#include <string>

namespace Tools {
using namespace ::Solver;
}

namespace Game::Assets {
struct LegConfiguration;
}

namespace Tools {

// The game's own creature settings and leg configuration (data/config), with an optional creatures file over
// them. Faults in either are BadInput naming the file.
struct GameConfiguration {
    Game::Characters::CreatureSettings creatures;
    std::shared_ptr<const Game::Assets::LegConfiguration> legs;

    static GameConfiguration Load(const std::optional<std::string>& creaturesFile = std::nullopt);
    // The part the compact model needs.
    CreatureSettings Compact() const;
    EngineGame::Options EngineOptions(int movesLeft, std::optional<int> initialFacing = std::nullopt) const;
};

// Plays moves through the real engine with the counter at movesLeft; the failure is empty when the level is
// completed at the last move and not before, else it says what happened.
std::string ReplayFailure(const Game::Levels::LevelBlueprint& blueprint, const GameConfiguration& configuration,
                          const std::vector<SolverMove>& moves, int movesLeft);

} // namespace Tools
