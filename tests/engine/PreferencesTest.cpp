/*
 * Exercises the preferences store against real files: values change in memory, reach the disk only
 * through Save, and are read back by building a second Preferences on the same path. The later
 * tests put damaged, oversized or special files in that path first and check that loading falls
 * back to defaults and reports a problem. They also check that damaged or oversized content is
 * kept under a numbered name, so the next save cannot destroy it.
 */
#include "engine/FileSystem.h"
#include "engine/Preferences.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own, so that listing the folder shows exactly what the store has
// left there.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random suffix keeps test processes running at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("meadowstep-preferences-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        file = folder / "preferences.json";
    }
    void TearDown() override { fs::remove_all(folder); }

    std::set<std::string> FolderContents() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
    // Binary mode keeps the bytes exact. The stream is a temporary that closes at the end of the
    // statement, so the file is complete before a Preferences opens it.
    void WriteRaw(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    fs::path folder;
    fs::path file;
};

TEST_F(PreferencesTest, SetGetAndFallbacks)
{
    Engine::Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("QLN_language"));
    EXPECT_EQ(prefs.GetInt("QLN_audio_fx_enabled", 1), 1);
    EXPECT_EQ(prefs.GetString("QLN_language", "en"), "en");

    prefs.SetInt("QLN_audio_fx_enabled", 0);
    prefs.SetString("QLN_language", "fr");
    EXPECT_TRUE(prefs.HasKey("QLN_language"));
    EXPECT_EQ(prefs.GetInt("QLN_audio_fx_enabled", 1), 0);
    EXPECT_EQ(prefs.GetString("QLN_language"), "fr");
    // A key of the other kind reads as the fallback.
    EXPECT_EQ(prefs.GetInt("QLN_language", -1), -1);
    EXPECT_EQ(prefs.GetString("QLN_audio_fx_enabled", "x"), "x");

    // Setting a key with the other kind replaces the value and its type, so the string can now be
    // read.
    prefs.SetString("QLN_audio_fx_enabled", "now a string");
    EXPECT_EQ(prefs.GetString("QLN_audio_fx_enabled"), "now a string");
    prefs.DeleteKey("QLN_audio_fx_enabled");
    EXPECT_FALSE(prefs.HasKey("QLN_audio_fx_enabled"));
}

TEST_F(PreferencesTest, NothingIsWrittenUntilAnExplicitSave)
{
    Engine::Preferences prefs(file);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(fs::exists(file));
    // The folder must be empty too, which also rules out a temporary file written ahead of the
    // save.
    EXPECT_TRUE(FolderContents().empty());
}

TEST_F(PreferencesTest, SaveWritesACompleteFileAndLeavesNoTemporaryFile)
{
    // A key that this test never touches must still be there after the save, since saving rewrites
    // the whole file.
    WriteRaw(R"({"old": 1})");
    {
        Engine::Preferences prefs(file);
        prefs.SetString("QLN_language", std::string(10000, 'x'));  // large enough to need more than one write
        prefs.SetInt("QLN_audio_music_enabled", 1);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(FolderContents(), std::set<std::string>{"preferences.json"});
    auto text = Engine::FileSystem::ReadFile(file);
    ASSERT_TRUE(text.has_value());
    auto doc = nlohmann::json::parse(*text);  // throws if the file were cut short
    EXPECT_EQ(doc["QLN_language"].get<std::string>().size(), 10000u);
    EXPECT_EQ(doc["QLN_audio_music_enabled"], 1);
    EXPECT_EQ(doc["old"], 1);
}

TEST_F(PreferencesTest, ValuesSurviveAReload)
{
    {
        Engine::Preferences prefs(file);
        prefs.SetInt("QLN_audio_fx_enabled", 0);
        prefs.SetInt("negative", -42);
        // Quotes need escaping in JSON, and the last two bytes are one UTF-8 character, so both
        // must survive the round trip.
        prefs.SetString("QLN_language", "zh-Hans \"quoted\" \xC3\xA9");
        ASSERT_TRUE(prefs.Save());
    }
    Engine::Preferences reloaded(file);
    EXPECT_TRUE(reloaded.LoadProblem().empty());
    EXPECT_EQ(reloaded.GetInt("QLN_audio_fx_enabled", 1), 0);
    EXPECT_EQ(reloaded.GetInt("negative"), -42);
    EXPECT_EQ(reloaded.GetString("QLN_language"), "zh-Hans \"quoted\" \xC3\xA9");

    reloaded.DeleteKey("negative");
    // A deletion is like any other change: it reaches the disk only with a save.
    ASSERT_TRUE(reloaded.Save());
    EXPECT_FALSE(Engine::Preferences(file).HasKey("negative"));
}

TEST_F(PreferencesTest, DamagedFileIsReportedAndSetAside)
{
    // An object cut short, valid JSON that is not an object, an empty file and plain garbage.
    const char* damaged[] = {"{\"QLN_language\": \"fr", "[1, 2]", "", "\x01\x02garbage"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Starting from an empty folder makes each damaged copy number 1.
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteRaw(text);

        Engine::Preferences prefs(file);
        EXPECT_FALSE(prefs.LoadProblem().empty());
        EXPECT_FALSE(prefs.HasKey("QLN_language"));
        // The damaged file is moved away while loading, before anything is saved.
        EXPECT_FALSE(fs::exists(file));
        ASSERT_TRUE(fs::exists(file.string() + ".damaged-1"));
        EXPECT_EQ(Engine::FileSystem::ReadFile(file.string() + ".damaged-1"), std::string(text));

        // The next save writes a fresh file and keeps the damaged one.
        prefs.SetString("QLN_language", "de");
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Engine::Preferences(file).GetString("QLN_language"), "de");
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
    }
}

// A second damaged file does not replace the first copy; past the last number the oldest copy goes.
TEST_F(PreferencesTest, EveryDamagedFileIsKeptUpToAFewNumberedCopies)
{
    // One round more than the number of copies kept, so the last round has to push out the oldest.
    // WriteRaw replaces the good file saved by the round before.
    for (int n = 1; n <= Engine::FileSystem::MAX_SET_ASIDE + 1; ++n) {
        WriteRaw("damaged " + std::to_string(n));
        Engine::Preferences prefs(file);
        prefs.SetInt("a", n);
        ASSERT_TRUE(prefs.Save());
    }
    const int last = Engine::FileSystem::MAX_SET_ASIDE;
    // The copies have moved down by one. If the limit were 3, four rounds would leave "damaged 2",
    // "damaged 3" and "damaged 4" under the numbers 1 to 3.
    for (int n = 1; n <= last; ++n)
        EXPECT_EQ(Engine::FileSystem::ReadFile(file.string() + ".damaged-" + std::to_string(n)),
                  "damaged " + std::to_string(n + 1));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-" + std::to_string(last + 1)));
}

// A file the game cannot read (here: over the size limit, holding the player's language) is set aside before the
// next save, never overwritten with defaults.
TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideBeforeTheNextSave)
{
    // The padding alone is 17 MiB. The JSON is valid, so size is the only reason to refuse it.
    const std::string big = "{\"QLN_language\": \"ja\", \"pad\": \"" + std::string(17 << 20, 'x') + "\"}";
    WriteRaw(big);
    Engine::Preferences prefs(file);
    EXPECT_NE(prefs.LoadProblem().find("kept as preferences.json.unreadable-1"), std::string::npos) << prefs.LoadProblem();
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    // The whole content is compared, so a shortened copy would fail.
    EXPECT_EQ(Engine::FileSystem::ReadRegularFile(file.string() + ".unreadable-1", big.size()).bytes, big);
}

TEST_F(PreferencesTest, ValuesOfUnexpectedTypeAreSkipped)
{
    // A fraction, an array, a boolean and 1e12, which JSON parses as floating point, are not
    // integers. 3000000000 and -2147483649 are whole but do not fit a 32-bit int, whose range is
    // -2147483648 to 2147483647.
    WriteRaw(R"({"QLN_language": "it", "volume": 0.5, "flags": [1], "QLN_audio_fx_enabled": 1,
                 "QLN_audio_music_enabled": true, "big": 1e12, "huge": 3000000000, "low": -2147483649})");
    Engine::Preferences prefs(file);
    // Skipping single members does not count as a load problem, and the good keys beside them stay
    // readable.
    EXPECT_TRUE(prefs.LoadProblem().empty());
    EXPECT_EQ(prefs.GetString("QLN_language"), "it");
    EXPECT_EQ(prefs.GetInt("QLN_audio_fx_enabled"), 1);
    for (const char* key : {"volume", "flags", "QLN_audio_music_enabled", "big", "huge", "low"})
        EXPECT_FALSE(prefs.HasKey(key)) << key;
}

// A FIFO would block the reader for ever and a link to a device would read without end: only regular files of a
// sane size are read, and the game starts with defaults.
TEST_F(PreferencesTest, OnlyRegularFilesAreRead)
{
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_NE(Engine::Preferences(file).LoadProblem().find("not a regular file"), std::string::npos);
    fs::remove(file);
    fs::create_symlink("/dev/zero", file);
    EXPECT_NE(Engine::Preferences(file).LoadProblem().find("not a regular file"), std::string::npos);
    fs::remove(file);
    // Valid JSON of over 20 MiB, so the key must be missing because of the size and not because of
    // a parse error.
    WriteRaw("{\"a\": \"" + std::string(20 << 20, 'x') + "\"}");
    Engine::Preferences big(file);
    EXPECT_FALSE(big.LoadProblem().empty());
    EXPECT_FALSE(big.HasKey("a"));
}

TEST_F(PreferencesTest, SaveReportsAnUnwritableFolder)
{
    WriteRaw("{}");
    // The parent of this path is a regular file, so no folder can be made there. Unlike permission
    // bits, this stops a save even when the tests run as root.
    Engine::Preferences prefs(folder / "preferences.json" / "inside-a-file.json");
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
}

} // namespace
