/*
 * Runs the store of the player's own levels against a real temporary folder, covering naming,
 * listing, solved marks, copying and deleting. Some tests go through the store alone; others write
 * files behind its back and then ask the store what it makes of them. Each test gets its own
 * folder, which is why the file names can be expected to count from level-1.json.
 */
#include "engine/Error.h"
#include "engine/Json.h"
#include "game/editor/OwnLevels.h"
#include "game/levels/LevelReader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using Game::Editor::OwnLevels;

namespace {

class OwnLevelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters inside the string itself, so it needs a writable
        // buffer, and the folder's name can be taken from the pattern only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "meadowstep-own-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        // The smallest level that can be solved: the snail on (1, 1) needs one step east to the
        // goal on (2, 1). The tests that need an invalid level spoil a copy of it.
        level.platforms = {{1, 1, false}, {2, 1, true}};
        level.characters = {{1, 1, Game::Characters::CharacterType::SNAIL}};
        level.metadata.solutionString = "1,1,E";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next line reads it.
    void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

    std::filesystem::path folder;
    Game::Levels::LevelBlueprint level;
};

// The first two saves and the copy each take the next number, while the later save names
// level-1.json and so writes over it. The copy takes over theme 2 from its source but not the
// solved mark.
TEST_F(OwnLevelsTest, SavedLevelsAreListedInOrderWithTheirMarksAndACopyIsANewFile)
{
    OwnLevels own(folder);
    std::string error;
    EXPECT_EQ(own.Save(level, 2, "", error), "level-1.json") << error;
    EXPECT_EQ(own.Save(level, 0, "", error), "level-2.json") << error;
    own.MarkSolved("level-1.json");
    EXPECT_EQ(own.Duplicate("level-1.json", error), "level-3.json") << error;
    const auto entries = own.List();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].solved);
    EXPECT_EQ(entries[0].theme, 2);
    EXPECT_FALSE(entries[2].solved) << "a copy is not solved yet";
    EXPECT_EQ(entries[2].theme, 2);
    EXPECT_EQ(*entries[1].blueprint, level);
    // Saved over, a level is no longer solved.
    EXPECT_EQ(own.Save(level, 1, "level-1.json", error), "level-1.json");
    EXPECT_FALSE(own.IsSolved("level-1.json"));
    // Of the three files, level-1.json and level-3.json remain.
    EXPECT_TRUE(own.Delete("level-2.json", error)) << error;
    EXPECT_EQ(own.List().size(), 2u);
    EXPECT_FALSE(own.Delete("../p-1.dat", error)) << "only the player's level files";
}

TEST_F(OwnLevelsTest, ALevelChangedByHandIsReadThroughTheSharedCheckAndNamedAsDamaged)
{
    OwnLevels own(folder);
    std::string error;
    ASSERT_EQ(own.Save(level, 0, "", error), "level-1.json");
    // A creature moved off the tiles by hand: the file no longer passes the level check.
    Game::Levels::LevelBlueprint broken = level;
    // The tiles end at x 2, so the snail now stands on nothing.
    broken.characters[0].x = 5;
    // Written straight to disk because Save would refuse this level, as the end of the test shows.
    Write(folder / "levels" / "level-1.json", Game::Levels::LevelReader::ToJson(broken).dump());
    Write(folder / "levels" / "level-2.json", "{ not json");
    const auto entries = own.List();
    ASSERT_EQ(entries.size(), 2u);
    // One file is sound JSON with a bad level and the other is not JSON at all; both stay in the
    // list, without a blueprint and with a problem text that names the file.
    for (const auto& e : entries) {
        EXPECT_FALSE(e.blueprint) << e.name;
        EXPECT_NE(e.problem.find(e.name), std::string::npos) << e.problem;
    }
    // Read reports by exception the same damage that List turns into an entry, so one bad file
    // does not hide the others from the list.
    EXPECT_THROW(own.Read("level-1.json"), Engine::DataError);
    // Nothing else in the folder counts as a level, and nothing is removed.
    Write(folder / "levels" / "notes.txt", "mine");
    EXPECT_EQ(own.List().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(folder / "levels" / "notes.txt"));
    // A level that breaks the rules is not saved at all.
    EXPECT_EQ(own.Save(broken, 0, "", error), "");
    EXPECT_FALSE(error.empty());
}

TEST_F(OwnLevelsTest, AMarksFileThatDoesNotReadIsKeptAsideAndTheMarksStartOver)
{
    OwnLevels own(folder);
    std::string error;
    ASSERT_EQ(own.Save(level, 0, "", error), "level-1.json");
    // The array is cut off before its closing bracket, so it cannot be parsed. The marks lie
    // beside the levels folder, not in it.
    Write(folder / OwnLevels::MARKS_FILE, "[1, 2");
    EXPECT_FALSE(own.IsSolved("level-1.json"));
    EXPECT_FALSE(own.MarksProblem().empty());
    EXPECT_TRUE(std::filesystem::exists(folder / (std::string(OwnLevels::MARKS_FILE) + ".bad")));
    // A new mark must work after the bad file was set aside, with no need for a new OwnLevels
    // object.
    own.MarkSolved("level-1.json");
    EXPECT_TRUE(own.IsSolved("level-1.json"));
}

} // namespace
