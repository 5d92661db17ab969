#pragma once
// The whole desktop scene without a window, on the shipped data and a throw-away player's folder: the set-up the
// tests of the game as a whole share.
#include "app/Options.h"
#include "app/desktop/DesktopGame.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/ui/Menus.h"
#include "PlayerFolder.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace DesktopTests {

class DesktopGameTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    // `folderName` names the player's folder, so that a test's leftovers say whose they are.
    explicit DesktopGameTest(std::string folderName) : folderName_(std::move(folderName)) {}

    void SetUp() override
    {
        folder = MakePlayerFolder(folderName_);
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    }
    void TearDown() override
    {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void Build(const App::Options& options) { game = App::BuildDesktopGame(options, &queue); }
    void Build(const std::string& level)
    {
        App::Options options;
        options.level = level;
        Build(options);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) game->scene.Update(FRAME);
    }
    Quillon::UI::Core::Menus& Menus() { return *game->world->screens.menus; }
    std::string Screen() { return Menus().CurrentMenu()->GetSceneObject().Name(); }
    // The named button of the screen showing; nullptr when it has none.
    Engine::UI::Button* FindButton(const std::string& name)
    {
        auto* menu = Menus().CurrentMenu();
        if (!menu) return nullptr;
        for (auto* button : menu->GetSceneObject().GetComponentsInChildren<Engine::UI::Button>())
            if (button->GetSceneObject().Name() == name) return button;
        return nullptr;
    }

    std::filesystem::path folder;
    Engine::InputQueue queue;
    std::unique_ptr<App::DesktopGame> game;

private:
    std::string folderName_;
};

} // namespace DesktopTests
