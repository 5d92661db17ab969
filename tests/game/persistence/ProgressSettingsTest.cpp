/*
 * Checks that the progress settings load from the shipped data, that the environment can replace
 * the key, and that bad configurations end in a DataError. Tests on ShippedSettings read the real
 * files through the resource root, while the bad configurations are built as text and passed
 * straight to FromJson. The last test uses the loaded key and hint capacity to store a record and
 * compare what DumpProgress prints. The resource root, the data folder and the environment
 * variable are shared by the whole process, so the fixture sets the root and clears the variable
 * before each of its tests.
 */
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Resources.h"
#include "game/persistence/DumpProgress.h"
#include "game/persistence/Progress.h"
#include "game/persistence/ProgressSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

using Game::Persistence::Progress;
using Game::Persistence::ProgressFile;
using Game::Persistence::ProgressSettings;

namespace {

// The smallest pack table used as valid input, for the cases whose fault lies in the progress
// text.
const char* PACKS = R"({"packs":[{"number":1,"levelCount":3,"starsToUnlock":0,"color":[1,0,0,1],"inactiveColor":[0,0,0,1]}]})";

// Builds valid progress settings around the given key, so a case can vary the key alone.
std::string ProgressText(const std::string& key)
{
    return R"({"key":")" + key + R"(","earningsPerLevel":1,"earningsLastLevel":2,)" +
           R"("videoHints":{"capacity":3,"regenerationIntervalSeconds":60}})";
}

class ShippedSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        ::unsetenv(ProgressSettings::KEY_VARIABLE);
    }
    // Cleared here as well, so a key set by one test can't reach the next, even when an assertion
    // ended the test early.
    void TearDown() override { ::unsetenv(ProgressSettings::KEY_VARIABLE); }
};

} // namespace

TEST_F(ShippedSettings, LoadAndTheirPackTableMatchesTheShippedLevels)
{
    ProgressSettings settings = ProgressSettings::Load();
    // An assertion rather than an expectation, because the lines below index the first pack.
    ASSERT_GE(settings.levelPacks.size(), 2u);
    EXPECT_EQ(settings.levelPacks[0].number, 1);
    EXPECT_EQ(settings.levelPacks[0].starsToUnlock, 0);
    EXPECT_GE(settings.videoHints.capacity, 1);
    std::filesystem::path levels = std::filesystem::path(MEADOWSTEP_TEST_DATA) / "Levels";
    std::set<int> configured;
    for (const auto& pack : settings.levelPacks) {
        configured.insert(pack.number);
        // The set's size after each insert is the expected number: packs 1, 2, 3 give sizes 1, 2,
        // 3, while a jump from 1 to 3 gives size 2 and fails.
        EXPECT_EQ(pack.number, static_cast<int>(configured.size())) << "packs are numbered 1, 2, ... in order";
        // Checked once the pack's level files are in place.
        std::filesystem::path packFolder = levels / std::to_string(pack.number);
        if (!std::filesystem::exists(packFolder)) continue;
        for (int level = 1; level <= pack.levelCount; ++level) {
            std::filesystem::path file = packFolder / (std::to_string(level) + ".json");
            EXPECT_TRUE(std::filesystem::exists(file)) << file.filename();
        }
        // With a levelCount of 3, files 1 to 3 must exist and 4.json must not, so a count that is
        // too low is caught as well.
        EXPECT_FALSE(std::filesystem::exists(packFolder / (std::to_string(pack.levelCount + 1) + ".json")));
    }
    if (std::filesystem::exists(levels)) {
        for (const auto& entry : std::filesystem::directory_iterator(levels)) {
            // The reverse check, from folders to packs. A name that doesn't start with digits
            // reads as 0 and is reported too, since packs count from 1.
            EXPECT_TRUE(configured.count(std::atoi(entry.path().filename().c_str()))) << "pack folder without a pack";
        }
    }
}

TEST_F(ShippedSettings, TheEnvironmentOverridesTheKeyAndAMalformedKeyIsAClearErrorThatHidesIt)
{
    // Loaded before the variable is set, to have the file's own key for comparison.
    ProgressSettings shipped = ProgressSettings::Load();
    ::setenv(ProgressSettings::KEY_VARIABLE, "FFEEDDCCBBAA99887766554433221100", 1);
    ProgressSettings overridden = ProgressSettings::Load();
    EXPECT_NE(overridden.key, shipped.key);
    EXPECT_EQ(overridden.key[0], 0xff);
    // One digit short, two digits too many, and the right length of 32 but not hexadecimal.
    for (const char* bad : {"FFEEDDCCBBAA9988776655443322110", "FFEEDDCCBBAA99887766554433221100AA", "secret-not-hex-secret-not-hex-xy"}) {
        ::setenv(ProgressSettings::KEY_VARIABLE, bad, 1);
        try {
            ProgressSettings::Load();
            ADD_FAILURE() << "accepted " << bad;
        } catch (const Engine::DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(ProgressSettings::KEY_VARIABLE), std::string::npos) << message;
            // The rejected value must not appear in the message, or a mistyped key would end up in
            // logs.
            EXPECT_EQ(message.find(bad), std::string::npos) << message;
        }
    }
}

TEST(ProgressSettings, BadConfigurationsAreDataErrors)
{
    // The base texts must be accepted first; otherwise the cases below could throw for a reason
    // other than their own fault.
    EXPECT_NO_THROW(ProgressSettings::FromJson(ProgressText("00112233445566778899aabbccddeeff"), PACKS, nullptr));
    struct Case {
        const char* name;
        std::string progress;
        std::string packs;
    };
    // The last case inserts its extra member at position 1, just after the opening brace, so
    // ProgressText must keep starting with that brace.
    const std::vector<Case> cases = {
        {"short key", ProgressText("0011"), PACKS},
        {"no key", R"({"earningsPerLevel":1})", PACKS},
        {"not JSON", "{", PACKS},
        {"no packs", ProgressText("00112233445566778899aabbccddeeff"), R"({"packs":[]})"},
        {"pack without levels", ProgressText("00112233445566778899aabbccddeeff"),
         R"({"packs":[{"number":1,"levelCount":0,"starsToUnlock":0,"color":[1,0,0,1],"inactiveColor":[0,0,0,1]}]})"},
        {"colour of three", ProgressText("00112233445566778899aabbccddeeff"),
         R"({"packs":[{"number":1,"levelCount":2,"starsToUnlock":0,"color":[1,0,0],"inactiveColor":[0,0,0,1]}]})"},
        // Misspelt members are refused, not ignored.
        {"misspelt pack member", ProgressText("00112233445566778899aabbccddeeff"),
         R"({"packs":[{"number":1,"levelCount":2,"starsToUnlock":0,"color":[1,0,0,1],"inactiveColor":[0,0,0,1],"levelCont":3}]})"},
        {"misspelt progress member", ProgressText("00112233445566778899aabbccddeeff").replace(1, 0, "\"earningPerLevel\":1,"),
         PACKS},
    };
    for (const Case& c : cases)
        EXPECT_THROW(ProgressSettings::FromJson(c.progress, c.packs, nullptr), Engine::DataError) << c.name;
}

TEST_F(ShippedSettings, DumpPrintsTheStoredRecordOrTheDefault)
{
    // The random suffix keeps runs apart. The folder is not created yet, as the first dump must
    // cope without it.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("meadow-dump-" + std::to_string(std::random_device{}()));
    Engine::FileSystem::SetDataFolder(folder);
    ProgressSettings settings = ProgressSettings::Load();

    testing::internal::CaptureStdout();
    EXPECT_EQ(Game::Persistence::DumpProgress(), 0);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, Engine::JsonText::Compact(Engine::Json(Progress::DefaultFile(settings.videoHints.capacity))) + "\n");
    // Dumping only reads: it must not create the data folder.
    EXPECT_FALSE(std::filesystem::exists(folder));

    std::filesystem::create_directories(folder);
    ProgressFile stored = Progress::DefaultFile(settings.videoHints.capacity);
    stored.coins = 77;
    // Only the backup file is written, so the dump has to find the record without a main file. An
    // empty result means the write succeeded.
    ASSERT_EQ(Quillon::Progress::ProgressFileIo<ProgressFile>::WriteFile(folder / "b-1.dat", stored, settings.key), "");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Game::Persistence::DumpProgress(), 0);
    printed = testing::internal::GetCapturedStdout();
    // The comma after 77 rules out a longer number such as 770.
    EXPECT_NE(printed.find("\"coins\":77,"), std::string::npos) << printed;

    Engine::FileSystem::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
