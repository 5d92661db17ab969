// One frame of every component of the level scene while a beetle pushes a row of three creatures on a 7x7 board.
#include "../tests/game/levels/play/LevelHarness.h"

#include "engine/Log.h"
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
    h.level->gameMenu->SetMovesLeft(1000000);
    h.Settle();
    auto startPush = [&h] {
        h.Swipe(1, 4, Quillon::Data::Spatial::Direction::EAST);
        return h.level->levelMovement->CurrentMove() != nullptr;
    };
    if (!startPush()) {
        state.SkipWithError("the push did not start");
        return;
    }
    for (auto _ : state) {
        if (!h.level->levelMovement->CurrentMove()) {
            state.PauseTiming();
            h.level->undoManager->Undo();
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
