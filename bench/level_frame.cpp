// One frame of every component of the level scene while a beetle pushes a row of three creatures on a 7x7 board.
#include "../tests/game/levels/play/LevelHarness.h"

#include "engine/Log.h"
#include "game/levels/LevelStarter.h"
#include "game/ui/game/GameMenu.h"
#include "game/undos/UndoManager.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LevelFramePushOfThree(benchmark::State& state)
{
    using namespace PlayTests;
    Engine::Log::SetMinimumLevel(Engine::Log::Level::ERROR);
    LevelHarness h;
    h.world.WriteLevel(LevelId(1, 1), LevelJson({". . . . . . G", ". . . . . . .", ". . . . . . .",
                                                 ".E .S .L .C . . .", ". . . . . . .", ". . . . . . .",
                                                 ".S . . . . . ."},
                                                "1,4,E"));
    h.Start();
    h.level->screens.gameMenu->SetMovesLeft(1000000);
    h.Settle();
    auto startPush = [&h] {
        h.Swipe(1, 4, Quillon::Data::Spatial::Direction::EAST);
        return h.level->play.levelMovement->CurrentMove() != nullptr;
    };
    if (!startPush()) {
        state.SkipWithError("the push did not start");
        return;
    }
    for (auto _ : state) {
        if (!h.level->play.levelMovement->CurrentMove()) {
            state.PauseTiming();
            h.level->play.undoManager->Undo();
            h.Frames(1);
            const bool started = startPush();
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the push did not restart");
                break;
            }
        }
        h.scene.Update(LevelHarness::FRAME);
    }
}

} // namespace

BENCHMARK(BM_LevelFramePushOfThree)->Unit(benchmark::kMicrosecond);

namespace {

// Reading and building the largest board a level file may have (198 x 198 platforms): every cell of the grid
// finds its platform in one pass, not by a scan of every platform.
void BM_RestartLargestBoard(benchmark::State& state)
{
    using namespace PlayTests;
    Engine::Log::SetMinimumLevel(Engine::Log::Level::ERROR);
    LevelHarness h;
    std::vector<std::string> rows;
    std::string row = ".";
    for (int x = 1; x < 198; ++x) row.append(" .");
    rows.assign(198, row);
    rows.front()[0] = 'G';
    rows.back() = ".S" + rows.back().substr(1);
    h.world.WriteLevel(LevelId(1, 1), LevelJson(rows, "1,1,N"));
    h.Start();
    h.Settle();
    for (auto _ : state) {
        h.level->play.levelStarter->ConfirmRestart();
        h.Frames(1);
    }
}

} // namespace

BENCHMARK(BM_RestartLargestBoard)->Unit(benchmark::kMillisecond)->Iterations(3);
