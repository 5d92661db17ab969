// The progress files as the browser build keeps them: without threads, each save is written at once on the
// caller's thread. The record type is this file's own, so its writer is made with the switch below.
#define MEADOW_NO_THREADS
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "framework/progress/ProgressFileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using Quillon::Cryptography::Key;
using Quillon::Progress::ProgressFileIo;

namespace {

// Stops the build if the switch did not reach the engine's headers. It has to be defined before
// they are included, and without it these tests would run against the threaded writer.
static_assert(!Engine::THREADS_AVAILABLE);

struct Unthreaded {
    int number = 0;
    Unthreaded Copy() const { return *this; }
    // Lets EXPECT_EQ compare the optional from Read with a plain record. An empty optional equals
    // no record, so a failed read fails the check as well.
    friend bool operator==(const Unthreaded&, const Unthreaded&) = default;
};
MEADOW_JSON_RECORD(Unthreaded, number)

const Key KEY = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};

class ProgressFileIoUnthreadedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A random number in the name keeps simultaneous runs apart.
        folder = std::filesystem::temp_directory_path() / ("meadow-unthreaded-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::optional<Unthreaded> Read(const std::filesystem::path& main, const std::filesystem::path& backup) const
    {
        return ProgressFileIo<Unthreaded>::Read(main, backup, KEY);
    }
    std::filesystem::path folder;
};

} // namespace

TEST_F(ProgressFileIoUnthreadedTest, EverySaveIsInBothFilesWhenTheCallReturns)
{
    const auto main = folder / "p.dat", backup = folder / "b.dat";
    ProgressFileIo<Unthreaded> io(main, backup, KEY);
    // Nothing waits between writing and reading. Three rounds show that each save replaces the one
    // before it in both files.
    for (int n : {1, 2, 3}) {
        io.WriteFileAsynchronously(Unthreaded{n});
        EXPECT_EQ(Read(main, backup), Unthreaded{n});
        // The backup alone reads the same record.
        EXPECT_EQ(Read(folder / "none.dat", backup), Unthreaded{n});
    }
    EXPECT_FALSE(io.IsFailing());
}

TEST_F(ProgressFileIoUnthreadedTest, AFolderThatCannotBeMadeFailsAtOnceAndSavingWorksOnceItCan)
{
    // A file where the folder should be: nothing can be written under it.
    const auto blocked = folder / "data";
    std::ofstream(blocked) << "x";
    ProgressFileIo<Unthreaded> io(blocked / "p.dat", blocked / "b.dat", KEY);
    // The failure is already known after construction, before anything has been saved.
    EXPECT_TRUE(io.IsFailing());
    io.WriteFileAsynchronously(Unthreaded{7});
    EXPECT_TRUE(io.IsFailing());
    std::filesystem::remove(blocked);
    std::filesystem::create_directories(blocked);
    // The same writer recovers, so the failure is not final: each save tries the folder again. The
    // number 8 differs from the earlier 7 to show which save arrived.
    io.WriteFileAsynchronously(Unthreaded{8});
    EXPECT_FALSE(io.IsFailing());
    EXPECT_EQ(Read(blocked / "p.dat", blocked / "b.dat"), Unthreaded{8});
}

TEST_F(ProgressFileIoUnthreadedTest, ASaveAfterQuitIsNotWritten)
{
    const auto main = folder / "p.dat", backup = folder / "b.dat";
    ProgressFileIo<Unthreaded> io(main, backup, KEY);
    io.WriteFileAsynchronously(Unthreaded{1});
    io.Quit();
    // Quitting twice must do no harm. The save that follows is dropped without an error, and the
    // files keep 1.
    io.Quit();
    io.WriteFileAsynchronously(Unthreaded{2});
    EXPECT_EQ(Read(main, backup), Unthreaded{1});
}

TEST_F(ProgressFileIoUnthreadedTest, AFailingStoreBehindTheFolderCountsAsFailingSaves)
{
    ProgressFileIo<Unthreaded> io(folder / "p.dat", folder / "b.dat", KEY);
    io.WriteFileAsynchronously(Unthreaded{1});
    EXPECT_FALSE(io.IsFailing());
    // No save happens between these checks, so IsFailing has to ask the store for its present
    // state and not just remember its own last write. The flag is set on the engine and not on io,
    // so it has to be cleared again before other tests run.
    Engine::FileSystem::SetStoreFailing(true);
    EXPECT_TRUE(io.IsFailing());
    Engine::FileSystem::SetStoreFailing(false);
    EXPECT_FALSE(io.IsFailing());
}
