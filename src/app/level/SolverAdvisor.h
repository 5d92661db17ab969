#pragma once
#include "game/guidance/BoardAdvisor.h"
#include "solver/CreatureSettings.h"
#include "solver/PlaySearch.h"

#include <memory>
#include <string>

namespace Solver {
class CompactLevel;
}

namespace App::Level {

// What a question about a board in play may spend, and where the dead-end warning is on until the player chooses
// (data/config/deadends.json).
struct DeadEndSettings {
    static constexpr const char* RESOURCE = "config/deadends.json";

    Solver::SearchBudget budget;
    int warnInPacksUpTo = 3;

    // A missing or out-of-range member is a DataError naming the file and the member.
    static DeadEndSettings FromText(const std::string& text, const std::string& source);
    static DeadEndSettings Load();
};

// The game's questions about its boards, answered by the solver on a worker with the configured budget.
class SolverAdvisor : public Game::Guidance::BoardAdvisor {
public:
    SolverAdvisor(Solver::CreatureSettings settings, Solver::SearchBudget budget) : settings_(settings), budget(budget) {}

    void LevelStarted(const Game::Levels::Level& level) override;
    std::future<Game::Guidance::BoardAnswer> Ask(const Game::Guidance::BoardPosition& position,
                                                 std::shared_ptr<std::atomic<bool>> cancel) override;

    // The compact board of a position of the level last started; false when it does not fit that level.
    bool ToBoard(const Game::Guidance::BoardPosition& position, Solver::BoardInPlay& board) const;

private:
    Solver::CreatureSettings settings_;
    std::shared_ptr<const Solver::CompactLevel> level_;

public:
    Solver::SearchBudget budget;
};

} // namespace App::Level
