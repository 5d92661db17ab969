// The move engine's speed: planning one swipe on a 7x7 board with 6 creatures, and playing a push move frame by
// frame to its end with the shipped leg curves.
#include "../tests/game/moves/TestBoard.h"

#include "engine/Resources.h"
#include "game/characters/CreatureSettings.h"
#include "game/moves/configuration/LegConfigurationReader.h"

#include <benchmark/benchmark.h>

namespace {

using namespace TestBoards;

std::unique_ptr<Board> MakeBoard()
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    auto lc = std::make_shared<Game::Assets::LegConfiguration>(
        *Game::Moves::Configuration::LegConfigurationReader::Load());
    auto settings = Game::Characters::CreatureSettings::Load();
    settings.ApplyTo(*lc);
    return std::make_unique<Board>(std::vector<std::string>{
                                       ". . . . . . .",
                                       ". .S . . . . .",
                                       ". . . . . G .",
                                       ".P . . . .C . .",
                                       ". . . . . . .",
                                       ".E .S .o . . . .",
                                       ". . . .H . . ."},
                                   std::vector<std::string>{"6,4,E"}, lc, settings);
}

// The spider turns, walks three cells and stops at the caterpillar, which turns and retreats one cell.
void BM_PlanSwipe(benchmark::State& state)
{
    auto board = MakeBoard();
    Slot& from = board->At(1, 4);
    auto* movement = board->CharacterAt(1, 4).GetComponent<Game::Characters::CharacterMovement>();
    for (auto _ : state) {
        auto move = movement->CreateMove(from, Direction::EAST);
        benchmark::DoNotOptimize(move.get());
    }
}
BENCHMARK(BM_PlanSwipe);

// The beetle pushes a snail and an egg; played at 60 frames per second until every sequence is done.
void BM_PlayPushMove(benchmark::State& state)
{
    auto board = MakeBoard();
    Slot& from = board->At(1, 2);
    auto* movement = board->CharacterAt(1, 2).GetComponent<Game::Characters::CharacterMovement>();
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto move = movement->CreateMove(from, Direction::EAST);
        state.ResumeTiming();
        bool done = false;
        while (!done) {
            done = move->Apply(1.0f / 60.0f);
            for (const auto& sequence : move->GetSequences()) sequence->ClearStartedLegs();
            move->JustReachedGoalAndFinishedOtherSequences();
            ++frames;
        }
    }
    state.counters["frames/move"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayPushMove);

} // namespace
