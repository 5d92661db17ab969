#include "app/desktop/DesktopGame.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "engine/FileSystem.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "framework/ui/Menus.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/LevelMovement.h"
#include "game/slots/Slot.h"
#include "game/ui/game/GameMenu.h"
#include "DesktopGameTest.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

using Quillon::Levels::Core::LevelId;

namespace {

// The whole desktop scene, without a window: the shipped levels, a throw-away data folder.
class DesktopScene : public DesktopTests::DesktopGameTest {
protected:
    DesktopScene() : DesktopGameTest("desktop") {}
    void Start(const std::string& level)
    {
        Build(level);
        game->scene.Update(FRAME);
        // The game opens on the welcome screen: play, as a player would, and let the screen slide away.
        if (App::Screens::PressPlayOnWelcome(*game->world))
            for (int i = 0; i < 600 && game->world->screens.menus->IsTransitioning(); ++i) game->scene.Update(FRAME);
    }
    // Clicks the named button of the screen showing, as a tap would; false when there is none to click.
    bool Click(const std::string& name)
    {
        Engine::UI::Button* button = FindButton(name);
        return button && button->Click();
    }
    // Frames until the screen has changed from the game screen and settled (at most ten seconds).
    void UntilResult()
    {
        int waited = 0;
        while ((game->world->screens.menus->CurrentMenu() == game->world->screens.gameMenu ||
                game->world->screens.menus->IsTransitioning()) &&
               waited++ < 600)
            Frames(1);
        ASSERT_LT(waited, 600) << "the level never ended";
    }
    void Swipe(int x, int z, int dx, int dz)
    {
        auto& w = *game->world;
        const glm::vec3 from(float(x), 0, float(z)), to = from + glm::vec3(float(dx), 0, float(dz)) * 0.8f;
        queue.PointerDown(w.WorldToScreen(from));
        queue.PointerMove(w.WorldToScreen(to));
        queue.PointerUp(w.WorldToScreen(to));
        Frames(1);
    }
};

TEST_F(DesktopScene, ACompletedLevelWaitsOnItsScreenUntilThePlayerGoesOn)
{
    Start("1-1");
    Frames(60);
    EXPECT_EQ(game->world->play.currentLevel->id, LevelId(1, 1));
    Swipe(2, 1, 0, 1); // the snail onto the goal
    EXPECT_NE(game->world->play.levelMovement->CurrentMove(), nullptr);
    UntilResult();
    EXPECT_EQ(game->world->screens.menus->CurrentMenu()->GetSceneObject().Name(), "LevelCompletedMenu");
    // Nothing moves on by itself.
    Frames(300);
    EXPECT_EQ(game->world->screens.menus->CurrentMenu()->GetSceneObject().Name(), "LevelCompletedMenu");
    EXPECT_EQ(game->world->play.currentLevel->id, LevelId(1, 1));
    ASSERT_TRUE(Click("NextLevelButton"));
    Frames(60);
    EXPECT_EQ(game->world->play.currentLevel->id, LevelId(1, 2));
    EXPECT_EQ(game->world->screens.menus->CurrentMenu(), game->world->screens.gameMenu);
}

TEST_F(DesktopScene, ASwipeTheTutorialRefusesChangesNothingAndUndoWithNothingToUndoIsHarmless)
{
    Start("1-2");
    Frames(60);
    queue.KeyDown(Engine::KeyCode::Z, true);
    Frames(1); // nothing to undo: no harm
    Swipe(1, 1, -1, 0); // off the tutorial's way: refused, the snail stays
    Frames(240);
    EXPECT_EQ(game->world->play.currentLevel->id, LevelId(1, 2));
    EXPECT_EQ(game->world->screens.menus->CurrentMenu(), game->world->screens.gameMenu);
    EXPECT_EQ(game->world->play.levelMovement->CurrentMove(), nullptr);
    EXPECT_EQ(game->world->play.inputManager->GetState(), Game::Levels::InputManager::State::IDLE);
}

TEST_F(DesktopScene, AFallShowsTheDeathScreenAndRestartBringsTheLevelBack)
{
    Start("1-7"); // no tutorial: every swipe is the player's own
    Frames(60);
    Swipe(1, 3, 1, 0); // the ladybug walks into the hole east of it
    UntilResult();
    EXPECT_EQ(game->world->screens.menus->CurrentMenu()->GetSceneObject().Name(), "DeathMenu");
    Frames(300);
    EXPECT_EQ(game->world->screens.menus->CurrentMenu()->GetSceneObject().Name(), "DeathMenu") << "no restart by itself";
    ASSERT_TRUE(Click("RestartButton"));
    Frames(60);
    EXPECT_EQ(game->world->screens.menus->CurrentMenu(), game->world->screens.gameMenu);
    EXPECT_EQ(game->world->play.inputManager->GetState(), Game::Levels::InputManager::State::IDLE);
    EXPECT_EQ(game->world->play.levelMovement->CurrentMove(), nullptr);
    EXPECT_EQ(game->world->play.currentLevel->restarts, 1);
    auto* slots = game->world->board.slotsParent;
    int characters = 0;
    for (auto* child : slots->Children())
        if (auto* slot = child->GetComponent<Game::Slots::Slot>(); slot && slot->HasCharacter()) ++characters;
    EXPECT_EQ(characters, 1) << "the restarted level has its ladybug back";
}

TEST_F(DesktopScene, ALevelOpenedAheadOfProgressStillLeadsOnWhenSolved)
{
    Start("1-7");
    Frames(60);
    for (auto [x, z, dx, dz] : {std::array{1, 3, 0, -1}, {1, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, -1, 0}}) {
        Swipe(x, z, dx, dz);
        for (int i = 0; i < 240 && game->world->play.levelMovement->CurrentMove(); ++i) Frames(1);
        Frames(5);
    }
    UntilResult();
    ASSERT_TRUE(Click("NextLevelButton"));
    Frames(60);
    EXPECT_EQ(game->world->screens.menus->CurrentMenu(), game->world->screens.gameMenu);
    EXPECT_NE(game->world->play.currentLevel->id, LevelId(1, 7));
}

TEST_F(DesktopScene, ABadLevelNameIsADataError)
{
    App::Options options;
    // The name lacks the pack-level form of the others, and the error must come from building the
    // game, before any frame runs.
    options.level = "one";
    EXPECT_THROW(App::BuildDesktopGame(options, &queue), Engine::DataError);
}

} // namespace
