#pragma once
// The level scene brought onto the game screen, for the game screen's tests: levels written by the test, keys and
// pointers through the engine's event system, buttons clicked by name as a player would.
#include "../../levels/play/LevelHarness.h"

#include "framework/ui/Menus.h"
#include "framework/ui/NamedButtons.h"
#include "game/characters/Character.h"
#include "game/guidance/Pointer.h"
#include "game/guidance/Pointers.h"
#include "game/levels/LevelMovement.h"
#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"

#include <gtest/gtest.h>

namespace GameScreenTests {

using namespace PlayTests;
using Game::Levels::InputManager;

inline const Direction& N = Direction::NORTH;
inline const Direction& E = Direction::EAST;
inline const Direction& W = Direction::WEST;
inline const Direction& S = Direction::SOUTH;

class GameScreenTest : public ::testing::Test {
public:
    LevelHarness h;

    // The one way onto the game screen: the level current, the scene built, past any welcome screen.
    void PlayFromStart(const std::vector<std::string>& rows, const std::string& solution = "", int pointers = 0,
                       const std::string& walls = "", const LevelId& id = LevelId(1, 1))
    {
        PlayFileFromStart(id, LevelJson(rows, solution, pointers, walls));
    }
    void PlayFileFromStart(const LevelId& id, const std::string& levelFile)
    {
        h.world.WriteLevel(id, levelFile);
        h.Start(id);
        if (ScreenName() == "WelcomeMenu") {
            EXPECT_EQ(Click("PlayButton"), "");
            h.Settle();
        }
        ASSERT_EQ(ScreenName(), "GameMenu");
    }

    std::string ScreenName() const
    {
        auto* menu = h.Current();
        return menu ? menu->GetSceneObject().Name() : std::string();
    }
    // Clicks a button by name as the scripted sessions do; "" when it clicked, else why not.
    std::string Click(const std::string& name)
    {
        return Quillon::UI::Core::NamedButtons::Click(h.scene, h.level->screens.menus, name);
    }
    bool Clickable(const std::string& name) const
    {
        auto* button = Quillon::UI::Core::NamedButtons::Find(h.scene, h.level->screens.menus, name);
        return button && Quillon::UI::Core::NamedButtons::IsClickable(*button);
    }
    void Key(Engine::KeyCode key, bool ctrl = false)
    {
        h.queue.KeyDown(key, ctrl);
        h.Frames(1);
    }
    Game::Moves::Core::Move* Current() const { return h.level->play.levelMovement->CurrentMove(); }
    bool PointerShowing() const
    {
        auto* pointer = h.level->play.pointers->CurrentPointer();
        return pointer && pointer->GetState() == Game::Guidance::Pointer::State::ANIMATING;
    }
    void WaitForTransition()
    {
        for (int i = 0; i < 600 && h.level->screens.menus->IsTransitioning(); ++i) h.Frames(1);
    }
};

} // namespace GameScreenTests
