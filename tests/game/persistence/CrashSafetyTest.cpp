#include "framework/progress/ProgressFileIo.h"
#include "game/persistence/Progress.h"
#include "game/persistence/ProgressFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using Game::Persistence::Progress;
using Game::Persistence::ProgressFile;
using Quillon::Levels::Core::LevelId;
using Quillon::Progress::ProgressFileIo;

namespace {

const Quillon::Cryptography::Key KEY = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};

// Every field follows from one number, so a record torn between two saves would not check.
ProgressFile RecordNumber(int n)
{
    ProgressFile file = Progress::DefaultFile(3);
    file.currentLevel = LevelId(1, n);
    file.completedLevels.assign(static_cast<std::size_t>(n % 5 + 1), LevelId(n % 7 + 1, n));
    file.coins = n;
    file.videoHints = Quillon::Items::RegeneratingItemStatus(n % 4, static_cast<std::int64_t>(n) * 1000);
    file.ratedGame = n % 2 == 1;
    file.visitedFacebookPage = n % 3 == 1;
    return file;
}

bool IsRecordNumber(const ProgressFile& file, int n)
{
    return Engine::Json(file) == Engine::Json(RecordNumber(n));
}

// Saves changing records as fast as it can until it is killed; it continues from what the files hold.
[[noreturn]] void SaveForever(const std::filesystem::path& mainPath, const std::filesystem::path& backupPath)
{
    ::alarm(20);  // never outlive a parent that went away
    int n = 0;
    if (auto stored = ProgressFileIo<ProgressFile>::Read(mainPath, backupPath, KEY)) n = stored->coins;
    ProgressFileIo<ProgressFile> io(mainPath, backupPath, KEY);
    ProgressFile live;
    for (int queued = 0;; ++queued) {
        live = RecordNumber(++n);
        io.WriteFileAsynchronously(live);
        // Keep the queue from growing without end while the writer waits on the disk.
        if (queued % 64 == 63) ::usleep(200);
    }
}

} // namespace

TEST(CrashSafety, AKilledWriterAlwaysLeavesACompleteQueuedRecord)
{
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("meadow-crash-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    struct Cleanup {
        std::filesystem::path folder;
        ~Cleanup() { std::filesystem::remove_all(folder); }
    } cleanup{folder};
    const std::filesystem::path mainPath = folder / "p-1.dat", backupPath = folder / "b-1.dat";
    std::mt19937 random(std::random_device{}());
    // Kill moments spread over a few first-save times of this build (sanitizers slow the child down).
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);

    const int KILLS = 200;
    int previous = 0, killsAfterAFirstSave = 0;
    bool anySaved = false;
    for (int kill = 0; kill < KILLS; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(mainPath, backupPath);
        if (kill == 0) {
            // The first child runs until its first save has landed, which measures how long that takes here.
            auto started = std::chrono::steady_clock::now();
            while (!std::filesystem::exists(mainPath) && std::chrono::steady_clock::now() - started < std::chrono::seconds(10))
                ::usleep(100);
            auto firstSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
            delayMicroseconds = std::uniform_int_distribution<int>(0, std::max(6000, 3 * static_cast<int>(firstSave.count()) / 2));
            ::testing::Test::RecordProperty("firstSaveMicroseconds", std::to_string(firstSave.count()));
        } else {
            ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";

        bool fileExists = std::filesystem::exists(mainPath) || std::filesystem::exists(backupPath);
        std::optional<ProgressFile> read = ProgressFileIo<ProgressFile>::Read(mainPath, backupPath, KEY);
        if (anySaved || fileExists) {
            ASSERT_TRUE(read.has_value()) << "kill " << kill << ": a saved record was lost";
            ++killsAfterAFirstSave;
        }
        if (!read) continue;
        anySaved = true;
        int n = read->coins;
        ASSERT_TRUE(IsRecordNumber(*read, n)) << "kill " << kill << ": not a record that was queued";
        ASSERT_GE(n, previous) << "kill " << kill << ": the files went back to an older record";
        previous = n;
    }
    EXPECT_GT(killsAfterAFirstSave, KILLS / 2);
    EXPECT_GT(previous, 0);
    // Each writer clears what the killed one before it left, so at most the last kill's temporaries remain.
    EXPECT_LE(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 4);
}
