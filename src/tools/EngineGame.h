#pragma once
#include "engine/Scene.h"
#include "game/assets/SharedAssets.h"
#include "game/assets/Theme.h"
#include "game/characters/CharacterType.h"
#include "game/characters/CreatureSettings.h"
#include "game/levels/LevelBlueprint.h"
#include "game/moves/core/LegType.h"
#include "solver/LevelRules.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tools {
using namespace ::Solver;
}

namespace Game::Levels {
class LevelPopulator;
}
namespace Game::Slots {
class Slot;
}

namespace Tools {

// The real board and move engine, headless: the board is built by the game's populator from placeholder
// templates, moves are planned by the characters' own movement components and played frame by frame at 1/60 s.
// It stands in for the level driver: the counter, the validity test and the phase decision.
class EngineGame {
public:
    struct Options {
        Game::Characters::CreatureSettings creatures;
        std::shared_ptr<const Game::Assets::LegConfiguration> legs;
        // Direction index (N, W, E, S) every placed and hatched character faces; random when empty.
        std::optional<int> initialFacing;
        int movesLeft = 100;
    };

    struct SequenceReport {
        std::string kind; // "CharacterSequence", "EggPushSequence" or "HatchSequence"
        Game::Characters::CharacterType type;
        int originX, originZ, destinationX, destinationZ;
        std::vector<Game::Moves::Core::LegType> legs;
    };

    struct MoveReport {
        bool accepted = false;
        bool counts = false;
        int movesLeft = 0;
        LevelPhase phase = LevelPhase::ONGOING;
        std::vector<SequenceReport> sequences;
    };

    struct CreatureState {
        int x, z;
        Game::Characters::CharacterType type;
        int facing; // direction index; characters only
    };

    // The blueprint must be playable (CompactLevel::PlayabilityProblem is empty).
    EngineGame(const Game::Levels::LevelBlueprint& blueprint, Options options);
    ~EngineGame();
    EngineGame(const EngineGame&) = delete;
    EngineGame& operator=(const EngineGame&) = delete;

    // One swipe of the creature on (x, z) towards the direction (index N, W, E, S), played to its end.
    MoveReport Play(int x, int z, int direction);

    int MovesLeft() const { return movesLeft_; }
    // Sorted by x, then z.
    std::vector<CreatureState> Characters() const;
    std::vector<CreatureState> Eggs() const;
    std::vector<std::pair<int, int>> UnreachedGoals() const;
    bool AnyCharacterLeft() const;

private:
    Game::Slots::Slot* SlotAt(int x, int z) const;

    Options options_;
    Engine::Scene scene_;
    Game::Assets::SharedAssets assets_;
    Game::Assets::Theme theme_;
    Game::Levels::LevelPopulator* populator_ = nullptr;
    int movesLeft_;
};

} // namespace Tools
