// The level tool's solver on a 7x7 level with four creatures and two eggs, solver, explorer and shortest-solution
// walk over the last pack, and `verify` over every shipped level.
#include "engine/Resources.h"
#include "solver/CompactBoard.h"
#include "tools/GameConfiguration.h"
#include "solver/Explorer.h"
#include "solver/ShortestSolutions.h"
#include "tools/LevelFiles.h"
#include "tools/LevelTool.h"
#include "solver/Solver.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <sstream>

namespace Tools {
using namespace ::Solver;
}

namespace {

using namespace Game::Levels;
using Game::Characters::CharacterType;

const Tools::GameConfiguration& Configuration()
{
    static const Tools::GameConfiguration configuration = [] {
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        return Tools::GameConfiguration::Load();
    }();
    return configuration;
}

// 7x7 with a hole in the middle, goals in the two northern corners, four walls; a spider, a beetle, a cockroach
// and a ladybug, a snail egg and a caterpillar egg. Its shortest solution has 13 moves.
LevelBlueprint SevenBySeven()
{
    LevelBlueprint b;
    for (int x = 1; x <= 7; ++x)
        for (int z = 1; z <= 7; ++z)
            if (!(x == 4 && z == 4)) b.platforms.emplace_back(x, z, z == 7 && (x == 1 || x == 7));
    b.walls = {{3, 3, 3, 4}, {5, 5, 6, 5}, {2, 6, 2, 7}, {6, 2, 7, 2}};
    b.characters = {{1, 1, CharacterType::SPIDER}, {4, 1, CharacterType::BEETLE}, {7, 1, CharacterType::COCKROACH},
                    {2, 5, CharacterType::LADYBUG}};
    b.eggs = {{4, 6, CharacterType::SNAIL}, {6, 3, CharacterType::CATERPILLAR}};
    return b;
}

void BM_Solve7x7FourCreaturesTwoEggs(benchmark::State& state)
{
    const Tools::CompactLevel level = Tools::CompactLevel::FromBlueprint(SevenBySeven(), Configuration().Compact());
    std::uint64_t states = 0;
    for (auto _ : state) {
        const Tools::SolveResult result = Tools::Solve(level);
        benchmark::DoNotOptimize(result.moves.data());
        states += result.states;
        state.counters["moves"] = double(result.moves.size());
        state.counters["states"] = double(result.states);
        state.counters["bytes_per_state"] = result.bytesPerState;
        state.counters["key_bytes"] = double(result.keyBytes);
    }
    // Goal: at least 3 M states/s on one core.
    state.counters["states_per_second"] = benchmark::Counter(double(states), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Solve7x7FourCreaturesTwoEggs)->Unit(benchmark::kMillisecond);

// The last pack's levels: the largest state spaces that ship, solved and measured as verify and stats do.
std::vector<std::pair<Tools::CompactLevel, int>> LastPack()
{
    std::vector<std::pair<Tools::CompactLevel, int>> levels;
    const std::string folder = std::string(MEADOWSTEP_TEST_DATA) + "/Levels/8";
    for (const auto& file : Tools::CollectLevelFiles({folder})) {
        const auto blueprint = Tools::ReadPlayableLevel(file);
        const auto moves = std::count(blueprint.metadata.solutionString.begin(), blueprint.metadata.solutionString.end(), ' ') + 1;
        levels.emplace_back(Tools::CompactLevel::FromBlueprint(blueprint, Configuration().Compact()), int(moves));
    }
    return levels;
}

void BM_SolveLastPack(benchmark::State& state)
{
    const auto levels = LastPack();
    std::uint64_t states = 0;
    for (auto _ : state)
        for (const auto& [level, moves] : levels) {
            Tools::SolveOptions options;
            options.maxMoves = moves;
            const Tools::SolveResult result = Tools::Solve(level, options);
            if (!result.solvable) state.SkipWithError("a shipped level is not solved");
            states += result.states;
        }
    state.counters["levels"] = double(levels.size());
    state.counters["states_per_second"] = benchmark::Counter(double(states), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveLastPack)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExploreLastPack(benchmark::State& state)
{
    const auto levels = LastPack();
    std::uint64_t states = 0;
    for (auto _ : state)
        for (const auto& [level, moves] : levels) {
            Tools::ExploreOptions options;
            options.maxMoves = moves;
            const Tools::Exploration e = Tools::Explore(level, options);
            if (!e.solvable) state.SkipWithError("a shipped level is not solved");
            states += e.states;
        }
    state.counters["states_per_second"] = benchmark::Counter(double(states), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExploreLastPack)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every shortest solution of the last pack's levels, as stats and the generator's shape rules walk them.
void BM_ShortestSolutionsLastPack(benchmark::State& state)
{
    const auto levels = LastPack();
    for (auto _ : state)
        for (const auto& [level, moves] : levels) {
            Tools::ShortestOptions options;
            options.maxMoves = moves;
            const Tools::ShortestSolutions s = Tools::FindShortestSolutions(level, options);
            if (!s.solvable) state.SkipWithError("a shipped level is not solved");
            benchmark::DoNotOptimize(s.count);
        }
}
BENCHMARK(BM_ShortestSolutionsLastPack)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VerifyShippedLevels(benchmark::State& state)
{
    Configuration();
    const std::string levels = std::string(MEADOWSTEP_TEST_DATA) + "/Levels";
    for (auto _ : state) {
        std::ostringstream out, err;
        const int code = Tools::RunLevelTool({"verify", "--require-optimal", levels}, out, err);
        if (code != 0) state.SkipWithError(("verify failed: " + out.str() + err.str()).c_str());
    }
}
BENCHMARK(BM_VerifyShippedLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
