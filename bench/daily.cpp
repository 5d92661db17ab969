// The daily puzzle made from its date, as the level tool makes it: the game's target is a level within 3 s.
#include "app/level/DailyPuzzle.h"
#include "engine/Resources.h"
#include "solver/Daily.h"
#include "tools/GameConfiguration.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DailyPuzzle(benchmark::State& state)
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    const Tools::GameConfiguration configuration = Tools::GameConfiguration::Load();
    const Tools::Recipe recipe = Tools::DailyRecipe();
    const char* dates[] = {"2027-01-02", "2027-01-03", "2027-01-04", "2027-03-15", "2027-06-30", "2027-12-31"};
    std::size_t day = 0;
    std::uint64_t candidates = 0;
    for (auto _ : state) {
        const Tools::DailyRun run =
            Tools::MakeDailyLevel(recipe, *Tools::ParseDate(dates[day++ % 6]), configuration.Compact(), int(state.range(0)));
        if (!run.level) state.SkipWithError("no daily level");
        candidates += run.candidates;
    }
    state.counters["candidates"] = benchmark::Counter(double(candidates), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DailyPuzzle)->Arg(1)->Arg(4)->Iterations(6)->Unit(benchmark::kMillisecond);

// As the game's worker makes it after a click: the recipe read, one thread.
void BM_DailyPuzzleInTheGame(benchmark::State& state)
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    const Solver::CreatureSettings settings = App::Level::DailyPuzzle::GameSettings();
    const char* dates[] = {"2027-01-02", "2027-01-03", "2027-01-04", "2027-03-15", "2027-06-30", "2027-12-31"};
    std::size_t day = 0;
    for (auto _ : state) {
        const auto made = App::Level::DailyPuzzle::MakeLevel(*Game::Daily::ParseDate(dates[day++ % 6]), settings);
        if (!made.level) state.SkipWithError("no daily level");
    }
}
BENCHMARK(BM_DailyPuzzleInTheGame)->Iterations(6)->Unit(benchmark::kMillisecond);

} // namespace
