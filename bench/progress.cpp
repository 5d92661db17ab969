// Saving progress: what the main thread pays per save, and one write of the writer thread with its flushes.
// Files go to the temporary folder (TMPDIR chooses it).
#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "framework/progress/FileEnvelope.h"
#include "framework/progress/ProgressFileIo.h"
#include "game/persistence/Progress.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

using Game::Persistence::LevelPack;
using Game::Persistence::Progress;
using Game::Persistence::ProgressFile;
using Game::Persistence::ProgressSettings;
using Quillon::Levels::Core::LevelId;

namespace {

std::filesystem::path FreshFolder()
{
    auto folder = std::filesystem::temp_directory_path() / ("meadow-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    return folder;
}

ProgressSettings Settings()
{
    ProgressSettings settings;
    settings.key = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    settings.earningsPerLevel = 5;
    settings.earningsLastLevel = 20;
    settings.videoHints = Quillon::Items::RegeneratingItem(3, 600);
    for (int pack = 1; pack <= 6; ++pack) settings.levelPacks.push_back(LevelPack{pack, 30, (pack - 1) * 20});
    return settings;
}

// A player some way into the game: several packs started, coins, a hint used.
ProgressFile TypicalRecord()
{
    ProgressFile file = Progress::DefaultFile(3);
    for (int pack = 1; pack <= 5; ++pack) file.completedLevels.push_back(LevelId(pack, 30 - pack));
    file.currentLevel = LevelId(5, 26);
    file.coins = 1234;
    file.videoHints = Quillon::Items::RegeneratingItemStatus(0, 639334944000000000);
    file.ratedGame = true;
    return file;
}

void BM_SaveFile(benchmark::State& state)
{
    std::filesystem::path folder = FreshFolder();
    Engine::FileSystem::SetDataFolder(folder);
    {
        Engine::Scene scene;
        auto* progress = scene.CreateObject("progress")->AddComponent<Progress>(Settings());
        for (int pack = 1; pack <= 5; ++pack) progress->SkipLevel(LevelId(pack, 30 - pack), false);
        progress->Quit();
        progress = scene.CreateObject("progress again")->AddComponent<Progress>(Settings());
        for (auto _ : state) progress->SaveFile();
        progress->Quit();  // drains the queue; the measurement ended with the loop
    }
    Engine::FileSystem::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
// Every save is written to disk afterwards, so the count stays modest.
BENCHMARK(BM_SaveFile)->Iterations(500)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WriterThreadWrite(benchmark::State& state)
{
    std::filesystem::path folder = FreshFolder();
    ProgressFile record = TypicalRecord();
    Quillon::Cryptography::Key key = Settings().key;
    for (auto _ : state) {
        // What the writer does per save: main file (encrypt, write, flush, rename, flush folder), then the backup.
        std::string error = Quillon::Progress::ProgressFileIo<ProgressFile>::WriteFile(folder / "p-1.dat", record, key);
        if (error.empty()) error = Quillon::Progress::FileEnvelope::CopyOver(folder / "p-1.dat", folder / "b-1.dat");
        if (!error.empty()) state.SkipWithError(error.c_str());
        ++record.coins;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriterThreadWrite)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadAtStartUp(benchmark::State& state)
{
    std::filesystem::path folder = FreshFolder();
    Quillon::Cryptography::Key key = Settings().key;
    Quillon::Progress::ProgressFileIo<ProgressFile>::WriteFileForDebugging(folder / "p-1.dat", folder / "b-1.dat",
                                                                            TypicalRecord(), key);
    for (auto _ : state)
        benchmark::DoNotOptimize(Quillon::Progress::ProgressFileIo<ProgressFile>::Read(folder / "p-1.dat", folder / "b-1.dat", key));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadAtStartUp)->Unit(benchmark::kMicrosecond);

} // namespace
