/*
 * Presses editor tools on a small board and checks the cells, the undo history, the list of
 * problems and the level the board turns into. Most tests start from the same row of three tiles.
 * Edits go through Apply, which reports whether anything changed and records an undo step when it
 * did; ToBlueprint then shifts the result to the level's own coordinates, and FromBlueprint and
 * Reset bring such a level back into the editor.
 */
#include "game/editor/EditorBoard.h"
#include "game/levels/LevelCheck.h"

#include <gtest/gtest.h>

using Game::Characters::CharacterType;
using Game::Editor::EditorBoard;
using Game::Editor::Tool;

namespace {

// A board of three tiles in a row with a goal at the east end and a snail at the west end, built at 3..5, 4.
EditorBoard Row()
{
    // Each press is an edit of its own, so the returned board already has undo steps. The tile at
    // 3, 4 is laid before the snail is placed on it.
    EditorBoard board;
    board.Apply(Tool::TILE, 3, 4);
    board.Apply(Tool::TILE, 4, 4);
    board.Apply(Tool::GOAL, 5, 4);
    board.Apply(Tool::CREATURE, 3, 4, CharacterType::SNAIL);
    return board;
}

TEST(EditorBoard, EachToolChangesTheCellUnderThePressAsAPlayerExpects)
{
    struct Case {
        const char* what;
        Tool tool;
        // Fractions matter for walls: the press is assigned to the nearest cell, and the offset
        // from its centre picks the edge.
        float x, z;
        CharacterType kind;
        bool changes;
        // Looks at the board after the press, and also at boards that the press should have left
        // alone.
        std::function<bool(const EditorBoard&)> holds;
    };
    // A wall is stored once, under the cell to its west or south. The press at 4.4, 4.1 is
    // furthest off in x, so it marks the east edge of 4,4 as {4, 4, 0}. The press at 4.1, 3.6 lies
    // 0.4 south of the centre of 4,4, and that edge is kept as the north edge of 4,3, {4, 3, 1}.
    const std::vector<Case> cases = {
        {"a tile comes off again", Tool::TILE, 4, 4, CharacterType::SNAIL, true,
         [](const EditorBoard& b) { return !b.At(4, 4).platform; }},
        {"a tile on an empty cell", Tool::TILE, 6, 6, CharacterType::SNAIL, true,
         [](const EditorBoard& b) { return b.At(6, 6).platform && !b.At(6, 6).goal; }},
        {"a goal drives the creature off its tile", Tool::GOAL, 3, 4, CharacterType::SNAIL, true,
         [](const EditorBoard& b) { return b.At(3, 4).goal && b.At(3, 4).occupant == EditorBoard::NO_OCCUPANT; }},
        {"a goal pressed again is a plain tile", Tool::GOAL, 5, 4, CharacterType::SNAIL, true,
         [](const EditorBoard& b) { return b.At(5, 4).platform && !b.At(5, 4).goal; }},
        {"a creature on an empty cell brings its tile", Tool::CREATURE, 7, 7, CharacterType::BEETLE, true,
         [](const EditorBoard& b) { return b.At(7, 7).platform && b.At(7, 7).occupant == int(CharacterType::BEETLE); }},
        {"the same creature pressed again leaves", Tool::CREATURE, 3, 4, CharacterType::SNAIL, true,
         [](const EditorBoard& b) { return b.At(3, 4).occupant == EditorBoard::NO_OCCUPANT; }},
        {"another kind replaces it", Tool::CREATURE, 3, 4, CharacterType::SPIDER, true,
         [](const EditorBoard& b) { return b.At(3, 4).occupant == int(CharacterType::SPIDER); }},
        {"an egg of a kind", Tool::EGG, 4, 4, CharacterType::LADYBUG, true,
         [](const EditorBoard& b) { return b.At(4, 4).occupant == EditorBoard::FIRST_EGG + int(CharacterType::LADYBUG); }},
        {"erase takes the creature first", Tool::ERASE, 3, 4, CharacterType::SNAIL, true,
         [](const EditorBoard& b) { return b.At(3, 4).platform && b.At(3, 4).occupant == EditorBoard::NO_OCCUPANT; }},
        {"erase takes a goal's mark before its tile", Tool::ERASE, 5, 4, CharacterType::SNAIL, true,
         [](const EditorBoard& b) { return b.At(5, 4).platform && !b.At(5, 4).goal; }},
        {"a wall on the edge nearest the press", Tool::WALL, 4.4f, 4.1f, CharacterType::SNAIL, true,
         [](const EditorBoard& b) { return b.HasWall({4, 4, 0}); }},
        {"a wall on the south edge", Tool::WALL, 4.1f, 3.6f, CharacterType::SNAIL, true,
         [](const EditorBoard& b) { return b.HasWall({4, 3, 1}); }},
        {"no wall between two empty cells", Tool::WALL, 7.5f, 1.0f, CharacterType::SNAIL, false,
         [](const EditorBoard& b) { return b.Board().walls.empty(); }},
        {"nothing outside the cap", Tool::TILE, float(EditorBoard::CAP + 1), 1, CharacterType::SNAIL, false,
         [](const EditorBoard& b) { return !b.At(EditorBoard::CAP + 1, 1).platform; }},
    };
    for (const Case& c : cases) {
        // A new row for each case, so that no press builds on the one before.
        EditorBoard board = Row();
        EXPECT_EQ(board.Apply(c.tool, c.x, c.z, c.kind), c.changes) << c.what;
        EXPECT_TRUE(c.holds(board)) << c.what;
        // True even for a press that changed nothing, because building the row left steps to undo.
        EXPECT_EQ(board.CanUndo(), true) << c.what;
    }
}

TEST(EditorBoard, UndoAndRedoWalkTheEditsBackAndForthAndANewEditDropsTheRedos)
{
    EditorBoard board = Row();
    // These are copies of the contents, so later edits do not alter them and they can be compared
    // after each undo.
    const auto built = board.Board();
    board.Apply(Tool::WALL, 3.5f, 4.0f);
    const auto walled = board.Board();
    // Clearing is an edit like the others, so one undo brings back the tiles and the wall
    // together.
    board.Clear();
    EXPECT_TRUE(board.ToBlueprint().platforms.empty());
    ASSERT_TRUE(board.Undo());
    EXPECT_EQ(board.Board(), walled);
    ASSERT_TRUE(board.Undo());
    EXPECT_EQ(board.Board(), built);
    ASSERT_TRUE(board.Redo());
    EXPECT_EQ(board.Board(), walled);
    // The redo of the clearing is still waiting at this point; a new edit has to discard it,
    // because it followed from a board that no longer exists.
    board.Apply(Tool::TILE, 1, 1);
    EXPECT_FALSE(board.CanRedo());
    // A press that changes nothing is no edit to undo.
    EditorBoard quiet;
    EXPECT_FALSE(quiet.Apply(Tool::ERASE, 2, 2));
    EXPECT_FALSE(quiet.CanUndo());
    EXPECT_FALSE(quiet.Undo());
}

TEST(EditorBoard, AnInvalidBoardSaysWhatIsMissing)
{
    EditorBoard board;
    // Without a tile the missing goal and creature are not mentioned; they are reported once there
    // is a tile to put them on.
    EXPECT_EQ(board.Problems(), std::vector<std::string>{"editor_problem_no_tile"});
    board.Apply(Tool::TILE, 2, 2);
    EXPECT_EQ(board.Problems(), (std::vector<std::string>{"editor_problem_no_goal", "editor_problem_no_creature"}));
    board.Apply(Tool::GOAL, 3, 2);
    board.Apply(Tool::EGG, 2, 2, CharacterType::SNAIL);
    EXPECT_EQ(board.Problems(), std::vector<std::string>{"editor_problem_no_creature"}) << "an egg cannot move by itself";
    // The creature brings its own tile at 4,2, so no separate press is needed to make the level
    // complete.
    board.Apply(Tool::CREATURE, 4, 2, CharacterType::SNAIL);
    EXPECT_TRUE(board.Problems().empty());
}

TEST(EditorBoard, TheLevelIsStandardisedWithItsWallsAndPassesTheLevelCheck)
{
    EditorBoard board = Row();
    board.Apply(Tool::WALL, 4.5f, 4.0f); // between 4,4 and 5,4
    board.Apply(Tool::WALL, 5.5f, 4.0f); // east of the goal, on the empty ring
    const auto level = board.ToBlueprint();
    // The row began at 3,4 and must begin at 1,1, so x drops by 2 and z by 3. The wall between 4,4
    // and 5,4 therefore becomes the one between 2,1 and 3,1.
    EXPECT_EQ(level.GetPlatformMinX(), 1);
    EXPECT_EQ(level.GetPlatformMinZ(), 1);
    ASSERT_EQ(level.walls.size(), 2u);
    EXPECT_EQ(level.walls[0], Game::Levels::WallBlueprint(2, 1, 3, 1));
    // Its far side, 4,1, has no tile. A wall on the outer edge of a tile is allowed, and the level
    // check below accepts it.
    EXPECT_EQ(level.walls[1], Game::Levels::WallBlueprint(3, 1, 4, 1));
    ASSERT_EQ(level.characters.size(), 1u);
    EXPECT_EQ(level.characters[0].x, 1);
    EXPECT_TRUE(Game::Levels::LevelProblems(level).empty());
    // Taking the goal's tile away takes the wall beside nothing else with it.
    board.Apply(Tool::TILE, 5, 4);
    // The wall at 5.5 now has no tile on either side and goes; the one at 4.5 still borders the
    // tile at 4,4 and stays.
    EXPECT_EQ(board.ToBlueprint().walls.size(), 1u);
}

TEST(EditorBoard, ALevelReadBackIsTheSameBoardAndOneTooLargeIsRefused)
{
    EditorBoard board = Row();
    board.Apply(Tool::WALL, 3.5f, 4.0f);
    board.Apply(Tool::EGG, 4, 4, CharacterType::BEETLE);
    const auto level = board.ToBlueprint();
    const auto contents = EditorBoard::FromBlueprint(level);
    ASSERT_TRUE(contents);
    EditorBoard again;
    // Loading replaces the contents and starts with an empty history, so undo cannot lead back to
    // the board before it.
    again.Reset(*contents);
    EXPECT_FALSE(again.CanUndo());
    // The levels are compared and not the boards, since the blueprint has been shifted and the
    // cells need not lie where they were first drawn.
    EXPECT_EQ(again.ToBlueprint(), level);

    Game::Levels::LevelBlueprint wide;
    // A single row, one tile longer than the editor's limit, so its width alone is the reason for
    // the refusal.
    for (int x = 1; x <= EditorBoard::CAP + 1; ++x) wide.platforms.emplace_back(x, 1, false);
    std::string why;
    EXPECT_FALSE(EditorBoard::FromBlueprint(wide, &why));
    EXPECT_NE(why.find("larger than the editor"), std::string::npos) << why;
}

} // namespace
