/*
 * Checks that progress records are encrypted, saved to a main and a backup file, and read back.
 * Saves are queued as copies and carried out in order by a writer; Quit returns when the queue is
 * done, so the tests call it, or let the object go out of scope, before they look at the files.
 * Reading tries the main file and turns to the backup when the main one is missing or unusable.
 * Each test works in a temporary folder of its own.
 */
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/cryptography/AesEncryptor.h"
#include "framework/progress/ProgressFileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <sys/stat.h>

using Quillon::Cryptography::AesEncryptor;
using Quillon::Cryptography::Bytes;
using Quillon::Cryptography::Key;
using Quillon::Progress::ProgressFileIo;

namespace {

// A small record with a number and a list. The default comparison covers both fields, so a partly
// restored record is noticed.
struct Sample {
    int number = 0;
    std::vector<std::string> names;

    Sample Copy() const { return *this; }
    friend bool operator==(const Sample&, const Sample&) = default;
};
MEADOW_JSON_RECORD(Sample, number, names)

// Notes the order in which the writer serialises its records.
struct Traced {
    int number = 0;
    // Guards the list below, as serialising may happen on another thread than that of the test.
    static inline std::mutex mutex;
    // Shared by all Traced records, so a test has to clear it before it starts counting.
    static inline std::vector<int> serialised;

    Traced Copy() const { return *this; }
};
// Notes the number and then builds the JSON. The lock is held just for the note.
template <typename BasicJsonType> void to_json(BasicJsonType& json, const Traced& traced)
{
    {
        std::lock_guard lock(Traced::mutex);
        Traced::serialised.push_back(traced.number);
    }
    json = BasicJsonType{{"number", traced.number}};
}
template <typename BasicJsonType> void from_json(const BasicJsonType& json, Traced& traced)
{
    traced.number = json.at("number").template get<int>();
}

const Key KEY = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// Has the same length as KEY, so reading with the wrong one fails because of its content and not
// its size.
const Key OTHER_KEY = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

class ProgressFileIoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random part keeps runs at the same time apart. The folder is not created here, which
        // lets tests check that writing creates it.
        folder = std::filesystem::temp_directory_path() / ("meadow-io-" + std::to_string(std::random_device{}()));
        mainPath = folder / "p-1.dat";
        backupPath = folder / "b-1.dat";
    }
    void TearDown() override
    {
        // Tests install sinks that refer to their local variables, and those are gone by now.
        Engine::Log::SetSink({});
        std::filesystem::remove_all(folder);
    }

    std::optional<Sample> Read() const { return ProgressFileIo<Sample>::Read(mainPath, backupPath, KEY); }
    void Write(const std::filesystem::path& path, const Sample& sample) const
    {
        ASSERT_EQ(ProgressFileIo<Sample>::WriteFile(path, sample, KEY), "");
    }
    static void Raw(const std::filesystem::path& path, const std::string& bytes)
    {
        // Stores the bytes as they are, without encryption. The temporary stream is closed at the
        // end of the statement, so the content is complete when the caller goes on.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string Contents(const std::filesystem::path& path) { return Engine::FileSystem::ReadFile(path).value_or(""); }

    std::filesystem::path folder, mainPath, backupPath;
};

} // namespace

TEST_F(ProgressFileIoTest, NoFilesReadAsNone) { EXPECT_FALSE(Read().has_value()); }

TEST_F(ProgressFileIoTest, DamagedMainFallsBackToBackupThenToNone)
{
    const Sample mainRecord{1, {"main"}}, backupRecord{2, {"backup"}};
    // The encrypted bytes of a properly written file, from which the damaged versions below are
    // cut. The folder does not exist before this write, so WriteFile has to create it.
    std::string goodMain = [&] {
        Write(mainPath, mainRecord);
        return Contents(mainPath);
    }();
    // A valid record under the wrong key.
    std::string foreign = [&] {
        Bytes b = AesEncryptor::EncryptString(Engine::JsonText::Compact(Engine::Json(mainRecord)), OTHER_KEY);
        return std::string(b.begin(), b.end());
    }();
    // Decrypts properly, but the JSON breaks off.
    std::string notJson = [&] {
        Bytes b = AesEncryptor::EncryptString("{\"number\":", KEY);
        return std::string(b.begin(), b.end());
    }();
    // Valid JSON, but an array where the record needs an object.
    std::string notARecord = [&] {
        Bytes b = AesEncryptor::EncryptString("[1,2]", KEY);
        return std::string(b.begin(), b.end());
    }();
    struct Case {
        const char* name;
        std::optional<std::string> main;  // none: no file
    };
    // The cases fail at different stages: finding the file, its length, decryption, parsing and
    // conversion to a record. An AES block has 16 bytes, so cutting 16 keeps the length aligned
    // and cutting 1 does not. Each failure has to lead to the backup and must not escape as an
    // exception.
    const std::vector<Case> cases = {
        {"missing", std::nullopt},
        {"empty", std::string()},
        {"shorter than a vector", goodMain.substr(0, 10)},
        {"truncated by a block", goodMain.substr(0, goodMain.size() - 16)},
        {"misaligned", goodMain.substr(0, goodMain.size() - 1)},
        {"foreign key", foreign},
        {"not JSON", notJson},
        {"not a record", notARecord},
    };
    for (const Case& c : cases) {
        for (bool withBackup : {true, false}) {
            // Starts each round with an empty folder, so a file from the round before cannot
            // supply the answer.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            if (c.main) Raw(mainPath, *c.main);
            if (withBackup) Write(backupPath, backupRecord);
            std::optional<Sample> read = Read();
            if (withBackup) {
                ASSERT_TRUE(read.has_value()) << c.name;
                EXPECT_EQ(*read, backupRecord) << c.name;
            } else {
                EXPECT_FALSE(read.has_value()) << c.name;
            }
        }
    }
    // A good main file wins over the backup.
    Raw(mainPath, goodMain);
    Write(backupPath, backupRecord);
    EXPECT_EQ(Read(), mainRecord);
}

TEST_F(ProgressFileIoTest, QuickSavesAreWrittenInOrderAndBothFilesHoldTheLast)
{
    std::vector<int> written;
    {
        ProgressFileIo<Sample> io(mainPath, backupPath, KEY);
        Sample live;
        for (int i = 1; i <= 3; ++i) {
            // The same object is changed and saved again, so the third save holds three names and
            // the first just one.
            live.number = i;
            live.names.push_back("n" + std::to_string(i));
            io.WriteFileAsynchronously(live);
        }
        // Waits until the queued saves are written; the files are read right after this block.
        io.Quit();
    }
    const Sample third{3, {"n1", "n2", "n3"}};
    // The second path does not exist, so the result can come from the main file alone. The next
    // line reads the backup in the same way.
    EXPECT_EQ(ProgressFileIo<Sample>::Read(mainPath, folder / "none", KEY), third);
    EXPECT_EQ(ProgressFileIo<Sample>::Read(backupPath, folder / "none", KEY), third);
    for (const auto& path : {mainPath, backupPath}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The owner may read and write, and nobody else has access.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
    }
    // No temporary files are left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

TEST_F(ProgressFileIoTest, EverySaveIsWrittenOnceInQueueOrder)
{
    Traced::serialised.clear();
    ProgressFileIo<Traced> io(mainPath, backupPath, KEY);
    for (int i = 1; i <= 50; ++i) io.WriteFileAsynchronously(Traced{i});
    // After this the writer has finished, so the list can be read below without the lock.
    io.Quit();
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 1);
    // Fifty entries and not a hundred: a save is serialised once although it goes to two files,
    // and no queued save is skipped in favour of a later one.
    EXPECT_EQ(Traced::serialised, expected);
    EXPECT_EQ(ProgressFileIo<Traced>::Read(mainPath, backupPath, KEY)->number, 50);
}

TEST_F(ProgressFileIoTest, ASaveIsTheRecordAsItWasWhenQueued)
{
    ProgressFileIo<Sample> io(mainPath, backupPath, KEY);
    Sample live{7, {"before"}};
    io.WriteFileAsynchronously(live);
    // The writer may not have reached the save yet, so this change would end up in the file if the
    // queue merely referred to live.
    live.number = 8;
    live.names[0] = "after";
    live.names.push_back("more");
    io.Quit();
    EXPECT_EQ(Read(), (Sample{7, {"before"}}));
    std::vector<std::string> warnings;
    Engine::Log::SetSink([&](Engine::Log::Level, const std::string& message) { warnings.push_back(message); });
    io.WriteFileAsynchronously(live);  // after the quit: said, not written
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Read(), (Sample{7, {"before"}}));
}

TEST_F(ProgressFileIoTest, WritingCreatesTheFolderWhenFirstNeeded)
{
    mainPath = folder / "deeper" / "p-1.dat";
    backupPath = folder / "deeper" / "b-1.dat";
    EXPECT_FALSE(std::filesystem::exists(folder));
    {
        // The writer's start-up check of the folder may make it, but leaves nothing in it.
        ProgressFileIo<Sample> io(mainPath, backupPath, KEY);
        io.Quit();
        EXPECT_TRUE(!std::filesystem::exists(folder / "deeper") || std::filesystem::is_empty(folder / "deeper"));
    }
    {
        ProgressFileIo<Sample> io(mainPath, backupPath, KEY);
        // There is no Quit in this block. The destructor has to finish the queue, as the file is
        // read straight afterwards.
        io.WriteFileAsynchronously(Sample{5, {}});
    }
    EXPECT_EQ(Read(), (Sample{5, {}}));
}

TEST_F(ProgressFileIoTest, AFailedWriteIsLoggedKeepsTheBackupAndTheNextSaveTriesAgain)
{
    std::mutex logMutex;
    std::vector<std::string> errors;
    Engine::Log::SetSink([&](Engine::Log::Level level, const std::string& message) {
        // Messages may come from the writer's thread, so the list is guarded here and where it is
        // read.
        std::lock_guard lock(logMutex);
        if (level == Engine::Log::Level::ERROR) errors.push_back(message);
    });
    std::filesystem::create_directories(folder);
    Write(backupPath, Sample{1, {"old"}});
    // A folder where the main file should be makes every write of it fail.
    std::filesystem::create_directories(mainPath / "blocker");
    {
        ProgressFileIo<Sample> io(mainPath, backupPath, KEY);
        io.WriteFileAsynchronously(Sample{2, {}});
        io.Quit();
    }
    {
        std::lock_guard lock(logMutex);
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match at the very start alone, so this tests for
        // the prefix.
        EXPECT_EQ(errors[0].rfind("Progress - ", 0), 0u) << errors[0];
    }
    // The main file is written before the backup, and a failure there leaves the backup as it was.
    // Otherwise this read would give the record with number 2.
    EXPECT_EQ(Read(), (Sample{1, {"old"}}));

    ProgressFileIo<Sample> io(mainPath, backupPath, KEY);
    // This save may fail or succeed, depending on whether the writer gets to it before the folder
    // is removed. For that reason the test looks at the result of the save after it.
    io.WriteFileAsynchronously(Sample{3, {}});
    // The writer lives on after a failure: once the obstacle is gone the next save lands.
    std::filesystem::remove_all(mainPath);
    io.WriteFileAsynchronously(Sample{4, {}});
    io.Quit();
    EXPECT_EQ(Read(), (Sample{4, {}}));
    EXPECT_EQ(ProgressFileIo<Sample>::Read(backupPath, folder / "none", KEY), (Sample{4, {}}));
}

TEST_F(ProgressFileIoTest, TheWriterClearsAwayTemporariesThatACrashLeft)
{
    std::filesystem::create_directories(folder);
    // A leftover is recognised by a dot, the name of the main or backup file, a number and .tmp.
    // The first two names fit; the others have a letter for the number, a different name, or no
    // number, and must stay.
    for (const char* name : {".p-1.dat.123.tmp", ".b-1.dat.9.tmp", ".p-1.dat.x.tmp", "notes.tmp", ".p-1.dat.tmp"})
        Raw(folder / name, "half");
    ProgressFileIo<Sample> io(mainPath, backupPath, KEY);
    // Nothing was queued, but waiting for the writer ensures that its clearing up is over before
    // the folder is listed.
    io.Quit();
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{".p-1.dat.x.tmp", "notes.tmp", ".p-1.dat.tmp"}));
}

TEST_F(ProgressFileIoTest, DebugWriteFillsBothFiles)
{
    std::filesystem::create_directories(folder);
    ASSERT_EQ(ProgressFileIo<Sample>::WriteFileForDebugging(mainPath, backupPath, Sample{9, {"x"}}, KEY), "");
    // Read returns the main file when it is good and would not notice a bad backup, so the two
    // files are compared byte by byte.
    EXPECT_EQ(Contents(mainPath), Contents(backupPath));
    EXPECT_EQ(Read(), (Sample{9, {"x"}}));
}
