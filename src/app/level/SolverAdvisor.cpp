/*
 * Turns a position of the running game into the solver's compact board and has the solver judge it
 * in the background. LevelStarted must come first: it builds the compact level that ToBoard checks
 * positions against and that Ask hands to the worker. Ask converts the position before starting
 * the worker, so one that does not fit is answered at once without a search. DeadEndSettings reads
 * the limits of such a search from JSON.
 */
#include "app/level/SolverAdvisor.h"

#include "engine/Background.h"
#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/data/Direction.h"
#include "game/levels/Level.h"
#include "solver/CompactBoard.h"

namespace App::Level {

using Game::Guidance::BoardAnswer;
using Game::Guidance::BoardPosition;
using Game::Guidance::BoardVerdict;

DeadEndSettings DeadEndSettings::FromText(const std::string& text, const std::string& source)
{
    const Engine::Json root = Engine::ConfigReader::ParseObject(text, source);
    const Engine::ConfigReader json(root, source);
    DeadEndSettings s;
    s.budget.time = std::chrono::milliseconds(json.Int("questionMilliseconds", 1, 60'000));
    // The shift turns megabytes into bytes: 16 gives 16,777,216. The cast comes first because the
    // upper limit, 16,384, becomes 2^34, too large for a 32-bit int.
    s.budget.maxMemoryBytes = std::size_t(json.Int("questionMegabytes", 1, 16'384)) << 20;
    s.budget.maxStates = std::uint64_t(json.Int("questionStates", 1, 2'000'000'000));
    s.warnInPacksUpTo = json.Int("warnInPacksUpTo", 0, 1000);
    // Without threads of its own a question runs inside a frame, so it gets a frame's share of time.
    const int inAFrame = json.Int("questionMillisecondsInAFrame", 1, 1000);
    if constexpr (!Engine::THREADS_AVAILABLE) s.budget.time = std::chrono::milliseconds(inAFrame);
    return s;
}

DeadEndSettings DeadEndSettings::Load() { return FromText(Engine::Resources::LoadTextOrFail(RESOURCE), RESOURCE); }

void SolverAdvisor::LevelStarted(const Game::Levels::Level& level)
{
    try {
        level_ = std::make_shared<const Solver::CompactLevel>(Solver::CompactLevel::FromBlueprint(level.blueprint, settings_));
    } catch (const Engine::DataError& e) {
        // A board the solver cannot model gets no advice; the level itself plays on.
        Engine::Log::Warning(std::string("Guidance - no advice on this level: ") + e.what());
        // Without this the previous level would stay and the new board would be judged on its
        // cells.
        level_.reset();
    }
}

// On false the board may be only partly filled, so a caller must not use it.
bool SolverAdvisor::ToBoard(const BoardPosition& position, Solver::BoardInPlay& board) const
{
    if (!level_) return false;
    const Solver::CompactLevel& level = *level_;
    board.occupants.assign(std::size_t(level.CellCount()), Solver::Occupant::EMPTY);
    board.goals = 0;
    board.movesLeft = position.movesLeft;
    for (const auto& c : position.creatures) {
        if (!level.Inside(c.x, c.z) || !level.HasPlatform(level.Cell(c.x, c.z))) return false;
        board.occupants[std::size_t(level.Cell(c.x, c.z))] = c.egg ? Solver::Occupant::Egg(c.type) : Solver::Occupant::Character(c.type);
    }
    for (const auto& g : position.openGoals) {
        if (!level.Inside(g.x, g.z)) return false;
        const int index = level.GoalIndex(level.Cell(g.x, g.z));
        if (index < 0) return false;
        // One bit per open goal, by its index in the level: indices 0 and 2 give 5. A plain int 1
        // could not reach indices past 31.
        board.goals |= 1ull << index;
    }
    return true;
}

std::future<BoardAnswer> SolverAdvisor::Ask(const BoardPosition& position, std::shared_ptr<std::atomic<bool>> cancel)
{
    Solver::BoardInPlay board;
    if (!ToBoard(position, board)) {
        std::promise<BoardAnswer> undecided;
        undecided.set_value(BoardAnswer{});
        return undecided.get_future();
    }
    // The worker holds its own share of the level: a restart meanwhile does not take it away.
    return Engine::RunInBackground([level = level_, board = std::move(board), budget = budget, cancel] {
        // The captured cancel pointer keeps the flag alive while the search reads it through the
        // raw pointer. The level is not null here, since ToBoard returned true.
        const Solver::PlayAnswer answer = Solver::AskFromBoard(*level, board, budget, cancel.get());
        BoardAnswer result;
        switch (answer.verdict) {
        case Solver::Verdict::FINISHABLE: result.verdict = BoardVerdict::FINISHABLE; break;
        case Solver::Verdict::DEAD_END: result.verdict = BoardVerdict::DEAD_END; break;
        default: result.verdict = BoardVerdict::UNDECIDED; break;
        }
        for (const auto& m : answer.moves)
            result.moves.emplace_back(m.x, m.z, *Quillon::Data::Spatial::Direction::ALL[std::size_t(m.direction)]);
        return result;
    });
}

} // namespace App::Level
