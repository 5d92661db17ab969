#include "app/desktop/DesktopGame.h"
#include "engine/FileSystem.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/data/Direction.h"
#include "framework/ui/Menus.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/KeyboardPlay.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/MovesLeft.h"
#include "game/slots/Slot.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/hints/HintSettings.h"
#include "DesktopGameTest.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

using Engine::ControllerButton;
using Engine::KeyCode;
using Game::Levels::InputManager;
using Quillon::Data::Spatial::Direction;
using Quillon::Levels::Core::LevelId;

namespace {

// The whole game scene, played with keys (or a controller) alone, from its welcome screen on.
class KeysOnly : public DesktopTests::DesktopGameTest {
protected:
    KeysOnly() : DesktopGameTest("keys") {}
    void Build(const std::string& level)
    {
        DesktopGameTest::Build(level);
        Frames(2);
    }
    void Settle()
    {
        for (int i = 0; i < 900 && (Menus().IsTransitioning() || game->world->play.levelMovement->CurrentMove()); ++i)
            Frames(1);
        Frames(2);
    }
    void Key(KeyCode key, bool shift = false)
    {
        queue.KeyDown(key, false, shift);
        Frames(1);
    }
    void Pad(ControllerButton button)
    {
        queue.ControllerDown(button);
        Frames(1);
    }
    std::string FocusedName()
    {
        auto* focused = game->world->services.eventSystem->Focused();
        return focused ? focused->GetSceneObject().Name() : "";
    }
    Game::Levels::KeyboardPlay& Keys() { return *game->world->play.keyboardPlay; }
    InputManager::State Input() { return game->world->play.inputManager->GetState(); }
    int MovesLeft() { return game->world->gameScreen.movesLeft->GetMovesLeft(); }
    // From the welcome screen into the level, as a keyboard player would: Tab to the play button, Return.
    void PlayFromWelcome()
    {
        ASSERT_EQ(Screen(), "WelcomeMenu");
        Key(KeyCode::TAB);
        ASSERT_EQ(FocusedName(), "PlayButton");
        Key(KeyCode::RETURN);
        Settle();
        ASSERT_EQ(Menus().CurrentMenu(), game->world->screens.gameMenu);
    }
    // Moves the selection with arrows until the creature on x,z is selected.
    void SelectCell(int x, int z)
    {
        for (int i = 0; i < 12; ++i) {
            const Game::Slots::Slot* at = Keys().SelectedSlot();
            if (at && at->x == x && at->z == z) return;
            if (!at) {
                Key(KeyCode::RIGHT);
                continue;
            }
            // Towards the target on the screen.
            const glm::vec2 from = game->world->WorldToScreen(at->CopyPosition());
            const glm::vec2 to = game->world->WorldToScreen(glm::vec3(float(x), 0.0f, float(z)));
            const glm::vec2 d = to - from;
            if (std::abs(d.x) > std::abs(d.y)) Key(d.x > 0 ? KeyCode::RIGHT : KeyCode::LEFT);
            else Key(d.y > 0 ? KeyCode::DOWN : KeyCode::UP);
        }
        FAIL() << "could not select " << x << "," << z;
    }
};

// The arrow that swipes each grid direction under the game's camera: Up as a finger swiping straight up.
KeyCode ArrowFor(const Direction& d)
{
    if (&d == &Direction::NORTH) return KeyCode::UP;
    if (&d == &Direction::EAST) return KeyCode::RIGHT;
    if (&d == &Direction::SOUTH) return KeyCode::DOWN;
    return KeyCode::LEFT;
}

TEST_F(KeysOnly, EachArrowSwipesOneGridDirectionTheSameEverywhereOnTheBoard)
{
    Build("1-3");
    PlayFromWelcome();
    Key(KeyCode::RIGHT); // shows the selection
    ASSERT_NE(Keys().SelectedSlot(), nullptr);
    ASSERT_NE(Keys().Marker(), nullptr);
    EXPECT_EQ(Keys().Marker()->GetTransform().LocalScale(), glm::vec3(1.0f)) << "the selection shows";
    const std::pair<glm::vec2, const Direction*> arrows[] = {
        {{0, -1}, &Direction::NORTH}, {{1, 0}, &Direction::EAST}, {{0, 1}, &Direction::SOUTH}, {{-1, 0}, &Direction::WEST}};
    for (const auto& [arrow, direction] : arrows) EXPECT_EQ(&Keys().GridDirectionFor(arrow), direction) << direction->name;
}

TEST_F(KeysOnly, ALevelIsSolvedWithTheKeyboardAlone)
{
    Build("1-3"); // solution 2,1,N 2,2,E 3,2,S
    PlayFromWelcome();
    const struct {
        int x, z;
        const Direction* d;
    } moves[] = {{2, 1, &Direction::NORTH}, {2, 2, &Direction::EAST}, {3, 2, &Direction::SOUTH}};
    bool first = true;
    for (const auto& m : moves) {
        SelectCell(m.x, m.z);
        if (first) {
            // Space, then the arrow.
            Key(KeyCode::SPACE);
            EXPECT_TRUE(Keys().Taken());
            EXPECT_EQ(Input(), InputManager::State::SWIPING);
            Key(ArrowFor(*m.d));
        } else {
            Key(ArrowFor(*m.d), true); // shift+arrow at once
        }
        first = false;
        EXPECT_NE(game->world->play.levelMovement->CurrentMove(), nullptr) << m.x << "," << m.z << "," << m.d->name;
        // Keys while the move plays change nothing.
        Key(KeyCode::SPACE);
        Key(KeyCode::LEFT, true);
        EXPECT_FALSE(Keys().Taken());
        Settle();
    }
    EXPECT_EQ(Screen(), "LevelCompletedMenu");
    EXPECT_EQ(game->world->play.currentLevel->id, LevelId(1, 3));
}

// Return presses the screen's default button at once, with nothing focused first; Escape on the solved level's
// screen leaves for the main menu with the next level in play.
TEST_F(KeysOnly, ReturnPressesTheDefaultButtonAtOnceAndEscapeLeavesASolvedLevelForTheMainMenu)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Return");
        Build("1-3");
        ASSERT_EQ(Screen(), "WelcomeMenu");
        Key(KeyCode::RETURN);
        Settle();
        ASSERT_EQ(Screen(), "GameMenu") << "Return only put the focus on the play button";
        const struct {
            int x, z;
            const Direction* d;
        } moves[] = {{2, 1, &Direction::NORTH}, {2, 2, &Direction::EAST}, {3, 2, &Direction::SOUTH}};
        for (const auto& m : moves) {
            SelectCell(m.x, m.z);
            Key(ArrowFor(*m.d), true);
            Settle();
        }
        ASSERT_EQ(Screen(), "LevelCompletedMenu");
        Key(escape ? KeyCode::ESCAPE : KeyCode::RETURN);
        Settle();
        EXPECT_EQ(Screen(), escape ? "MainMenu" : "GameMenu");
        EXPECT_EQ(game->world->play.currentLevel->id, LevelId(1, 4));
        game.reset();
        std::filesystem::remove_all(folder);
        folder = DesktopTests::MakePlayerFolder("keys");
    }
}

TEST_F(KeysOnly, TheTutorialRefusesKeysAsItRefusesTouches)
{
    Build("1-2"); // two forced moves: 1,1,N then 3,1,N
    PlayFromWelcome();
    const int moves = MovesLeft();
    // The selection starts on the creature the pointer shows.
    Key(KeyCode::RIGHT);
    ASSERT_NE(Keys().SelectedSlot(), nullptr);
    EXPECT_EQ(Keys().SelectedSlot()->x, 1);
    // The right creature the wrong way: refused, the input idle again.
    Key(KeyCode::LEFT, true);
    EXPECT_EQ(game->world->play.levelMovement->CurrentMove(), nullptr);
    EXPECT_EQ(Input(), InputManager::State::IDLE);
    // Another creature: taken as a touch would be, without the marker, and its swipe refused.
    SelectCell(3, 1);
    Key(KeyCode::RETURN);
    EXPECT_EQ(Input(), InputManager::State::SWIPING);
    EXPECT_EQ(game->world->play.inputManager->CurrentSelection(), nullptr) << "no marker off the tutorial's way";
    Key(KeyCode::UP);
    EXPECT_EQ(game->world->play.levelMovement->CurrentMove(), nullptr);
    EXPECT_EQ(MovesLeft(), moves);
    // Escape while a creature is held lets go and stays in the level.
    SelectCell(1, 1);
    Key(KeyCode::SPACE);
    EXPECT_TRUE(Keys().Taken());
    Key(KeyCode::ESCAPE);
    Frames(30);
    EXPECT_FALSE(Keys().Taken());
    EXPECT_EQ(Input(), InputManager::State::IDLE);
    EXPECT_EQ(Menus().CurrentMenu(), game->world->screens.gameMenu);
    // The shown move goes.
    Key(KeyCode::UP, true);
    EXPECT_NE(game->world->play.levelMovement->CurrentMove(), nullptr);
}

TEST_F(KeysOnly, TheBoardTakesNoKeysWhileTheHintTutorialCoversIt)
{
    // The hint tutorial's level opens with the tutorial's first page over the board.
    const auto level = Game::UI::Hints::HintSettings::Load().hintTutorialLevel;
    Build(level.DebugOutput());
    PlayFromWelcome();
    Frames(30);
    const int moves = MovesLeft();
    for (KeyCode arrow : {KeyCode::UP, KeyCode::RIGHT, KeyCode::DOWN, KeyCode::LEFT}) {
        Key(KeyCode::SPACE);
        EXPECT_FALSE(Keys().Taken());
        Key(arrow, true);
        EXPECT_EQ(game->world->play.levelMovement->CurrentMove(), nullptr);
    }
    EXPECT_EQ(Input(), InputManager::State::IDLE);
    EXPECT_EQ(MovesLeft(), moves);
    EXPECT_EQ(Keys().Marker() ? Keys().Marker()->GetTransform().LocalScale() : glm::vec3(0.0f), glm::vec3(0.0f))
        << "no selection shows under the overlay";
}

TEST_F(KeysOnly, TabAndReturnWalkTheWelcomeAndMainMenus)
{
    Build("1-3");
    PlayFromWelcome();
    Key(KeyCode::UP, true); // the tutorial's move: the game screen's buttons come up
    Settle();
    // The game screen's buttons take the focus in reading order; Return on the main menu button leaves.
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        Key(KeyCode::TAB);
        if (!seen.empty() && FocusedName() == seen.front()) break; // round again
        seen.push_back(FocusedName());
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "MainMenuButton"), seen.end()) << ::testing::PrintToString(seen);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "HintButton"), seen.end()) << ::testing::PrintToString(seen);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "RestartButton"), seen.end()) << ::testing::PrintToString(seen);
    // Backwards from the first wraps to the last.
    while (FocusedName() != seen.front()) Key(KeyCode::TAB);
    Key(KeyCode::TAB, true);
    EXPECT_EQ(FocusedName(), seen.back());
    // The focus ring shows on the focused button.
    ASSERT_NE(game->world->services.eventSystem->Focused(), nullptr);
    EXPECT_NE(game->world->services.eventSystem->Focused()->GetSceneObject().FindChild("FocusRing"), nullptr);
    while (FocusedName() != "MainMenuButton") Key(KeyCode::TAB);
    Key(KeyCode::RETURN);
    Settle();
    ASSERT_EQ(Screen(), "MainMenu");
    EXPECT_EQ(FocusedName(), "") << "a new screen starts without focus";
    // Tab reaches the settings button; Return opens settings; Escape comes back.
    for (int i = 0; i < 30 && FocusedName() != "SettingsButton"; ++i) Key(KeyCode::TAB);
    ASSERT_EQ(FocusedName(), "SettingsButton");
    Key(KeyCode::RETURN);
    Settle();
    EXPECT_EQ(Screen(), "SettingsMenu");
    // The keys and buttons screen is one of the settings' entries; Escape goes back to the settings.
    for (int i = 0; i < 12 && FocusedName() != "ControlsButton"; ++i) Key(KeyCode::DOWN);
    ASSERT_EQ(FocusedName(), "ControlsButton");
    Key(KeyCode::RETURN);
    Settle();
    EXPECT_EQ(Screen(), "ControlsMenu");
    Key(KeyCode::ESCAPE);
    Settle();
    EXPECT_EQ(Screen(), "SettingsMenu");
    Key(KeyCode::ESCAPE);
    Settle();
    EXPECT_EQ(Screen(), "MainMenu");
    // A click with the pointer ends the keyboard's focus.
    Key(KeyCode::TAB);
    EXPECT_NE(FocusedName(), "");
    queue.PointerDown({5.0f, 5.0f});
    queue.PointerUp({5.0f, 5.0f});
    Frames(1);
    EXPECT_EQ(FocusedName(), "");
}

TEST_F(KeysOnly, ALevelIsSolvedWithAGameControllerAlone)
{
    Build("1-3");
    ASSERT_EQ(Screen(), "WelcomeMenu");
    Pad(ControllerButton::A); // presses the screen's default button, as Return does
    Settle();
    ASSERT_EQ(Menus().CurrentMenu(), game->world->screens.gameMenu);
    const ControllerButton pads[] = {ControllerButton::DPAD_UP, ControllerButton::DPAD_RIGHT, ControllerButton::DPAD_DOWN};
    for (ControllerButton pad : pads) {
        // The same creature walks all three moves; the selection follows it.
        Pad(ControllerButton::A);
        EXPECT_TRUE(Keys().Taken());
        Pad(pad);
        EXPECT_NE(game->world->play.levelMovement->CurrentMove(), nullptr);
        Settle();
    }
    EXPECT_EQ(Screen(), "LevelCompletedMenu");
}

TEST_F(KeysOnly, ControllerButtonsUndoRestartAndGoBack)
{
    Build("1-3");
    PlayFromWelcome();
    const int moves = MovesLeft();
    Pad(ControllerButton::A);
    Pad(ControllerButton::DPAD_UP); // the tutorial's move
    Settle();
    ASSERT_EQ(MovesLeft(), moves - 1);
    Pad(ControllerButton::X); // undo
    Settle();
    EXPECT_EQ(MovesLeft(), moves);
    ASSERT_EQ(Screen(), "GameMenu");
    Pad(ControllerButton::A);
    Pad(ControllerButton::DPAD_UP);
    Settle();
    Pad(ControllerButton::START); // restart
    Settle();
    EXPECT_EQ(game->world->play.currentLevel->restarts, 1);
    EXPECT_EQ(MovesLeft(), moves);
    Pad(ControllerButton::B); // back: the game screen's way out
    Settle();
    EXPECT_NE(Screen(), "GameMenu");
}

} // namespace
