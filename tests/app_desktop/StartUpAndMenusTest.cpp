#include "app/desktop/DesktopGame.h"
#include "app/level/LevelScene.h"
#include "engine/FileSystem.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneLoader.h"
#include "engine/ui/Text.h"
#include "framework/assets/Language.h"
#include "framework/assets/LanguageCache.h"
#include "framework/levels/LevelButton.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/ColorEnabledIndicator.h"
#include "framework/ui/Menus.h"
#include "framework/ui/NamedButtons.h"
#include "game/guidance/Pointer.h"
#include "game/guidance/Pointers.h"
#include "game/levels/CurrentLevel.h"
#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/language/LanguageMenu.h"
#include "game/ui/main/LevelPackButton.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/welcome/WelcomeMenu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

using Quillon::Levels::Core::LevelId;
using Quillon::Levels::Core::LevelState;
constexpr float FRAME = 1.0f / 60.0f;

// A new player's game from the loading scene on, driven by pointer events at the buttons' places on the screen.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "meadowstep-startup-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        Engine::FileSystem::SetDataFolder(folder);
        Engine::Preferences::ResetShared(folder / "preferences.json");
        Engine::AudioOutput::Install(&audio);
    }
    void TearDown() override
    {
        game.reset();
        Engine::SceneLoader::UnregisterAll();
        Engine::AudioOutput::Install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void Frame()
    {
        game->scene.Update(FRAME);
        Engine::SceneLoader::ApplyPending(game->scene);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Settle()
    {
        for (int i = 0; i < 600 && game->world->menus->IsTransitioning(); ++i) Frame();
    }
    Engine::UI::Button* Find(const std::string& name) const
    {
        return Quillon::UI::Core::NamedButtons::Find(game->scene, game->world->menus, name);
    }
    // A tap in the middle of the named button, as the mouse would make it.
    void Tap(const std::string& name)
    {
        Engine::UI::Button* button = Find(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(Quillon::UI::Core::NamedButtons::IsClickable(*button)) << name;
        const auto rect = Engine::UI::RectTransform::Of(button->GetSceneObject()).ScreenRect();
        const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
        queue.PointerDown(centre);
        queue.PointerUp(centre);
        Frame();
    }
    std::string Screen() const { return game->world->menus->CurrentMenu()->GetSceneObject().Name(); }
    // Every text shown on the current screen, by object path.
    std::map<std::string, std::string> VisibleTexts() const
    {
        std::map<std::string, std::string> texts;
        auto& root = game->world->menus->CurrentMenu()->GetSceneObject();
        for (auto* text : root.GetComponentsInChildren<Engine::UI::Text>(false))
            if (!text->GetText().empty()) texts[text->GetSceneObject().Parent()->Name() + "/" + text->GetSceneObject().Name()] = text->GetText();
        return texts;
    }

    std::filesystem::path folder;
    Engine::NullAudioOutput audio;
    Engine::InputQueue queue;
    std::unique_ptr<App::DesktopGame> game;
};

TEST_F(StartUp, ANewPlayerGoesFromLoadingThroughWelcomeAndPlayToTheMenusSettingsAndLanguage)
{
    game = std::make_unique<App::DesktopGame>();
    App::BuildStartUpScene(*game, App::Options{}, &queue);
    auto* settings = Quillon::Settings::AppSettings::Instance;
    ASSERT_NE(settings, nullptr);
    // The loading scene draws on its own; the game scene follows after its delay, the settings outliving it.
    Frame();
    EXPECT_EQ(game->world, nullptr);
    for (int i = 0; i < 120 && !game->world; ++i) Frame();
    ASSERT_NE(game->world, nullptr);
    EXPECT_EQ(Quillon::Settings::AppSettings::Instance, settings);
    EXPECT_EQ(game->scene.FindByName("Loading"), nullptr);
    Frames(2);

    // Welcome: a new player has no other pack to go to.
    auto& w = *game->world;
    EXPECT_EQ(Screen(), "WelcomeMenu");
    EXPECT_FALSE(w.welcomeMenu->menuButton->ActiveSelf());
    Tap("PlayButton");
    Settle();
    EXPECT_EQ(Screen(), "GameMenu");
    Frames(30);
    const auto* pointer = w.pointers->CurrentPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(pointer->GetState(), Game::Guidance::Pointer::State::ANIMATING);

    // The main menu with 7 of the first pack's 15 levels done.
    for (int level = 1; level <= 7; ++level) w.progress->SkipLevel(LevelId(1, level), false);
    const int coins = w.progress->GetCoins();
    w.progress->AddCoins(100);
    w.mainMenu->RefreshForCurrentLevel();
    w.menus->Transition<Game::UI::Main::MainMenu>();
    Settle();
    EXPECT_EQ(Screen(), "MainMenu");
    auto stateOf = [&](int levelNo) {
        for (auto* button : w.mainMenu->GetSceneObject().GetComponentsInChildren<Quillon::Levels::Selector::LevelButton>(true))
            if (!button->GetSceneObject().IsDestroyed() && button->GetLevelId() == LevelId(1, levelNo)) return button->GetState();
        ADD_FAILURE() << "no button for level " << levelNo;
        return LevelState::LOCKED;
    };
    // The selector opens on the current level (1-1); the wheel brings the later levels into view.
    auto* content = game->scene.FindByName("LevelSelector")->FindChild("Content");
    const float start = Engine::UI::RectTransform::Of(*content).AnchoredPosition().x;
    const auto selector = Engine::UI::RectTransform::Of(*game->scene.FindByName("LevelSelector")).ScreenRect();
    for (int turn = 0; turn < 4; ++turn) {
        queue.Scroll((selector.min + selector.max) * 0.5f, {0.0f, -1.0f});
        Frames(20);
    }
    EXPECT_LT(Engine::UI::RectTransform::Of(*content).AnchoredPosition().x, start - 400.0f);
    for (int level = 1; level <= 7; ++level) EXPECT_EQ(stateOf(level), LevelState::COMPLETED) << level;
    EXPECT_EQ(stateOf(8), LevelState::UNLOCKED);
    EXPECT_EQ(stateOf(9), LevelState::UNLOCKABLE);
    EXPECT_EQ(stateOf(10), LevelState::LOCKED);
    // Pack 2 needs 24 completed levels: locked, showing how far the player is.
    auto* pack2 = game->scene.FindByName("PackButton2")->GetComponent<Game::UI::Main::LevelPackButton>();
    EXPECT_FALSE(pack2->isEnabled);
    EXPECT_EQ(pack2->unlockCriteriaText->GetText(), "7/24");
    EXPECT_TRUE(pack2->lockedIcon->ActiveSelf());

    // Buying level 9 open completes level 8 without coins and keeps the current level.
    const LevelId current = w.currentLevel->id;
    Tap("LevelButton9");
    Frame();
    EXPECT_TRUE(w.progress->IsLevelCompleted(LevelId(1, 8)));
    EXPECT_EQ(w.progress->GetCoins(), coins + 100 - 50);
    EXPECT_EQ(w.currentLevel->id, current);
    EXPECT_EQ(stateOf(9), LevelState::UNLOCKED);
    EXPECT_EQ(stateOf(10), LevelState::UNLOCKABLE);

    // Settings: music off shows at once and is on disk after leaving.
    Tap("SettingsButton");
    Settle();
    EXPECT_EQ(Screen(), "SettingsMenu");
    const glm::vec4 before = w.musicIndicator->GetComponent<Engine::UI::Graphic>()->color;
    Tap("MusicButton");
    EXPECT_NE(w.musicIndicator->GetComponent<Engine::UI::Graphic>()->color, before);
    Tap("LanguageButton");
    Settle();
    EXPECT_EQ(Screen(), "LanguageMenu");

    // Japanese: every visible text changes on the next frame.
    Tap("BackButton");
    Settle();
    const auto english = VisibleTexts();
    Tap("LanguageButton");
    Settle();
    Tap("LanguageButton_ja");
    Tap("BackButton");
    Settle();
    EXPECT_EQ(&Quillon::Assets::LanguageCache::GetLanguage(), &Quillon::Assets::Language::ForEnum(Quillon::Assets::LanguageEnum::ja));
    const auto japanese = VisibleTexts();
    ASSERT_EQ(japanese.size(), english.size());
    for (const auto& [path, text] : english) EXPECT_NE(japanese.at(path), text) << path;

    Tap("BackButton");
    Settle();
    EXPECT_EQ(Screen(), "MainMenu");
    std::ifstream stored(folder / "preferences.json");
    const std::string preferences((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    EXPECT_NE(preferences.find("\"QLN_audio_music_enabled\": 0"), std::string::npos) << preferences;
    EXPECT_NE(preferences.find("\"QLN_language\": \"ja\""), std::string::npos) << preferences;
    Tap("ResumeButton");
    Settle();
    EXPECT_EQ(Screen(), "GameMenu");
}

} // namespace
