/*
 * Tests how level JSON becomes a blueprint, and back, through each way in: a level id looked up
 * under the resource root, a plain file path, a text and an already parsed JSON value. The good
 * cases compare whole records. The bad ones expect a data error that starts with the name of the
 * source and then points at the member. Tests that read by id need the resource root moved to the
 * fixtures, which the ResourcesAtFixtures fixture does around each of them; the others pass their
 * own path or text.
 */
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "game/levels/LevelReader.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Game::Levels;
using Game::Characters::CharacterType;
using Quillon::Levels::Core::LevelId;
using ::testing::HasSubstr;

namespace {
const std::filesystem::path FIXTURES = std::filesystem::path(MEADOWSTEP_TEST_FIXTURES) / "levels";

// Points the resources at the fixtures for one test and back afterwards.
class ResourcesAtFixtures : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old root has to be saved before SetRoot replaces it. The root is shared by the whole
        // process, so a test that left it changed would send later tests to the wrong folder.
        previous_ = Engine::Resources::Root();
        Engine::Resources::SetRoot(FIXTURES);
    }
    void TearDown() override { Engine::Resources::SetRoot(previous_); }

private:
    std::filesystem::path previous_;
};

std::string ErrorOf(const std::string& text)
{
    try {
        // The path given here opens each error text, and the shape test below relies on it.
        // Nothing is read from that path.
        LevelReader::Parse(text, "Levels/2/15");
    } catch (const Engine::DataError& e) {
        return e.what();
    }
    return "no error";
}
} // namespace

TEST_F(ResourcesAtFixtures, ReadsEveryRecordFromResources)
{
    // The id selects pack 9, level 1, which is the file Levels/9/1.json below the fixtures; the
    // file system test further down opens the same file by its path.
    const Level level = LevelReader::ReadFromResources(LevelId(9, 1));
    EXPECT_EQ(level.id, LevelId(9, 1));
    const LevelBlueprint& b = level.blueprint;
    EXPECT_EQ(b.platforms, (std::vector<PlatformBlueprint>{{1, 1, false}, {2, 1, true}, {2, 2, false}}));
    EXPECT_EQ(b.walls, (std::vector<WallBlueprint>{{2, 1, 2, 2}}));
    EXPECT_EQ(b.characters, (std::vector<CharacterBlueprint>{{1, 1, CharacterType::COCKROACH}}));
    EXPECT_EQ(b.eggs, (std::vector<EggBlueprint>{{2, 2, CharacterType::GRASSHOPPER}}));
    EXPECT_EQ(b.metadata, LevelMetadata("1,1,E", 1));
}

TEST_F(ResourcesAtFixtures, AbsentListsReadAsEmptyAndMembersMayStandInAnyOrder)
{
    const LevelBlueprint b = LevelReader::ReadFromResources(LevelId(9, 2)).blueprint;
    EXPECT_EQ(b.platforms, (std::vector<PlatformBlueprint>{{1, 1, false}, {2, 1, true}}));
    EXPECT_TRUE(b.walls.empty());
    EXPECT_TRUE(b.eggs.empty());
    EXPECT_EQ(b.metadata, LevelMetadata("", 0));
}

TEST_F(ResourcesAtFixtures, BadResourcesNameTheirPath)
{
    // Each message is expected with the resource path in front, without an extension, whether the
    // file is absent, is not JSON or holds a wrong member. Creature kinds run from 0 to 8, so 9 is
    // the first number too large.
    const std::vector<std::pair<LevelId, std::string>> cases = {
        {LevelId(9, 99), "Levels/9/99: level file not found"},
        {LevelId(9, 3), "Levels/9/3: member \"platforms\" is not an array"},
        {LevelId(9, 4), "Levels/9/4: not valid JSON"},
        {LevelId(9, 5), "Levels/9/5: member \"characters[0].type\" is not a creature kind (0..8): 9"},
    };
    for (const auto& [id, message] : cases) {
        try {
            LevelReader::ReadFromResources(id);
            // Reached only when the read did not throw. Without this line a bad file that was
            // accepted would pass the test unnoticed.
            ADD_FAILURE() << id.DebugOutput() << " was read";
        } catch (const Engine::DataError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message)) << id.DebugOutput();
        }
    }
}

TEST(LevelReader, ReadsFromTheFileSystem)
{
    // This way in takes a complete path with its extension and does not use the resource root, so
    // the test needs no fixture class.
    const LevelBlueprint b = LevelReader::ReadFromFileSystem(FIXTURES / "Levels" / "9" / "1.json");
    EXPECT_EQ(b.platforms.size(), 3u);
    EXPECT_EQ(b.metadata.solutionString, "1,1,E");

    try {
        LevelReader::ReadFromFileSystem(FIXTURES / "missing.json");
        ADD_FAILURE();
    } catch (const Engine::DataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("missing.json: cannot read level file"));
    }
}

TEST(LevelReader, WrongShapesAreDataErrorsNamingWhatIsWrong)
{
    // One platform at (1, 1) without the outer braces, so that a case can add the member it is
    // about. The board reaches one cell past the largest coordinate, here 0..2 both ways, which is
    // why a wall end at z 3 and a character at x 3 lie outside.
    const std::string one = R"("platforms": [{"x": 1, "z": 1, "goal": false}])";
    // An absent platform list and an empty one give the same message. Values are not converted: 1
    // is no boolean, "1" and 1.5 are no integers, and 4294967296, which is 2 to the power 32, is
    // refused instead of being cut down to 0.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[]", "the level is not a JSON object"},
        {R"({"platforms": 3})", "member \"platforms\" is not an array"},
        {R"({"platforms": [5]})", "member \"platforms[0]\" is not an object"},
        {R"({"platforms": [{"x": 1, "z": 1}]})", "member \"platforms[0].goal\" is missing"},
        {R"({"platforms": [{"x": 1, "z": 1, "goal": 1}]})", "member \"platforms[0].goal\" is not a boolean"},
        {R"({"platforms": [{"x": "1", "z": 1, "goal": true}]})", "member \"platforms[0].x\" is not an integer"},
        {R"({"platforms": [{"x": 1.5, "z": 1, "goal": true}]})", "member \"platforms[0].x\" is not an integer"},
        {R"({"platforms": [{"x": 1, "z": 4294967296, "goal": true}]})", "member \"platforms[0].z\" is out of range"},
        {R"({"platforms": []})", "member \"platforms\" is empty"},
        {"{}", "member \"platforms\" is empty"},
        {R"({"platforms": [{"x": -1, "z": 1, "goal": true}]})", "member \"platforms[0]\" has a negative coordinate"},
        {"{" + one + R"(, "walls": {}})", "member \"walls\" is not an array"},
        {"{" + one + R"(, "walls": [{"x1": 1, "z1": 1, "x2": 1}]})", "member \"walls[0].z2\" is missing"},
        {"{" + one + R"(, "walls": [{"x1": 1, "z1": 1, "x2": 1, "z2": 3}]})",
         "member \"walls[0]\" lies outside the board (0..2, 0..2)"},
        {"{" + one + R"(, "characters": [{"x": 1, "z": 1, "type": -1}]})",
         "member \"characters[0].type\" is not a creature kind (0..8): -1"},
        {"{" + one + R"(, "characters": [{"x": 1, "z": 1, "type": 2}, {"x": 3, "z": 1, "type": 2}]})",
         "member \"characters[1]\" lies outside the board"},
        {"{" + one + R"(, "eggs": [{"x": 1, "z": 1, "characterType": 9}]})",
         "member \"eggs[0].characterType\" is not a creature kind (0..8): 9"},
        {"{" + one + R"(, "eggs": [{"x": 1, "z": -1, "characterType": 0}]})", "member \"eggs[0]\" lies outside the board"},
        {"{" + one + R"(, "metadata": []})", "member \"metadata\" is not an object"},
        {"{" + one + R"(, "metadata": {"solutionString": 7}})", "member \"metadata.solutionString\" is not a string"},
        {"{" + one + R"(, "metadata": {"pointerCount": "2"}})", "member \"metadata.pointerCount\" is not an integer"},
        {"not json", "not valid JSON"},
        // Numbers beyond a double once escaped the reader as an uncaught library exception.
        {R"({"platforms": [{"x": 1e99999, "z": 1, "goal": true}]})", "not valid JSON"},
        {"", "not valid JSON"},
    };
    // The path and the message are joined before matching, so the message must follow the path
    // directly. The platform in the shared text is no goal, yet the cases built on it expect their
    // own fault, so shape is judged before the rules for a whole level.
    for (const auto& [text, message] : cases) EXPECT_THAT(ErrorOf(text), HasSubstr("Levels/2/15: " + message)) << text;
}

TEST(LevelReader, EveryCharacterTypeNumberAndUnknownMembersAreAccepted)
{
    // The comma is put before each entry but the one for type 0, which keeps the list valid JSON.
    std::string characters;
    for (int type = 0; type <= 8; ++type)
        characters += std::string(type ? "," : "") + R"({"x": 1, "z": 1, "type": )" + std::to_string(type) + "}";
    // FromJson looks at shape alone: nine characters share cell (1, 1) and there is no goal, which
    // Parse would refuse. That lets one text cover every kind.
    const LevelBlueprint b = LevelReader::FromJson(
        Engine::Json::parse(R"({"extra": true, "platforms": [{"x": 1, "z": 1, "goal": false, "note": "x"}], "characters": [)" +
                            characters + "]}"),
        "test");
    // An assertion that stops the test, because the loop below indexes up to 8.
    ASSERT_EQ(b.characters.size(), 9u);
    for (int type = 0; type <= 8; ++type) EXPECT_EQ(static_cast<int>(b.characters[type].type), type);
}

TEST(LevelReader, WrittenJsonReadsBackTheSameBlueprint)
{
    // Each list has an entry, and the metadata differs from the empty text and 0 that stand for
    // none, so a member lost in writing or reading makes the two blueprints unequal.
    const LevelBlueprint b({{1, 1, true}, {2, 1, false}}, {{1, 1, 2, 1}}, {{1, 1, CharacterType::LADYBUG}},
                           {{2, 1, CharacterType::BUMBLEBEE}}, {"1,1,E", 1});
    EXPECT_EQ(LevelReader::FromJson(LevelReader::ToJson(b), "test"), b);
}

TEST(LevelReader, ResourcePathHasNoLeadingZerosOrExtension)
{
    EXPECT_EQ(LevelReader::ResourcePath(LevelId(2, 15)), "Levels/2/15");
    EXPECT_EQ(LevelReader::ResourcePath(LevelId(10, 3)), "Levels/10/3");
}
