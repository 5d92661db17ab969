// The game's questions about a board in play, on every shipped level's hardest boards: every board a first move
// off the stored solution leads to (the most moves left, so the widest searches; the game asks nothing on the
// path). The check is the question after every move; the off-path hint is the same question on the boards that
// can still be finished, whose answer carries the way on. One core, the game's own budget.
// Goals: median under 20 ms and worst under 300 ms, per pack.
#include "engine/Resources.h"
#include "solver/CompactBoard.h"
#include "solver/Names.h"
#include "solver/PlaySearch.h"
#include "tools/GameConfiguration.h"
#include "tools/LevelFiles.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

namespace {

const Tools::GameConfiguration& Configuration()
{
    static const Tools::GameConfiguration configuration = [] {
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        return Tools::GameConfiguration::Load();
    }();
    return configuration;
}

struct Question {
    const Solver::CompactLevel* level;
    Solver::BoardInPlay board;
};

struct Pack {
    std::vector<Solver::CompactLevel> levels;
    std::vector<Question> questions;
};

Pack LoadPack(int pack)
{
    Pack p;
    const std::string folder = std::string(MEADOWSTEP_TEST_DATA) + "/Levels/" + std::to_string(pack);
    if (!std::filesystem::is_directory(folder)) return p;
    std::vector<std::pair<Game::Levels::LevelBlueprint, int>> blueprints;
    for (const auto& file : Tools::CollectLevelFiles({folder})) {
        const auto blueprint = Tools::ReadPlayableLevel(file);
        const std::string& solution = blueprint.metadata.solutionString;
        blueprints.emplace_back(blueprint, int(std::count(solution.begin(), solution.end(), ' ') + 1));
    }
    p.levels.reserve(blueprints.size());
    for (const auto& [blueprint, moves] : blueprints) {
        p.levels.push_back(Solver::CompactLevel::FromBlueprint(blueprint, Configuration().Compact()));
        const Solver::CompactLevel& level = p.levels.back();
        const std::string& solution = blueprint.metadata.solutionString;
        const std::string first = solution.substr(0, solution.find(' '));
        for (int cell = 0; cell < level.CellCount(); ++cell) {
            if (!Solver::Occupant::IsCharacter(level.InitialOccupants()[std::size_t(cell)])) continue;
            for (int d = 0; d < Solver::DIRECTION_COUNT; ++d) {
                const std::string text = std::to_string(level.X(cell)) + "," + std::to_string(level.Z(cell)) + "," +
                                         Solver::DIRECTION_LETTERS[d];
                if (text == first) continue; // on the path: the game asks nothing
                Solver::CompactGame game(level, moves);
                const auto r = game.Play(level.X(cell), level.Z(cell), d);
                if (!r.accepted || !r.counts || r.phase != Solver::LevelPhase::ONGOING) continue;
                p.questions.push_back({&level, {game.Occupants(), game.Goals(), game.MovesLeft()}});
            }
        }
    }
    return p;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size() - 1) + 0.5))];
}

void BM_BoardQuestions(benchmark::State& state)
{
    const int packNo = int(state.range(0));
    const Pack pack = LoadPack(packNo);
    if (pack.questions.empty()) {
        state.SkipWithError("no levels in this pack");
        return;
    }
    Solver::SearchBudget budget; // the game's, as data/config/deadends.json ships it
    budget.time = std::chrono::milliseconds(1500);
    budget.maxMemoryBytes = std::size_t(256) << 20;
    budget.maxStates = 4'000'000;
    std::vector<double> checks, hints;
    int deadEnds = 0, undecided = 0;
    for (auto _ : state) {
        checks.clear();
        hints.clear();
        deadEnds = undecided = 0;
        for (const Question& q : pack.questions) {
            const auto started = std::chrono::steady_clock::now();
            const Solver::PlayAnswer answer = Solver::AskFromBoard(*q.level, q.board, budget);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            benchmark::DoNotOptimize(answer.moves.data());
            checks.push_back(ms);
            if (answer.verdict == Solver::Verdict::FINISHABLE) hints.push_back(ms);
            deadEnds += answer.verdict == Solver::Verdict::DEAD_END;
            undecided += answer.verdict == Solver::Verdict::UNDECIDED;
        }
    }
    state.counters["levels"] = double(pack.levels.size());
    state.counters["boards"] = double(pack.questions.size());
    state.counters["dead_end_share"] = double(deadEnds) / double(pack.questions.size());
    state.counters["undecided"] = double(undecided);
    state.counters["check_median_ms"] = Percentile(checks, 0.5);
    state.counters["check_p95_ms"] = Percentile(checks, 0.95);
    state.counters["check_worst_ms"] = Percentile(checks, 1.0);
    state.counters["hint_median_ms"] = Percentile(hints, 0.5);
    state.counters["hint_worst_ms"] = Percentile(hints, 1.0);
}
BENCHMARK(BM_BoardQuestions)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
