// The developer tools through the whole desktop scene: their keys do what their buttons would, and refuse what
// the buttons refuse; F12 works in every build.
#include "app/desktop/DesktopGame.h"
#include "app/desktop/DeveloperTools.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "engine/Resources.h"
#include "engine/services/ScreenCapture.h"
#include "framework/assets/Language.h"
#include "framework/assets/LanguageCache.h"
#include "framework/ui/Menus.h"
#include "game/guidance/Pointer.h"
#include "game/guidance/Pointers.h"
#include "game/levels/CurrentLevel.h"
#include "game/persistence/Progress.h"
#include "game/ui/settings/SettingsMenu.h"
#include "engine/ui/Button.h"
#include "DesktopGameTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using Quillon::Levels::Core::LevelId;

namespace {

// Writes a small file where a picture is asked for, as the window's capture would.
class FakeCapture : public Engine::Services::ScreenCapture {
public:
    // Writes and reports at once instead of on a coming frame, so a test can check the outcome
    // right after the key press. The stream does not create missing folders and its state is not
    // looked at: the path is recorded and `done` called either way.
    void CaptureNextFrame(const std::string& path, Done done) override
    {
        std::ofstream(path) << "png";
        paths.push_back(path);
        if (done) done({});
    }
    std::vector<std::string> paths;
};

// Every test here drives the game through Start() and Key(), with pictures directed into the
// player's throw-away folder.
class DeveloperKeys : public DesktopTests::DesktopGameTest {
protected:
    DeveloperKeys() : DesktopGameTest("developer") {}
    // The base goes first because it makes `folder`, from which the pictures path is built.
    void SetUp() override
    {
        DesktopGameTest::SetUp();
        setenv("XDG_PICTURES_DIR", (folder / "pictures").c_str(), 1);
    }
    void TearDown() override
    {
        DesktopGameTest::TearDown();
        Engine::Services::ScreenCapture::Install(nullptr);
        // The environment belongs to the whole process: left set, it would point later tests at a
        // folder that has been removed.
        unsetenv("XDG_PICTURES_DIR");
    }
    // Leaves the game on the level itself, past the welcome screen. The wait is capped at 600
    // frames, ten seconds of game time, so a transition that never ends cannot hang the run; 30
    // more frames let things settle.
    void Start(bool developer, const std::string& level = "1-1")
    {
        App::Options options;
        options.developer = developer;
        options.level = level;
        Build(options);
        Frames(1);
        if (App::Screens::PressPlayOnWelcome(*game->world))
            for (int i = 0; i < 600 && game->world->screens.menus->IsTransitioning(); ++i) Frames(1);
        Frames(30);
    }
    // The press is only queued; the frame after it lets the game handle it, so callers can check
    // the result straight away.
    void Key(Engine::KeyCode key, bool ctrl = false)
    {
        queue.KeyDown(key, ctrl);
        Frames(1);
    }
};

TEST_F(DeveloperKeys, TheTimeScaleAndTheLanguageCycleAndTheFiguresShow)
{
    Start(true);
    for (float wanted : {4.0f, 0.25f, 1.0f}) {
        Key(Engine::KeyCode::F4);
        EXPECT_FLOAT_EQ(game->scene.TimeScale(), wanted);
    }
    // Languages are told apart by address, so `first` must stay a reference: a copy would never
    // compare equal.
    const auto& first = Quillon::Assets::LanguageCache::GetLanguage();
    Key(Engine::KeyCode::F3);
    EXPECT_NE(&Quillon::Assets::LanguageCache::GetLanguage(), &first);
    // One press was made above, so a full round needs one fewer here: with 13 languages, 12.
    for (std::size_t i = 1; i < Quillon::Assets::Language::ALL.size(); ++i) Key(Engine::KeyCode::F3);
    EXPECT_EQ(&Quillon::Assets::LanguageCache::GetLanguage(), &first) << "thirteen presses go round";
    Key(Engine::KeyCode::F10);
    EXPECT_TRUE(game->developerTools->StatsShown());
}

TEST_F(DeveloperKeys, WithoutTheDeveloperSwitchTheKeysDoNothingButTheScreenshotKey)
{
    FakeCapture capture;
    Engine::Services::ScreenCapture::Install(&capture);
    Start(false);
    Key(Engine::KeyCode::F4);
    Key(Engine::KeyCode::F10);
    // A press that worked would have given 4, the first step of the cycle.
    EXPECT_FLOAT_EQ(game->scene.TimeScale(), 1.0f);
    EXPECT_FALSE(game->developerTools->StatsShown());
    Key(Engine::KeyCode::F12);
    // Must stop the test on failure, since the next line reads the first path.
    ASSERT_EQ(capture.paths.size(), 1u);
    EXPECT_EQ(std::filesystem::path(capture.paths[0]).parent_path(), folder / "pictures");
    EXPECT_EQ(game->developerTools->LastNotice(), "dev_screenshot_saved");
    Key(Engine::KeyCode::F12);
    ASSERT_EQ(capture.paths.size(), 2u);
    EXPECT_NE(capture.paths[0], capture.paths[1]) << "a second picture in the same second keeps the first";
}

TEST_F(DeveloperKeys, AScreenshotWithoutAWindowSaysItFailed)
{
    // No capture is installed here, and TearDown() clears the one an earlier test may have left.
    Start(false);
    Key(Engine::KeyCode::F12);
    EXPECT_EQ(game->developerTools->LastNotice(), "dev_screenshot_failed");
}

TEST_F(DeveloperKeys, PageKeysOpenTheNeighbourLevelsThatAreOpenAndTheHintKeyShowsTheWayFree)
{
    Start(true);
    // A new player has only the first level: the next one stays shut.
    Key(Engine::KeyCode::PAGE_DOWN, true);
    Frames(5);
    EXPECT_EQ(game->world->play.currentLevel->id, LevelId(1, 1));
    // Marks levels as completed without playing them, so the level in play is still 1-1 when the
    // next key comes.
    for (int l = 1; l <= 3; ++l) game->world->services.progress->LevelCompleted(LevelId(1, l));
    Key(Engine::KeyCode::PAGE_DOWN, true);
    Frames(30);
    EXPECT_EQ(game->world->play.currentLevel->id, LevelId(1, 2));
    Key(Engine::KeyCode::PAGE_UP, true);
    Frames(30);
    EXPECT_EQ(game->world->play.currentLevel->id, LevelId(1, 1));
    // Level 1-1 has no level before it.
    Key(Engine::KeyCode::PAGE_UP, true);
    Frames(5);
    EXPECT_EQ(game->world->play.currentLevel->id, LevelId(1, 1));

    // Level 1-4 has no tutorial pointer: F2 shows the next moves as a hint, for nothing.
    for (int l = 4; l <= 5; ++l) game->world->services.progress->LevelCompleted(LevelId(1, l));
    // Three presses from 1-1: 1-2, 1-3, then 1-4.
    for (int i = 0; i < 3; ++i) {
        Key(Engine::KeyCode::PAGE_DOWN, true);
        Frames(30);
    }
    ASSERT_EQ(game->world->play.currentLevel->id, LevelId(1, 4));
    const int coins = game->world->services.progress->GetCoins();
    const int charges = game->world->services.progress->videoHints.Remaining();
    auto* pointers = game->world->play.pointers;
    // Has to hold before F2, or the opposite check below would prove nothing about the key.
    ASSERT_TRUE(pointers->ShouldOfferHint());
    Key(Engine::KeyCode::F2);
    Frames(10);
    EXPECT_GT(pointers->LastHintPointerNumber(), 0);
    EXPECT_FALSE(pointers->ShouldOfferHint()) << "the hinted moves are due first";
    EXPECT_EQ(game->world->services.progress->GetCoins(), coins);
    EXPECT_EQ(game->world->services.progress->videoHints.Remaining(), charges);
}

} // namespace

namespace {

// Searches under a given root, unlike FindButton(), which looks only at the screen showing; the
// settings are never opened here.
bool HasButton(const Engine::SceneObject& root, const std::string& name)
{
    for (auto* b : root.GetComponentsInChildren<Engine::UI::Button>(true))
        if (b->GetSceneObject().Name() == name) return true;
    return false;
}

TEST_F(DeveloperKeys, TheSettingsSwitchShowsOnlyWithTheDeveloperOptionAndTurnsTheKeysOff)
{
    Start(false);
    EXPECT_FALSE(HasButton(game->world->screens.settingsMenu->GetSceneObject(), "DeveloperButton"));
    // Build() assigns the new game only once it is made, so without this the two would exist side
    // by side on one input queue.
    game.reset();
    Start(true);
    auto& settings = game->world->screens.settingsMenu->GetSceneObject();
    ASSERT_TRUE(HasButton(settings, "DeveloperButton"));
    // Invokes the handler directly, as the settings screen is not the one showing.
    for (auto* b : settings.GetComponentsInChildren<Engine::UI::Button>(true))
        if (b->GetSceneObject().Name() == "DeveloperButton") b->onClick.Invoke();
    Key(Engine::KeyCode::F4);
    EXPECT_FLOAT_EQ(game->scene.TimeScale(), 1.0f);
}

} // namespace
