/*
 * Runs the whole game at three window sizes and compares screen rectangles on the pack-unlocked
 * screen. Each round sets the size, moves to that screen, lets it settle, measures, and returns to
 * the game menu. The game lives in an inner block, so it is gone before the device state is reset
 * and the player folder removed.
 */
#include "app/desktop/DesktopGame.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "engine/Resources.h"
#include "engine/input/Device.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Menus.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/results/PackUnlockedMenu.h"
#include "PlayerFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The pack-unlocked screen as a player sees it: the emblem's glow and sparkles keep clear of the earned-coins
// badge beneath it, on a phone's shape and on a wide window.
TEST(ResultLayout, ThePackEmblemKeepsClearOfTheEarnedCoins)
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    const std::filesystem::path folder = DesktopTests::MakePlayerFolder("result-layout");
    {
        App::Options options;
        options.level = "1-24";
        auto game = App::BuildDesktopGame(options);
        auto& w = *game->world;
        game->scene.Update(FRAME);
        App::Screens::PressPlayOnWelcome(w);
        // Two simulated seconds for the welcome screen to give way to play.
        for (int i = 0; i < 120; ++i) game->scene.Update(FRAME);
        for (const glm::ivec2 size : {glm::ivec2(600, 1000), glm::ivec2(1920, 1080), glm::ivec2(360, 900)}) {
            Engine::Device::SetScreenSize(size.x, size.y);
            w.screens.menus->Transition<Game::UI::Results::PackUnlockedMenu>();
            for (int i = 0; i < 240; ++i) game->scene.Update(FRAME);
            Engine::SceneObject& screen = w.results.packUnlocked->GetSceneObject();
            Engine::SceneObject* badge = screen.Find("Panel/EarnedCoins");
            Engine::SceneObject* emblem = screen.Find("Panel/Emblem");
            ASSERT_TRUE(badge && emblem);
            // Measured at full size, whatever scale an animation has left it at.
            badge->ScaleToOne();
            const Engine::UI::Rect coins = Engine::UI::RectTransform::Of(*badge).ScreenRect();
            // An empty rectangle would make the comparison below meaningless.
            ASSERT_GT(coins.Width(), 10.0f);
            std::vector<Engine::SceneObject*> parts{emblem->Find("Glow")};
            for (Engine::SceneObject* sparkle : emblem->Find("Sparkles")->Children()) parts.push_back(sparkle);
            for (Engine::SceneObject* part : parts) {
                ASSERT_NE(part, nullptr);
                const Engine::UI::Rect r = Engine::UI::RectTransform::Of(*part).ScreenRect();
                // Screen y grows downward, so a part above the badge has its lower edge, max.y, at
                // a smaller value than the badge's upper edge, min.y.
                EXPECT_LT(r.max.y, coins.min.y) << part->Name() << " over the coins at " << size.x << "x" << size.y;
            }
            // Leaving the screen makes the next size enter it afresh.
            w.screens.menus->Transition<Game::UI::Game::GameMenu>();
            for (int i = 0; i < 120; ++i) game->scene.Update(FRAME);
        }
    }
    Engine::Device::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
