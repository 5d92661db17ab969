/*
 * Stored progress is damaged here in two ways: as record text handed straight to
 * ReadProgressRecord, and as encrypted files that a real Progress loads. The text tests need only
 * RULES. The file tests share a temporary data folder: they put p-1.dat (main) and b-1.dat
 * (backup) in place, begin a LogCapture, and only then call Start, because loading and its log
 * lines happen there. Where a test lists the folder, Quit comes first so that the writer has
 * finished.
 */
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/progress/ProgressFileIo.h"
#include "game/coins/CoinArithmetic.h"
#include "game/persistence/Progress.h"
#include "game/persistence/ProgressRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace Game::Persistence;
using Quillon::Levels::Core::LevelId;
using Quillon::Progress::ProgressFileIo;
using ::testing::HasSubstr;

namespace {

// Pack 1 has levels 1 to 15 and pack 2 has levels 1 to 10. The final 3 is the video hint capacity,
// which is also the upper bound in the repair messages. The expected strings below depend on these
// numbers.
const ProgressRules RULES{{LevelPack{1, 15, 0}, LevelPack{2, 10, 15}}, 3};

// Serialises the repaired record as one compact string, so a comparison also covers members that
// the input never mentioned. The member order in the expected text therefore matters.
std::string ReadBack(const std::string& text)
{
    return Engine::JsonText::Compact(Engine::Json(ReadProgressRecord(text, RULES).file));
}

// Captures what is logged while it lives.
class LogCapture {
public:
    LogCapture()
    {
        // The sink holds a pointer to this object, and a second capture would replace it, so keep
        // one alive at a time.
        Engine::Log::SetSink([this](Engine::Log::Level, const std::string& text) { lines.push_back(text); });
    }
    // TearDown destroys the scene after a test's local capture is gone; a sink left in place would
    // then push lines into a dead vector.
    ~LogCapture() { Engine::Log::SetSink(nullptr); }
    std::string All() const
    {
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }
    std::vector<std::string> lines;
};

// Remaining 3 is the full capacity from RULES, so the two must change together.
const std::string DEFAULT_TAIL = R"("videoHints":{"remaining":3,"depletionTime":0},"ratedGame":false,"visitedFacebookPage":false})";

} // namespace

// Every number of a decrypted record is checked; a wrong one is clamped or reset, never taken as it comes.
TEST(ProgressRecord, OutOfRangeAndMistypedMembersAreRepaired)
{
    struct Case {
        std::string record, expected;
    };
    const std::string start = R"({"currentLevel":{"packNo":1,"levelNo":1},"completedLevels":[],)";
    // Not every bad number is treated alike: 3000000000 coins are clamped to 2147483647, yet 1e30,
    // 2.5, true and "12" give 0. Likewise 1000 remaining hints are clamped to 3 and -5 to 0, while
    // a fractional 2.5 counts as absent and gives the full 3. In the completed levels, pack 7 and
    // level 0 are dropped and 2-4 survives.
    const std::vector<Case> cases = {
        {R"({"coins":3000000000})", start + R"("coins":2147483647,)" + DEFAULT_TAIL},
        {R"({"coins":1e30})", start + R"("coins":0,)" + DEFAULT_TAIL},
        {R"({"coins":-5})", start + R"("coins":0,)" + DEFAULT_TAIL},
        {R"({"coins":2.5})", start + R"("coins":0,)" + DEFAULT_TAIL},
        {R"({"coins":true})", start + R"("coins":0,)" + DEFAULT_TAIL},
        {R"({"coins":"12"})", start + R"("coins":0,)" + DEFAULT_TAIL},
        // Two entries of the largest number for one pack: one entry, at the pack's size; the current level follows.
        {R"({"currentLevel":{"packNo":1,"levelNo":15},"completedLevels":[{"packNo":1,"levelNo":2147483647},{"packNo":1,"levelNo":2147483647}]})",
         R"({"currentLevel":{"packNo":1,"levelNo":15},"completedLevels":[{"packNo":1,"levelNo":15}],"coins":0,)" + DEFAULT_TAIL},
        {R"({"completedLevels":[{"packNo":7,"levelNo":3},{"packNo":2,"levelNo":0},{"packNo":2,"levelNo":4}]})",
         start.substr(0, start.find("[]")) + R"([{"packNo":2,"levelNo":4}],"coins":0,)" + DEFAULT_TAIL},
        {R"({"completedLevels":{"packNo":1}})", start + R"("coins":0,)" + DEFAULT_TAIL},
        // A current level that no longer exists: the first level not yet completed.
        {R"({"currentLevel":{"packNo":1,"levelNo":16},"completedLevels":[{"packNo":1,"levelNo":4}]})",
         R"({"currentLevel":{"packNo":1,"levelNo":5},"completedLevels":[{"packNo":1,"levelNo":4}],"coins":0,)" + DEFAULT_TAIL},
        {R"({"currentLevel":{"packNo":9,"levelNo":1},"completedLevels":[{"packNo":1,"levelNo":15}]})",
         R"({"currentLevel":{"packNo":2,"levelNo":1},"completedLevels":[{"packNo":1,"levelNo":15}],"coins":0,)" + DEFAULT_TAIL},
        {R"({"currentLevel":[1,1]})", start + R"("coins":0,)" + DEFAULT_TAIL},
        // Video hints: 0..capacity; a record without them (or an empty record) has every charge.
        {R"({"videoHints":{"remaining":-5,"depletionTime":0}})",
         start + R"("coins":0,"videoHints":{"remaining":0,"depletionTime":0},"ratedGame":false,"visitedFacebookPage":false})"},
        {R"({"videoHints":{"remaining":1000,"depletionTime":-7}})", start + R"("coins":0,)" + DEFAULT_TAIL},
        {R"({"videoHints":{"remaining":2.5}})", start + R"("coins":0,)" + DEFAULT_TAIL},
        {"{}", start + R"("coins":0,)" + DEFAULT_TAIL},
        {R"({"ratedGame":1,"visitedFacebookPage":"yes"})", start + R"("coins":0,)" + DEFAULT_TAIL},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadBack(c.record), c.expected) << c.record;

    // ElementsAre wants exactly these two messages in this order, so members that are merely
    // absent, such as the current level here, must not be reported as repairs.
    const auto read = ReadProgressRecord(R"({"coins":-5,"videoHints":{"remaining":1000,"depletionTime":0}})", RULES);
    EXPECT_THAT(read.repairs, ::testing::ElementsAre(HasSubstr("\"coins\" -5 is out of range 0..2147483647"),
                                                     HasSubstr("\"videoHints.remaining\" 1000 is out of range 0..3")));
    // Repair works only inside a JSON object. Text that does not parse, or whose top level is an
    // array or a number, must throw, whereas {} above gives a default record.
    for (const char* text : {"not json", "[]", "7", ""}) EXPECT_THROW(ReadProgressRecord(text, RULES), Engine::DataError) << text;
}

TEST(ProgressRecord, CoinSumsSaturate)
{
    // The plain sum is 2147483700, 53 more than an int can hold, so the limit has to be applied
    // without first overflowing an int. At the other end, 5 - 10 stops at 0.
    EXPECT_EQ(Game::Coins::SaturatingBalance(2147483600, 100), 2147483647);
    EXPECT_EQ(Game::Coins::SaturatingBalance(2147483647, 2147483647), 2147483647);
    EXPECT_EQ(Game::Coins::SaturatingBalance(5, -10), 0);
    EXPECT_EQ(Game::Coins::SaturatingBalance(5, 10), 15);
}

class ProgressFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("meadow-record-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        // The data folder is a process-wide setting through which Progress finds its two files,
        // which is why TearDown has to clear it again.
        Engine::FileSystem::SetDataFolder(folder);
        settings.key = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        settings.earningsPerLevel = 5;
        settings.earningsLastLevel = 20;
        settings.videoHints = Quillon::Items::RegeneratingItem(3, 600);
        settings.levelPacks = RULES.levelPacks;
    }
    void TearDown() override
    {
        // The scene goes first: its Progress has a writer that works in the folder, so it must end
        // before the folder is deleted.
        scene.reset();
        Engine::FileSystem::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }
    Progress& Start()
    {
        // The assignment destroys any earlier scene before the new Progress is added, so two of
        // them never load the same files. The returned reference is valid until the scene is
        // reset.
        scene = std::make_unique<Engine::Scene>();
        return *scene->CreateObject("progress")->AddComponent<Progress>(settings);
    }
    // The key is a parameter so that a test can store a file the configured key cannot open. A
    // failed assertion here leaves only this helper; the calling test carries on, already marked
    // as failed.
    void Store(const std::string& name, const ProgressFile& file, const Quillon::Cryptography::Key& key)
    {
        ASSERT_EQ(ProgressFileIo<ProgressFile>::WriteFile(folder / name, file, key), "");
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        // Hidden names are the writer's own short-lived temporaries (its start-up check of the folder makes one).
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().rfind('.', 0) != 0) names.push_back(entry.path().filename().string());
        // Directory order is unspecified. Once sorted, b-1.dat comes before its longer set-aside
        // name, and both come before the p-1.dat pair, which lets the tests use fixed indexes.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;
    ProgressSettings settings;
    std::unique_ptr<Engine::Scene> scene;
};

// A mistyped key, or one damaged block in each file: both copies are set aside before the first save overwrites
// them, so the old progress is never destroyed.
TEST_F(ProgressFilesTest, FilesThatCannotBeReadAreSetAsideAndLoggedBeforeAnySave)
{
    ProgressFile stored;
    stored.coins = 77;
    Quillon::Cryptography::Key other = settings.key;
    other[0] ^= 1; // as with a mistyped key
    // Changes the byte at offset 40 in place, so the file must be longer than that. Opening for
    // both input and output keeps the contents, and XOR with a nonzero value always alters the
    // byte. The second seek is needed because get has moved on to 41, and a file stream must be
    // repositioned between reading and writing.
    auto damageOneBlock = [this](const char* name) {
        std::fstream file(folder / name, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(40);
        const char byte = char(file.get() ^ 0x5A);
        file.seekp(40);
        file.put(byte);
    };
    for (const bool mistypedKey : {true, false}) {
        SCOPED_TRACE(mistypedKey ? "mistyped key" : "damaged blocks");
        // Both passes use the same folder, so files left by the first would spoil the count of
        // four in the second.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
        const auto& key = mistypedKey ? other : settings.key;
        Store("p-1.dat", stored, key);
        Store("b-1.dat", stored, key);
        if (!mistypedKey) {
            damageOneBlock("p-1.dat");
            damageOneBlock("b-1.dat");
        }
        LogCapture log;
        Progress& progress = Start();
        // Neither copy can be read, so the game begins with the default record instead of the
        // stored 77 coins.
        EXPECT_EQ(progress.GetCoins(), 0);
        // The added coin gives the writer something to save. After Quit the folder holds a new
        // main file and backup beside the two set-aside copies.
        progress.AddCoins(1);
        progress.Quit();
        const auto names = Names();
        ASSERT_EQ(names.size(), 4u) << log.All();
        EXPECT_THAT(names[1], ::testing::StartsWith("b-1.dat.unreadable-"));
        EXPECT_THAT(names[3], ::testing::StartsWith("p-1.dat.unreadable-"));
        EXPECT_THAT(log.All(), HasSubstr("Progress - p-1.dat cannot be read ("));
        EXPECT_THAT(log.All(), HasSubstr("set aside as p-1.dat.unreadable-"));
        EXPECT_THAT(log.All(), HasSubstr("Progress - b-1.dat cannot be read ("));
        scene.reset();
        // A damaged copy stays unreadable even with its own key, so this applies to the mistyped
        // key alone. No file is called "none", so the 77 coins can come only from the set-aside
        // copy.
        if (mistypedKey) {
            // The set-aside copy still holds the old progress for the right key.
            const auto old = ProgressFileIo<ProgressFile>::Read(folder / names[3], folder / "none", other);
            ASSERT_TRUE(old.has_value());
            EXPECT_EQ(old->coins, 77);
        }
    }
}

TEST_F(ProgressFilesTest, ADamagedMainFileFallsBackToTheBackupAndIsKept)
{
    ProgressFile stored;
    stored.coins = 12;
    Store("b-1.dat", stored, settings.key);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Start reads it.
    std::ofstream(folder / "p-1.dat") << "sixteen bytes!!!but damaged";
    LogCapture log;
    Progress& progress = Start();
    EXPECT_EQ(progress.GetCoins(), 12);
    // The writer's start-up check of the folder must be over before the folder is listed.
    progress.Quit();
    EXPECT_THAT(log.All(), HasSubstr("Progress - p-1.dat cannot be read"));
    // The two names are the backup and the damaged main file, which must not be deleted just
    // because the backup was good.
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(ProgressFilesTest, TheReaderOpensOnlyRegularFilesAndNeverBlocks)
{
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo((folder / "p-1.dat").c_str(), 0600), 0);
    // The link is harmless to clean up, since remove_all deletes the link and not its target.
    std::filesystem::create_symlink("/dev/zero", folder / "b-1.dat");
    LogCapture log;
    Progress& progress = Start(); // would block on the FIFO or read without end from the device
    EXPECT_EQ(progress.GetCoins(), 0);
    EXPECT_THAT(log.All(), HasSubstr("p-1.dat cannot be read (not a regular file)"));
    EXPECT_THAT(log.All(), HasSubstr("b-1.dat cannot be read (not a regular file)"));
}

TEST_F(ProgressFilesTest, ARecordOutOfRangeIsRepairedWithALogLineAndEarningsSaturate)
{
    ProgressFile stored;
    // This is 7 below the limit and still in range, so it loads unchanged. Level 1-16 is past the
    // 15 levels of pack 1 and becomes 1-4, the one after the completed 1-3.
    stored.coins = 2147483640;
    stored.currentLevel = LevelId(1, 16);
    stored.completedLevels = {LevelId(1, 3)};
    stored.videoHints = Quillon::Items::RegeneratingItemStatus(-5, 0);
    Store("p-1.dat", stored, settings.key);
    LogCapture log;
    Progress& progress = Start();
    EXPECT_EQ(progress.GetCurrentLevel(), LevelId(1, 4));
    EXPECT_EQ(progress.videoHints.Remaining(), 0);
    EXPECT_THAT(log.All(), HasSubstr("Progress - record repaired: \"currentLevel\" 1-16 does not exist; set to 1-4"));
    // At 5 coins a level the first completion gives 2147483645; the second would reach 2147483650
    // and stops at 2147483647.
    progress.LevelCompleted(LevelId(1, 4));
    progress.LevelCompleted(LevelId(1, 5));
    EXPECT_EQ(progress.GetCoins(), 2147483647);
    progress.AddCoins(2147483647);
    EXPECT_EQ(progress.GetCoins(), 2147483647);
}
