/*
 * Runs the player's progress record as a component in a real scene and checks both the values it
 * answers with and the files it leaves behind. Each test gets its own data folder; Start() builds
 * a Progress from Settings(), and Saved() quits it before reading the record back. A test that
 * needs an existing record writes p-1.dat before Start(), since the checks right after Start()
 * already expect the stored values. Coins, the current level and pack unlocks all follow from the
 * completions reported so far, so the order of the LevelCompleted calls decides the expected
 * numbers.
 */
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "framework/progress/FileEnvelope.h"
#include "framework/items/Times.h"
#include "game/persistence/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using Game::Persistence::LevelPack;
using Game::Persistence::Progress;
using Game::Persistence::ProgressFile;
using Game::Persistence::ProgressSettings;
using Quillon::Levels::Core::LevelId;
using Quillon::Progress::ProgressFileIo;

namespace {

// Each call builds an equal value, so a test can take the key from here to write or decrypt files
// that the Progress from Start() reads or wrote.
ProgressSettings Settings()
{
    ProgressSettings settings;
    settings.key = {7, 7, 7, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    settings.earningsPerLevel = 5;
    settings.earningsLastLevel = 20;
    // The 3 is the number of hints a new player holds; tests that store a record themselves pass
    // the same 3 to DefaultFile.
    settings.videoHints = Quillon::Items::RegeneratingItem(3, 600);
    // Each pack is its number, its level count and the completed levels needed to unlock it: pack
    // 2 has 10 levels and opens at the 10th completion. No test completes 25 levels, so pack 3
    // stays locked.
    settings.levelPacks = {LevelPack{1, 10, 0}, LevelPack{2, 10, 10}, LevelPack{3, 5, 25}};
    return settings;
}

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random suffix keeps runs from finding each other's files, which would break the
        // tests that expect a new player.
        folder = std::filesystem::temp_directory_path() / ("meadow-progress-" + std::to_string(std::random_device{}()));
        Engine::FileSystem::SetDataFolder(folder);
    }
    void TearDown() override
    {
        // The scene goes first, so that Progress is destroyed while its folder is still the data
        // folder and before the files are removed.
        scene.reset();
        Engine::FileSystem::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }

    // A second call destroys the previous scene, so references from an earlier Start() dangle.
    // Quit the earlier Progress first if the new one is to read what it saved.
    Progress& Start()
    {
        scene = std::make_unique<Engine::Scene>();
        return *scene->CreateObject("progress")->AddComponent<Progress>(Settings());
    }
    // Ends the writer and returns what the files hold.
    std::optional<ProgressFile> Saved(Progress& progress)
    {
        progress.Quit();
        return ProgressFileIo<ProgressFile>::Read(folder / "p-1.dat", folder / "b-1.dat", Settings().key);
    }
    static std::string Json(const ProgressFile& file) { return Engine::JsonText::Compact(Engine::Json(file)); }
    // Completes levels 1 to count in ascending order. On a new player each is a first completion,
    // and the current level ends at count + 1, or stays on the last level when count is the pack's
    // size.
    void CompleteFirstLevels(Progress& progress, int packNo, int count)
    {
        for (int level = 1; level <= count; ++level) progress.LevelCompleted(LevelId(packNo, level));
    }

    std::filesystem::path folder;
    std::unique_ptr<Engine::Scene> scene;
};

} // namespace

TEST_F(ProgressTest, ANewPlayerStartsWithDefaultsAndNothingIsWrittenUntilTheFirstChange)
{
    Progress& progress = Start();
    EXPECT_EQ(progress.GetCurrentLevel(), LevelId::FirstLevel());
    EXPECT_EQ(progress.CountCompletedLevels(), 0);
    EXPECT_EQ(progress.GetCoins(), 0);
    EXPECT_EQ(progress.videoHints.Remaining(), 3);
    EXPECT_FALSE(progress.HasRatedGame());
    EXPECT_FALSE(progress.HasVisitedSocialMediaPage());
    EXPECT_FALSE(progress.WasFirstCompletion());
    // The writer's start-up check may make the folder; no progress file is written before the first change.
    EXPECT_FALSE(std::filesystem::exists(folder / "p-1.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "b-1.dat"));

    // Setting the level the player is already on still counts as a change and gets the record
    // written.
    progress.UpdateCurrentLevel(LevelId::FirstLevel());
    progress.Quit();
    // Both files must hold the same record after a single change.
    for (const char* name : {"p-1.dat", "b-1.dat"}) {
        std::string bytes = Engine::FileSystem::ReadFile(folder / name).value_or("");
        // Comparing the decrypted text, not a parsed record, pins the member names and their
        // order, which existing saves depend on. Renaming visitedFacebookPage, for instance, would
        // fail here.
        EXPECT_EQ(Quillon::Cryptography::AesEncryptor::DecryptString(Quillon::Cryptography::Bytes(bytes.begin(), bytes.end()),
                                                                     Settings().key),
                  "{\"currentLevel\":{\"packNo\":1,\"levelNo\":1},\"completedLevels\":[],\"coins\":0,"
                  "\"videoHints\":{\"remaining\":3,\"depletionTime\":0},\"ratedGame\":false,"
                  "\"visitedFacebookPage\":false}")
            << name;
    }
}

TEST_F(ProgressTest, StoredMembersTheRecordLacksAreIgnoredAndMissingOnesKeepTheirDefaults)
{
    // Written as raw text because a ProgressFile could not produce the unknown members "theme" and
    // "legacy", nor leave out videoHints and visitedFacebookPage. An empty result means the write
    // succeeded.
    ASSERT_EQ(Quillon::Progress::FileEnvelope::WriteText(
                  folder / "p-1.dat",
                  R"({"currentLevel":{"packNo":2,"levelNo":3,"theme":"x"},"completedLevels":[{"packNo":1,"levelNo":10}],)"
                  R"("coins":9,"legacy":[1,2],"ratedGame":true})",
                  Settings().key),
              "");
    Progress& progress = Start();
    EXPECT_EQ(progress.GetCurrentLevel(), LevelId(2, 3));
    // The single entry for level 10 stands for ten completed levels, because an entry holds the
    // highest level completed in its pack.
    EXPECT_EQ(progress.GetCompletedLevelsForPack(1), 10);
    EXPECT_EQ(progress.GetCoins(), 9);
    EXPECT_TRUE(progress.HasRatedGame());
    EXPECT_FALSE(progress.HasVisitedSocialMediaPage());
}

TEST_F(ProgressTest, FirstAndRepeatedCompletions)
{
    Progress& progress = Start();
    CompleteFirstLevels(progress, 1, 5);
    EXPECT_EQ(progress.GetCompletedLevelsForPack(1), 5);
    // Five first completions at 5 coins each.
    EXPECT_EQ(progress.GetCoins(), 25);
    EXPECT_EQ(progress.GetCurrentLevel(), LevelId(1, 6));
    EXPECT_TRUE(progress.WasFirstCompletion());

    // Replaying level 3 earns nothing, keeps the entry, but still moves the current level on.
    progress.LevelCompleted(LevelId(1, 3));
    EXPECT_FALSE(progress.WasFirstCompletion());
    EXPECT_EQ(progress.GetCompletedLevelsForPack(1), 5);
    EXPECT_EQ(progress.GetCoins(), 25);
    // The current level follows the level just played, even backwards: from 6 to 4 after replaying
    // 3.
    EXPECT_EQ(progress.GetCurrentLevel(), LevelId(1, 4));

    // Completion is counted, not listed: jumping ahead raises the count to that level.
    progress.LevelCompleted(LevelId(1, 8), false, true);
    EXPECT_EQ(progress.GetCompletedLevelsForPack(1), 8);
    // The third argument, true, leaves the current level where it was; without it the game would
    // have moved on to level 9.
    EXPECT_EQ(progress.GetCurrentLevel(), LevelId(1, 4));
    // Level 7 was never played, but it lies below the count of 8.
    EXPECT_TRUE(progress.IsLevelCompleted(LevelId(1, 7)));
    EXPECT_FALSE(progress.IsLevelCompleted(LevelId(1, 9)));

    std::optional<ProgressFile> saved = Saved(progress);
    ASSERT_TRUE(saved);
    // A pack has one entry, which is raised from 5 to 8 instead of a second one being added.
    EXPECT_EQ(saved->completedLevels, (std::vector<LevelId>{LevelId(1, 8)}));
    // 25 coins plus 5 for level 8; the jumped levels 6 and 7 pay nothing.
    EXPECT_EQ(saved->coins, 30);
}

TEST_F(ProgressTest, TheLastLevelOfAPackPaysMoreAndKeepsTheCurrentLevel)
{
    Progress& progress = Start();
    CompleteFirstLevels(progress, 1, 9);
    EXPECT_EQ(progress.GetCoins(), 45);
    EXPECT_FALSE(progress.IsLevelPackCompleted(1));
    progress.LevelCompleted(LevelId(1, 10));
    // Nine levels at 5 make 45, and the last level adds 20.
    EXPECT_EQ(progress.GetCoins(), 65);
    // Level 10 has no successor in its pack, and completing it does not move the player into pack
    // 2.
    EXPECT_EQ(progress.GetCurrentLevel(), LevelId(1, 10));
    EXPECT_TRUE(progress.IsLevelPackCompleted(1));
    EXPECT_TRUE(progress.IsLastLevelInPack(LevelId(1, 10)));
    // Pack 3 has 5 levels, so its level 5 earns the last-level amount and level 4 the ordinary
    // one.
    EXPECT_EQ(progress.GetEarningsForLevel(LevelId(3, 5)), 20);
    EXPECT_EQ(progress.GetEarningsForLevel(LevelId(3, 4)), 5);
}

TEST_F(ProgressTest, PacksUnlockAtExactThresholdsAfterFirstCompletionsOnly)
{
    Progress& progress = Start();
    CompleteFirstLevels(progress, 1, 9);
    EXPECT_FALSE(progress.WasLevelPackJustUnlocked());
    // Nine completions are one short of pack 2's threshold of 10.
    EXPECT_FALSE(progress.IsLevelPackUnlocked(progress.GetLevelPack(2)));
    EXPECT_FALSE(progress.IsLevelUnlocked(LevelId(2, 1)));

    progress.LevelCompleted(LevelId(1, 10));  // the 10th
    EXPECT_TRUE(progress.WasLevelPackJustUnlocked());
    EXPECT_EQ(progress.GetLevelPackThatWasJustUnlocked().number, 2);
    EXPECT_TRUE(progress.IsLevelUnlocked(LevelId(2, 1)));
    // An unlocked pack opens only its first level; level 2 waits until level 1 is completed.
    EXPECT_FALSE(progress.IsLevelUnlocked(LevelId(2, 2)));

    progress.LevelCompleted(LevelId(1, 4));  // a replay after the 10th
    // The total is still exactly 10, so comparing it with the threshold is not enough: the unlock
    // is announced only when the latest completion was a first one.
    EXPECT_FALSE(progress.WasLevelPackJustUnlocked());

    progress.LevelCompleted(LevelId(2, 1));  // the 11th
    EXPECT_TRUE(progress.WasFirstCompletion());
    // This is a first completion, but the total of 11 has already passed the threshold, so pack 2
    // is not announced again.
    EXPECT_FALSE(progress.WasLevelPackJustUnlocked());
    EXPECT_TRUE(progress.IsLevelUnlocked(LevelId(2, 2)));
    // The replay of level 4 did not lower pack 1's entry of 10.
    EXPECT_EQ(progress.File().completedLevels, (std::vector<LevelId>{LevelId(1, 10), LevelId(2, 1)}));
}

TEST_F(ProgressTest, NewPacks)
{
    Progress& progress = Start();
    EXPECT_FALSE(progress.IsNewPack(progress.GetLevelPack(1)));  // pack 1 is never new
    EXPECT_FALSE(progress.AnyNewPacksOtherThanTheCurrentPack());
    CompleteFirstLevels(progress, 1, 10);
    // Pack 2 is new once it is unlocked and none of its levels is completed; pack 3 is still
    // locked and so not new.
    EXPECT_TRUE(progress.IsNewPack(progress.GetLevelPack(2)));
    EXPECT_FALSE(progress.IsNewPack(progress.GetLevelPack(3)));
    EXPECT_TRUE(progress.AnyNewPacksOtherThanTheCurrentPack());
    progress.UpdateCurrentLevel(LevelId(2, 1));
    // Pack 2 still has no completed level; it drops out only because it is now the current pack.
    EXPECT_FALSE(progress.AnyNewPacksOtherThanTheCurrentPack());
    progress.UpdateCurrentLevel(LevelId(1, 10));
    progress.LevelCompleted(LevelId(2, 1));
    // One completed level is enough to end a pack's being new, whichever pack is current.
    EXPECT_FALSE(progress.IsNewPack(progress.GetLevelPack(2)));
    EXPECT_FALSE(progress.AnyNewPacksOtherThanTheCurrentPack());
}

TEST_F(ProgressTest, SkippingCountsAsCompletedWithoutCoinsAndCanUnlockAPack)
{
    Progress& progress = Start();
    CompleteFirstLevels(progress, 1, 9);
    // 45 coins from nine ordinary levels; the balance must stay there through both skips.
    int coins = progress.GetCoins();
    progress.SkipLevel(LevelId(1, 10), false);
    EXPECT_EQ(progress.GetCoins(), coins);
    EXPECT_EQ(progress.GetCompletedLevelsForPack(1), 10);
    EXPECT_EQ(progress.GetCurrentLevel(), LevelId(1, 10));
    // The skipped level is the 10th completion, so it unlocks pack 2 just as a played one would.
    EXPECT_TRUE(progress.WasLevelPackJustUnlocked());
    // The skip-level screen's form moves the current level on.
    progress.LevelCompleted(LevelId(2, 1), true, false);
    // The second argument marks the completion as skipped, so this first completion pays nothing.
    EXPECT_EQ(progress.GetCoins(), coins);
    EXPECT_EQ(progress.GetCurrentLevel(), LevelId(2, 2));
}

TEST_F(ProgressTest, LevelExistenceAndUnlocking)
{
    Progress& progress = Start();
    struct Case {
        LevelId level;
        bool exists;
        bool unlocked;
    };
    // Existing and being unlocked are separate: level numbers run from 1 to the pack's count, so 0
    // and 11 do not exist, while (2, 1) exists although its pack is locked.
    for (Case c : {Case{{1, 0}, false, false}, Case{{1, 1}, true, true}, Case{{1, 2}, true, false},
                   Case{{1, 10}, true, false}, Case{{1, 11}, false, false}, Case{{2, 1}, true, false}}) {
        EXPECT_EQ(progress.LevelExists(c.level), c.exists) << c.level.DebugOutput();
        EXPECT_EQ(progress.IsLevelUnlocked(c.level), c.unlocked) << c.level.DebugOutput();
    }
    progress.LevelCompleted(LevelId(1, 1));
    EXPECT_TRUE(progress.IsLevelUnlocked(LevelId(1, 2)));
    EXPECT_FALSE(progress.IsLevelUnlocked(LevelId(1, 3)));
    // A pack number outside the table is a caller's mistake and throws; check LevelExists first
    // where the number may be wrong.
    EXPECT_THROW(progress.GetLevelPack(9), Engine::ProgrammingError);
}

TEST_F(ProgressTest, CoinsAndFlags)
{
    Progress& progress = Start();
    progress.AddCoins(12);
    // Spending the exact balance is allowed and leaves 0.
    progress.SubtractCoins(12);
    EXPECT_EQ(progress.GetCoins(), 0);
    progress.AddCoins(12);
    try {
        progress.SubtractCoins(13);
        ADD_FAILURE() << "no error";
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Insufficient");
    }
    // The refused subtraction of 13 must leave the 12 coins untouched.
    EXPECT_EQ(progress.GetCoins(), 12);
    progress.SetGameRated();
    progress.SetVisitedSocialMediaPage();
    std::optional<ProgressFile> saved = Saved(progress);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, 12);
    EXPECT_TRUE(saved->ratedGame);
    EXPECT_TRUE(saved->visitedFacebookPage);
}

TEST_F(ProgressTest, AStoredRecordIsReadBackAndTheVideoHintsWorkOnIt)
{
    {
        Progress& progress = Start();
        CompleteFirstLevels(progress, 1, 3);
        progress.Consume(progress.videoHints);
        // The files must be complete before the second Start() reads them.
        progress.Quit();
    }
    Progress& progress = Start();
    EXPECT_EQ(progress.GetCompletedLevelsForPack(1), 3);
    EXPECT_EQ(progress.GetCurrentLevel(), LevelId(1, 4));
    // One of the three hints was used before the restart, so the two further uses below bring the
    // count to 0.
    EXPECT_EQ(progress.videoHints.Remaining(), 2);
    progress.Consume(progress.videoHints);
    progress.Consume(progress.videoHints);
    EXPECT_TRUE(progress.File().videoHints.HasDepletedTime());
    std::optional<ProgressFile> saved = Saved(progress);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->videoHints.remaining, 0);
    // A record with no depletion holds 0 here, so any other value shows that the time was saved.
    EXPECT_NE(saved->videoHints.depletionTime, 0);
}

TEST_F(ProgressTest, EntriesForPacksOutsideTheTableAreNotCounted)
{
    std::filesystem::create_directories(folder);
    ProgressFile stored = Progress::DefaultFile(3);
    // Pack 7 is not in the settings. Counting its entry would give 6 instead of 2.
    stored.completedLevels = {LevelId(7, 4), LevelId(1, 2)};
    ASSERT_EQ(ProgressFileIo<ProgressFile>::WriteFile(folder / "p-1.dat", stored, Settings().key), "");
    Progress& progress = Start();
    EXPECT_EQ(progress.CountCompletedLevels(), 2);
}

// A record repaired on reading would lose what the repair dropped at the next save: the file as it was is copied
// aside first. A depletion time in the future (the clock was set back) is one such repair: it is taken as now,
// so the refill is never further off than one interval.
TEST_F(ProgressTest, ARepairedRecordIsCopiedAsideAndAFutureDepletionTimeIsTakenAsNow)
{
    std::filesystem::create_directories(folder);
    ProgressFile stored = Progress::DefaultFile(3);
    // No hints left and a depletion time 365 days ahead: 8760 hours of 3600 seconds at 10,000,000
    // units a second. The cast comes first so that the product is computed in 64 bits; it would
    // overflow an int.
    stored.videoHints = Quillon::Items::RegeneratingItemStatus(0, Quillon::Data::Time::Times::Now() +
                                                                      std::int64_t(8760) * 3600 * 10'000'000);
    ASSERT_EQ(ProgressFileIo<ProgressFile>::WriteFile(folder / "p-1.dat", stored, Settings().key), "");
    // Taken before Start(), because the file may be rewritten from then on.
    const auto original = Engine::FileSystem::ReadFile(folder / "p-1.dat");
    Progress& progress = Start();
    EXPECT_LE(progress.File().videoHints.depletionTime, Quillon::Data::Time::Times::Now());
    ASSERT_EQ(progress.KeptAside().size(), 1u);
    const auto copy = progress.KeptAside().front();
    EXPECT_EQ(copy.parent_path(), folder);
    // A search with rfind limited to position 0 tests for a prefix; the rest of the name is left
    // open.
    EXPECT_EQ(copy.filename().string().rfind("p-1.dat.repaired-", 0), 0u) << copy;
    // Forces a save over p-1.dat, the moment at which the unrepaired contents would be lost
    // without the copy.
    progress.AddCoins(1);
    ASSERT_TRUE(Saved(progress));
    EXPECT_EQ(Engine::FileSystem::ReadFile(copy), original) << "the copy is what the file held before the repair";
}

// Files that cannot be read (a wrong key) are set aside, and the game knows where, to tell the player.
TEST_F(ProgressTest, UnreadableFilesAreSetAsideAndNamed)
{
    std::filesystem::create_directories(folder);
    auto other = Settings().key;
    // Flips one bit, turning the first key byte from 7 to 6, so the files are well formed but
    // encrypted under another key.
    other[0] ^= 1;
    for (const char* name : {"p-1.dat", "b-1.dat"})
        ASSERT_EQ(ProgressFileIo<ProgressFile>::WriteFile(folder / name, Progress::DefaultFile(3), other), "");
    Progress& progress = Start();
    // One path for each of the two files, since neither could be read.
    ASSERT_EQ(progress.KeptAside().size(), 2u);
    for (const auto& path : progress.KeptAside()) {
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_NE(path.filename().string().find(".unreadable-"), std::string::npos) << path;
    }
}
