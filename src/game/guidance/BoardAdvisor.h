#pragma once
#include "game/characters/CharacterType.h"
#include "game/solutions/Solution.h"

#include <atomic>
#include <future>
#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace Game::Levels {
struct Level;
}

namespace Game::Guidance {

// The board as it stands in play, as a question about it needs it: who stands where, which goals are open, and
// how many moves the counter has left.
struct BoardPosition {
    struct Creature {
        int x = 0;
        int z = 0;
        Characters::CharacterType type = Characters::CharacterType::SNAIL;
        bool egg = false;
        friend bool operator==(const Creature&, const Creature&) = default;
    };
    struct Cell {
        int x = 0;
        int z = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    std::vector<Creature> creatures; // in cell order (x, then z)
    std::vector<Cell> openGoals;     // in cell order
    int movesLeft = 0;

    // Read off the cells under `slotsParent`.
    static BoardPosition Of(const Engine::SceneObject& slotsParent, int movesLeft);
    friend bool operator==(const BoardPosition&, const BoardPosition&) = default;
};

enum class BoardVerdict {
    UNKNOWN,    // not asked yet, or the answer is still coming
    FINISHABLE, // `moves` finishes the level within the moves left, in the fewest moves
    DEAD_END,   // the level cannot be finished from here within the moves left
    UNDECIDED,  // the question ran out of its budget: nothing is said
};

struct BoardAnswer {
    BoardVerdict verdict = BoardVerdict::UNDECIDED;
    std::vector<Solutions::SolutionMove> moves;
};

// Answers questions about boards in play off the frame: the answer arrives through the future, which a frame only
// polls. Setting `cancel` tells a question still running that its answer is no longer wanted.
class BoardAdvisor {
public:
    virtual ~BoardAdvisor() = default;
    // The level whose boards the next questions are about; called on the main thread at every start.
    virtual void LevelStarted(const Levels::Level& level) = 0;
    virtual std::future<BoardAnswer> Ask(const BoardPosition& position, std::shared_ptr<std::atomic<bool>> cancel) = 0;
};

} // namespace Game::Guidance
