// The level editor and My levels through the whole desktop scene: tools on the real board, the verdict worker,
// test play, saving, level codes and the player's level files.
#include "app/desktop/DesktopGame.h"
#include "app/screens/editor/EditorScreen.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "engine/Resources.h"
#include "engine/services/Clipboard.h"
#include "engine/ui/Button.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/ui/Menus.h"
#include "game/editor/LevelCode.h"
#include "game/editor/OwnLevels.h"
#include "game/levels/LevelReader.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelStarter.h"
#include "game/levels/MovesLeft.h"
#include "game/ui/game/GameMenu.h"
#include "game/persistence/Progress.h"
#include "game/ui/editor/EditorMenu.h"
#include "game/ui/editor/MyLevelsMenu.h"
#include "game/ui/main/MainMenu.h"
#include "DesktopGameTest.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

using Game::UI::Editor::Verdict;

namespace {

class Editor : public DesktopTests::DesktopGameTest {
protected:
    Editor() : DesktopGameTest("editor") {}
    void SetUp() override
    {
        DesktopGameTest::SetUp();
        Engine::Services::Clipboard::Install(&clipboard);
        Build("1-1");
        game->scene.Update(FRAME);
        if (App::Screens::PressPlayOnWelcome(*game->world)) Settle();
        // To the main menu, and from there into the editor, as a player goes.
        game->world->screens.gameMenu->MainMenuClicked();
        Settle();
        ASSERT_TRUE(Click("CreateButton"));
        Settle();
        ASSERT_EQ(Screen(), "EditorMenu");
    }
    void TearDown() override
    {
        DesktopGameTest::TearDown();
        Engine::Services::Clipboard::Install(nullptr);
    }
    void Settle()
    {
        Frames(1);
        for (int i = 0; i < 600 && game->world->screens.menus->IsTransitioning(); ++i) Frames(1);
        Frames(20);
    }
    Game::UI::Editor::EditorMenu& Ed() const { return *game->world->screens.editorMenu; }
    bool Click(const std::string& name)
    {
        Engine::UI::Button* button = FindButton(name);
        if (!button) return false;
        const bool clicked = button->Click();
        Frames(1);
        return clicked;
    }
    // A press on the board, as a finger or the mouse makes it.
    void Press(float x, float z)
    {
        const glm::vec2 at = game->world->WorldToScreen({x, 0.0f, z});
        queue.PointerDown(at);
        queue.PointerUp(at);
        Frames(1);
    }
    void Swipe(int x, int z, int dx, int dz)
    {
        auto& w = *game->world;
        const glm::vec3 from(float(x), 0, float(z)), to = from + glm::vec3(float(dx), 0, float(dz)) * 0.8f;
        queue.PointerDown(w.WorldToScreen(from));
        queue.PointerMove(w.WorldToScreen(to));
        queue.PointerUp(w.WorldToScreen(to));
        Frames(1);
        for (int i = 0; i < 600 && (w.play.levelMovement->CurrentMove() || w.screens.menus->IsTransitioning()); ++i) Frames(1);
    }
    const Verdict& Judged()
    {
        Ed().WaitForVerdict();
        return Ed().CurrentVerdict();
    }
    // Snail at 2,2, tiles 3,2 and 4,2, the goal at 5,2: three steps east.
    void BuildRow()
    {
        ASSERT_TRUE(Click("ToolTileButton"));
        for (int x : {2, 3, 4}) Press(float(x), 2);
        ASSERT_TRUE(Click("ToolGoalButton"));
        Press(5, 2);
        ASSERT_TRUE(Click("ToolSnailButton"));
        Press(2, 2);
    }

    Engine::Services::MemoryClipboard clipboard;
};

TEST_F(Editor, ALevelBuiltFromNothingIsJudgedTestPlayedSavedAndFoundInMyLevels)
{
    EXPECT_EQ(Judged().kind, Verdict::Kind::INVALID);
    BuildRow();
    const Verdict verdict = Judged();
    ASSERT_EQ(verdict.kind, Verdict::Kind::SOLVABLE) << verdict.detail;
    EXPECT_EQ(verdict.moves, 3);
    EXPECT_EQ(verdict.solutions, 1u) << "one snail, one way";
    EXPECT_GT(verdict.states, 0u);
    const auto built = Ed().Board().Board();
    const int completedBefore = game->world->services.progress->CountCompletedLevels();

    // Test play: the move limit is the shortest solution; solving it comes back to the editor.
    ASSERT_TRUE(Click("TestButton"));
    Settle();
    ASSERT_EQ(Screen(), "GameMenu");
    EXPECT_TRUE(game->world->play.levelStarter->PlaysOwnLevel());
    EXPECT_EQ(game->world->gameScreen.movesLeft->GetMovesLeft(), 3);
    const auto ownTitle = Quillon::Assets::LocalizedTextLibrary::Shared().Get("editor_own_level");
    EXPECT_EQ(game->world->screens.gameMenu->currentLevelText->localizedTemplate, ownTitle);
    for (int x : {1, 2, 3}) Swipe(x, 1, 1, 0); // the standardised level starts at column 1
    Settle();
    EXPECT_EQ(Screen(), "EditorMenu");
    EXPECT_EQ(Ed().Notice(), "editor_notice_test_solved");
    EXPECT_EQ(Ed().Board().Board(), built) << "the board is as it was";
    EXPECT_EQ(game->world->services.progress->CountCompletedLevels(), completedBefore) << "progress never hears of it";

    ASSERT_TRUE(Click("SaveButton"));
    EXPECT_EQ(Ed().Notice(), "editor_notice_saved");
    const auto saved = Game::Levels::LevelReader::ReadFromFileSystem(folder / "levels" / "level-1.json");
    EXPECT_EQ(saved.metadata.solutionString, "1,1,E 2,1,E 3,1,E");
    // Saved again, the same file takes the change.
    ASSERT_TRUE(Click("SaveButton"));
    EXPECT_FALSE(std::filesystem::exists(folder / "levels" / "level-2.json"));

    ASSERT_TRUE(Click("BackButton"));
    Settle();
    ASSERT_EQ(Screen(), "MainMenu");
    EXPECT_FALSE(game->world->play.levelStarter->PlaysOwnLevel());
    EXPECT_NE(game->world->screens.gameMenu->currentLevelText->localizedTemplate, ownTitle) << "the pack's level is back";
    ASSERT_TRUE(Click("MyLevelsButton"));
    Settle();
    ASSERT_EQ(Screen(), "MyLevelsMenu");
    ASSERT_EQ(game->world->screens.myLevelsMenu->Entries().size(), 1u);
    EXPECT_FALSE(game->world->screens.myLevelsMenu->Entries()[0].solved);

    // Played from My levels and solved, it carries its mark, kept in a file of its own.
    ASSERT_TRUE(Click("PlayButton1"));
    Settle();
    for (int x : {1, 2, 3}) Swipe(x, 1, 1, 0);
    Settle();
    ASSERT_EQ(Screen(), "MyLevelsMenu");
    EXPECT_TRUE(game->world->screens.myLevelsMenu->Entries()[0].solved);
    EXPECT_TRUE(Game::Editor::OwnLevels(folder).IsSolved("level-1.json"));

    // Opened again from My levels it is the same board, and Escape leads back there.
    ASSERT_TRUE(Click("EditButton1"));
    Settle();
    ASSERT_EQ(Screen(), "EditorMenu");
    EXPECT_EQ(Ed().LevelName(), "level-1.json");
    EXPECT_EQ(Ed().Board().ToBlueprint().platforms, saved.platforms);
    EXPECT_FALSE(Ed().Board().CanUndo());
    queue.KeyDown(Engine::KeyCode::ESCAPE);
    Settle();
    EXPECT_EQ(Screen(), "MyLevelsMenu");
}

TEST_F(Editor, ADragPaintsTilesAlongItsWayAndOneUndoTakesTheStrokeBack)
{
    ASSERT_TRUE(Click("ToolTileButton"));
    auto& w = *game->world;
    queue.PointerDown(w.WorldToScreen({2.0f, 0.0f, 3.0f}));
    for (float x = 2.25f; x <= 6.0f; x += 0.25f) queue.PointerMove(w.WorldToScreen({x, 0.0f, 3.0f}));
    queue.PointerUp(w.WorldToScreen({6.0f, 0.0f, 3.0f}));
    Frames(1);
    for (int x = 2; x <= 6; ++x) EXPECT_TRUE(Ed().Board().At(x, 3).platform) << x;
    EXPECT_FALSE(Ed().Board().At(7, 3).platform);
    // A stroke that starts on a tile takes tiles away.
    queue.PointerDown(w.WorldToScreen({6.0f, 0.0f, 3.0f}));
    queue.PointerMove(w.WorldToScreen({5.0f, 0.0f, 3.0f}));
    queue.PointerUp(w.WorldToScreen({5.0f, 0.0f, 3.0f}));
    Frames(1);
    EXPECT_FALSE(Ed().Board().At(6, 3).platform);
    EXPECT_FALSE(Ed().Board().At(5, 3).platform);
    EXPECT_TRUE(Ed().Board().At(4, 3).platform);
    ASSERT_TRUE(Click("UndoButton"));
    ASSERT_TRUE(Click("UndoButton"));
    EXPECT_TRUE(Ed().Board().ToBlueprint().platforms.empty()) << "two strokes, two undos";
    // Creatures are placed one press at a time: a drag does not paint them.
    ASSERT_TRUE(Click("ToolSnailButton"));
    queue.PointerDown(w.WorldToScreen({2.0f, 0.0f, 2.0f}));
    queue.PointerMove(w.WorldToScreen({3.0f, 0.0f, 2.0f}));
    queue.PointerUp(w.WorldToScreen({3.0f, 0.0f, 2.0f}));
    Frames(1);
    EXPECT_EQ(Ed().Board().ToBlueprint().characters.size(), 1u);
}

TEST_F(Editor, UndoAndRedoFollowTheButtonsAndTheKeys)
{
    BuildRow();
    const auto built = Ed().Board().Board();
    ASSERT_TRUE(Click("ClearButton"));
    EXPECT_EQ(Judged().kind, Verdict::Kind::INVALID);
    queue.KeyDown(Engine::KeyCode::Z, true);
    Frames(1);
    EXPECT_EQ(Ed().Board().Board(), built);
    queue.KeyDown(Engine::KeyCode::Y, true);
    Frames(1);
    EXPECT_TRUE(Ed().Board().ToBlueprint().platforms.empty());
    ASSERT_TRUE(Click("UndoButton"));
    EXPECT_EQ(Ed().Board().Board(), built);
    Engine::KeyInput redo;
    redo.key = Engine::KeyCode::Z;
    redo.ctrl = redo.shift = true;
    queue.Push(redo);
    Frames(1);
    EXPECT_TRUE(Ed().Board().ToBlueprint().platforms.empty());
    EXPECT_FALSE(Click("RedoButton")) << "nothing left to redo: the button is off";
    EXPECT_TRUE(Click("UndoButton"));
}

TEST_F(Editor, TheVerdictSaysSolvableUnsolvableOrUndecidedAndWhatAnInvalidBoardLacks)
{
    ASSERT_TRUE(Click("ToolTileButton"));
    Press(2, 2);
    EXPECT_EQ(Judged().problems, (std::vector<std::string>{"editor_problem_no_goal", "editor_problem_no_creature"}));
    ASSERT_TRUE(Click("ToolGoalButton"));
    Press(4, 4);
    ASSERT_TRUE(Click("ToolSnailButton"));
    Press(2, 2);
    // The goal lies apart from the snail's tile: every way falls off.
    EXPECT_EQ(Judged().kind, Verdict::Kind::UNSOLVABLE);

    // A board too wide for a small budget: undecided, not "cannot be solved".
    Ed().judge = App::Screens::MakeEditorJudge(game->world->assets, 50);
    ASSERT_TRUE(Click("ToolTileButton"));
    for (int x = 1; x <= 8; ++x)
        for (int z = 1; z <= 8; ++z)
            if (!Ed().Board().At(x, z).platform) Press(float(x), float(z));
    ASSERT_TRUE(Click("ToolSpiderButton"));
    for (int x : {1, 3, 5, 7}) Press(float(x), 8);
    EXPECT_EQ(Judged().kind, Verdict::Kind::UNDECIDED) << Judged().detail;
}

TEST_F(Editor, AnEditCallsTheRunningSearchOffAndNoFrameWaitsForIt)
{
    std::atomic<int> started{0}, calledOff{0};
    // A search that runs until it is called off (or five seconds pass).
    Ed().judge = [&](const Game::Levels::LevelBlueprint&, const std::atomic<bool>& cancel) {
        ++started;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!cancel.load() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (cancel.load()) ++calledOff;
        Verdict v;
        v.kind = Verdict::Kind::UNDECIDED;
        return v;
    };
    BuildRow();
    EXPECT_EQ(Ed().CurrentVerdict().kind, Verdict::Kind::WORKING);
    const auto before = std::chrono::steady_clock::now();
    Frames(10);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2)) << "a frame waited for the search";
    EXPECT_EQ(Ed().CurrentVerdict().kind, Verdict::Kind::WORKING);
    ASSERT_TRUE(Click("ToolTileButton"));
    Press(6, 6); // the last edit calls the search before it off
    for (int i = 0; i < 300 && Ed().RetiringSearches() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frames(1);
    }
    EXPECT_EQ(Ed().RetiringSearches(), 0u);
    EXPECT_GE(calledOff.load(), 1);
    EXPECT_EQ(Ed().CurrentVerdict().kind, Verdict::Kind::WORKING) << "the new board's search still runs";
    // Leaving the editor calls its search off too; back in it, the board is judged again.
    const int offBefore = calledOff.load();
    ASSERT_TRUE(Click("BackButton"));
    Settle();
    for (int i = 0; i < 400 && calledOff.load() == offBefore; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(calledOff.load(), offBefore + 1);
    ASSERT_TRUE(Click("CreateButton"));
    Settle();
    EXPECT_EQ(Ed().CurrentVerdict().kind, Verdict::Kind::INVALID) << "a new board";
    // The worker of the last edit may take a moment to begin.
    for (int i = 0; i < 400 && started.load() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(started.load(), 2);
}

TEST_F(Editor, ASharedCodePastesBackAsTheSameBoardAndADamagedOneChangesNothing)
{
    BuildRow();
    ASSERT_TRUE(Click("ToolWallButton"));
    Press(3.0f, 2.45f); // on the north edge: out of the snail's way
    const auto level = Ed().Board().ToBlueprint();
    ASSERT_TRUE(Click("ThemeButton")); // the theme travels with the code
    const int theme = Ed().Theme();
    ASSERT_TRUE(Click("ShareButton"));
    ASSERT_TRUE(clipboard.GetText());
    const std::string code = *clipboard.GetText();
    EXPECT_EQ(code.rfind(Game::Editor::LevelCode::PREFIX, 0), 0u);

    ASSERT_TRUE(Click("ClearButton"));
    ASSERT_TRUE(Click("PasteButton"));
    EXPECT_EQ(Ed().Notice(), "editor_notice_pasted");
    EXPECT_EQ(Ed().Board().ToBlueprint(), level);
    EXPECT_EQ(Ed().Theme(), theme);
    EXPECT_EQ(Judged().moves, 3);

    const auto before = Ed().Board().Board();
    for (const std::string& bad : {code.substr(0, code.size() - 4), std::string("hello there"), std::string("")}) {
        clipboard.SetText(bad);
        ASSERT_TRUE(Click("PasteButton"));
        EXPECT_EQ(Ed().Notice(), bad.empty() ? "editor_notice_clipboard_empty" : "editor_notice_bad_code") << bad;
        EXPECT_EQ(Ed().Board().Board(), before) << bad;
    }
    // One undo takes the paste back.
    ASSERT_TRUE(Click("UndoButton"));
    EXPECT_TRUE(Ed().Board().ToBlueprint().platforms.empty());
}

TEST_F(Editor, EscapeInTestPlayComesBackToTheEditorWithTheBoardAsItWas)
{
    BuildRow();
    ASSERT_EQ(Judged().kind, Verdict::Kind::SOLVABLE);
    const auto built = Ed().Board().Board();
    ASSERT_TRUE(Click("TestButton"));
    Settle();
    Swipe(1, 1, 1, 0);
    queue.KeyDown(Engine::KeyCode::ESCAPE);
    Settle();
    ASSERT_EQ(Screen(), "EditorMenu");
    EXPECT_EQ(Ed().Notice(), "editor_notice_test_left");
    EXPECT_EQ(Ed().Board().Board(), built);
    // The editor takes presses on the board again.
    ASSERT_TRUE(Click("ToolTileButton"));
    Press(7, 7);
    EXPECT_TRUE(Ed().Board().At(7, 7).platform);
}

TEST_F(Editor, ASavedLevelChangedByHandOnDiskIsRefusedAndCanStillBeDeleted)
{
    BuildRow();
    ASSERT_EQ(Judged().kind, Verdict::Kind::SOLVABLE);
    ASSERT_TRUE(Click("SaveButton"));
    // A solution that walks off the board, written by hand.
    const auto file = folder / "levels" / "level-1.json";
    auto broken = Game::Levels::LevelReader::ToJson(Game::Levels::LevelReader::ReadFromFileSystem(file));
    broken["metadata"]["solutionString"] = "1,1,E 40,1,E";
    std::ofstream(file) << broken.dump();
    ASSERT_TRUE(Click("BackButton"));
    Settle();
    ASSERT_TRUE(Click("MyLevelsButton"));
    Settle();
    auto& mine = *game->world->screens.myLevelsMenu;
    ASSERT_EQ(mine.Entries().size(), 1u);
    EXPECT_FALSE(mine.Entries()[0].blueprint);
    EXPECT_FALSE(Click("PlayButton1")) << "a damaged level has nothing to play";
    EXPECT_FALSE(Click("EditButton1"));
    ASSERT_TRUE(Click("DeleteButton1"));
    EXPECT_EQ(mine.PendingDelete(), "level-1.json");
    EXPECT_FALSE(Click("DeleteButton1")) << "the question waits for its answer";
    ASSERT_TRUE(Click("CancelDeleteButton"));
    EXPECT_TRUE(std::filesystem::exists(file));
    ASSERT_TRUE(Click("DeleteButton1"));
    ASSERT_TRUE(Click("ConfirmDeleteButton"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(mine.Entries().empty());
}

} // namespace

namespace {

TEST_F(Editor, TheKeysAndAControllerMoveACursorOverTheBoardAndPressTheToolThere)
{
    const int x = Ed().CursorX(), z = Ed().CursorZ();
    ASSERT_TRUE(Click("ToolTileButton"));
    queue.KeyDown(Engine::KeyCode::RETURN);
    Frames(1);
    EXPECT_TRUE(Ed().Board().At(x, z).platform);
    // Each arrow moves the cursor one cell along the grid, and the opposite arrow brings it back.
    queue.KeyDown(Engine::KeyCode::RIGHT);
    Frames(1);
    const int rx = Ed().CursorX(), rz = Ed().CursorZ();
    EXPECT_EQ(std::abs(rx - x) + std::abs(rz - z), 1);
    queue.Push(Engine::ControllerInput{Engine::ControllerButton::A});
    Frames(1);
    EXPECT_TRUE(Ed().Board().At(rx, rz).platform);
    queue.KeyDown(Engine::KeyCode::LEFT);
    Frames(1);
    EXPECT_EQ(Ed().CursorX(), x);
    EXPECT_EQ(Ed().CursorZ(), z);
    // Tab frames a button (the first is Back): Return then presses it and leaves the board alone.
    queue.KeyDown(Engine::KeyCode::TAB);
    Frames(1);
    const auto before = Ed().Board().Board();
    queue.KeyDown(Engine::KeyCode::RETURN);
    Settle();
    EXPECT_EQ(Screen(), "MainMenu");
    EXPECT_EQ(Ed().Board().Board(), before);
}

} // namespace
