#include "app/art/Motions.h"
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
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/assets/Language.h"
#include "framework/assets/LanguageCache.h"
#include "framework/animation/LoopableAnimation.h"
#include "framework/levels/LevelButton.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/ColorEnabledIndicator.h"
#include "framework/ui/Menus.h"
#include "framework/ui/NamedButtons.h"
#include "framework/ui/ProgressBar.h"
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
#include "PlayerFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

using Quillon::Levels::Core::LevelId;
using Quillon::Levels::Core::LevelState;
constexpr float FRAME = 1.0f / 60.0f;

// The shipped resources with a pack table of our own: two packs of 20 levels and a third, needing 25 and 30
// completed levels. Everything else is linked to the shipped files.
std::filesystem::path CraftResources(const std::filesystem::path& root)
{
    const std::filesystem::path shipped = MEADOWSTEP_TEST_DATA;
    std::filesystem::create_directories(root / "config");
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        if (entry.path().filename() != "config") std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "config"))
        if (entry.path().filename() != "packs.json")
            std::filesystem::create_symlink(entry.path(), root / "config" / entry.path().filename());
    std::ofstream(root / "config" / "packs.json") << R"({"packs": [
        {"number": 1, "levelCount": 20, "starsToUnlock": 0, "color": [0.4, 0.7, 0.3, 1], "inactiveColor": [0.3, 0.5, 0.2, 1]},
        {"number": 2, "levelCount": 20, "starsToUnlock": 25, "color": [0.9, 0.6, 0.2, 1], "inactiveColor": [0.6, 0.4, 0.1, 1]},
        {"number": 3, "levelCount": 20, "starsToUnlock": 30, "color": [0.9, 0.5, 0.6, 1], "inactiveColor": [0.6, 0.3, 0.4, 1]}]})";
    return root;
}

// A new player's game from the loading scene on, driven by pointer events at the buttons' places on the screen.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = DesktopTests::MakePlayerFolder("startup");
        Engine::Resources::SetRoot(CraftResources(folder / "resources"));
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
        for (int i = 0; i < 600 && game->world->screens.menus->IsTransitioning(); ++i) Frame();
    }
    Engine::UI::Button* Find(const std::string& name) const
    {
        return Quillon::UI::Core::NamedButtons::Find(game->scene, game->world->screens.menus, name);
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
    // The state of the live button of a level in the selector (LOCKED with a failure when there is none).
    LevelState StateOf(int packNo, int levelNo) const
    {
        for (auto* button : Buttons())
            if (button->GetLevelId() == LevelId(packNo, levelNo)) return button->GetState();
        ADD_FAILURE() << "no button for level " << packNo << "-" << levelNo;
        return LevelState::LOCKED;
    }
    std::vector<Quillon::Levels::Selector::LevelButton*> Buttons() const
    {
        std::vector<Quillon::Levels::Selector::LevelButton*> live;
        for (auto* button : game->world->screens.mainMenu->GetSceneObject().GetComponentsInChildren<Quillon::Levels::Selector::LevelButton>(true))
            if (!button->GetSceneObject().IsDestroyed()) live.push_back(button);
        return live;
    }
    int ButtonCount() const { return int(Buttons().size()); }
    std::string Screen() const { return game->world->screens.menus->CurrentMenu()->GetSceneObject().Name(); }
    // Every text shown on the current screen, by object path.
    std::map<std::string, std::string> VisibleTexts() const
    {
        std::map<std::string, std::string> texts;
        auto& root = game->world->screens.menus->CurrentMenu()->GetSceneObject();
        for (auto* text : root.GetComponentsInChildren<Engine::UI::Text>(false))
            if (!text->GetText().empty()) texts[text->GetSceneObject().Parent()->Name() + "/" + text->GetSceneObject().Name()] = text->GetText();
        return texts;
    }

    // The texts that say something in a language: numbers (levels, coins, 7/25) read the same in all of them.
    static std::map<std::string, std::string> Words(std::map<std::string, std::string> texts)
    {
        std::erase_if(texts, [](const auto& entry) {
            return std::none_of(entry.second.begin(), entry.second.end(),
                                [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; });
        });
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
    EXPECT_FALSE(w.screens.welcomeMenu->menuButton->ActiveSelf());
    Tap("PlayButton");
    Settle();
    EXPECT_EQ(Screen(), "GameMenu");
    Frames(30);
    const auto* pointer = w.play.pointers->CurrentPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(pointer->GetState(), Game::Guidance::Pointer::State::ANIMATING);

    // Back to the main menu with 7 of the first pack's 20 levels done.
    for (int level = 1; level <= 7; ++level) w.services.progress->SkipLevel(LevelId(1, level), false);
    const int coins = w.services.progress->GetCoins();
    w.services.progress->AddCoins(100);
    Tap("MainMenuButton");
    Settle();
    EXPECT_EQ(Screen(), "MainMenu");
    // The selector opens on the current level (1-1); the wheel brings the later levels into view.
    auto* content = game->scene.FindByName("LevelSelector")->FindChild("Content");
    const float start = Engine::UI::RectTransform::Of(*content).AnchoredPosition().x;
    const auto selector = Engine::UI::RectTransform::Of(*game->scene.FindByName("LevelSelector")).ScreenRect();
    for (int turn = 0; turn < 4; ++turn) {
        queue.Scroll((selector.min + selector.max) * 0.5f, {0.0f, -1.0f});
        Frames(20);
    }
    EXPECT_LT(Engine::UI::RectTransform::Of(*content).AnchoredPosition().x, start - 400.0f);
    // The wheel brings every button into being on its way: 1-7 completed, 8 unlocked, 9 unlockable, the rest locked.
    for (int turn = 0; turn < 20; ++turn) {
        queue.Scroll((selector.min + selector.max) * 0.5f, {0.0f, -1.0f});
        Frames(10);
    }
    for (int level = 1; level <= 20; ++level) {
        const LevelState expected = level <= 7 ? LevelState::COMPLETED
                                    : level == 8 ? LevelState::UNLOCKED
                                    : level == 9 ? LevelState::UNLOCKABLE
                                                 : LevelState::LOCKED;
        EXPECT_EQ(StateOf(1, level), expected) << level;
    }
    EXPECT_EQ(ButtonCount(), 20);
    // Pack 2 needs 25 completed levels: locked, showing how far the player is.
    auto* pack2 = game->scene.FindByName("PackButton2")->GetComponent<Game::UI::Main::LevelPackButton>();
    EXPECT_FALSE(pack2->isEnabled);
    EXPECT_EQ(pack2->unlockCriteriaText->GetText(), "7/25");
    EXPECT_TRUE(pack2->lockedIcon->ActiveSelf());
    // Back to the start, then level 8 into the middle: 9 is in view, to be bought.
    for (int turn = 0; turn < 30; ++turn) queue.Scroll((selector.min + selector.max) * 0.5f, {0.0f, 1.0f});
    Frames(60);
    for (int turn = 0; turn < 7; ++turn) {
        queue.Scroll((selector.min + selector.max) * 0.5f, {0.0f, -1.0f});
        Frames(10);
    }
    Frames(30);

    // Buying level 9 open completes level 8 without coins and keeps the current level.
    const LevelId current = w.play.currentLevel->id;
    Tap("LevelButton9");
    Frame();
    EXPECT_TRUE(w.services.progress->IsLevelCompleted(LevelId(1, 8)));
    EXPECT_EQ(w.services.progress->GetCoins(), coins + 100 - 50);
    EXPECT_EQ(w.play.currentLevel->id, current);
    EXPECT_EQ(StateOf(1, 8), LevelState::COMPLETED);
    EXPECT_EQ(StateOf(1, 9), LevelState::UNLOCKED);
    EXPECT_EQ(StateOf(1, 10), LevelState::UNLOCKABLE);
    EXPECT_EQ(StateOf(1, 11), LevelState::LOCKED);
    // A locked level refuses a tap where it can be seen: it shakes and settles back; nothing else changes.
    {
        Engine::UI::Button* locked = Find("LevelButton11");
        ASSERT_NE(locked, nullptr);
        auto* shake = locked->GetSceneObject().GetComponent<App::Art::Shake>();
        ASSERT_NE(shake, nullptr);
        const glm::vec3 rest = locked->GetTransform().LocalPosition();
        EXPECT_TRUE(locked->Click());
        Frames(5);
        EXPECT_TRUE(shake->IsShaking());
        EXPECT_NE(locked->GetTransform().LocalPosition(), rest);
        Frames(60);
        EXPECT_EQ(locked->GetTransform().LocalPosition(), rest);
        EXPECT_EQ(w.play.currentLevel->id, current);
        EXPECT_EQ(Screen(), "MainMenu");
        EXPECT_EQ(StateOf(1, 11), LevelState::LOCKED);
    }

    // Settings: music off shows at once and is on disk after leaving.
    const auto englishMain = Words(VisibleTexts());
    EXPECT_GE(englishMain.size(), 4u) << "resume, settings, rating, social";
    Tap("SettingsButton");
    Settle();
    EXPECT_EQ(Screen(), "SettingsMenu");
    const glm::vec4 before = w.screens.musicIndicator->GetComponent<Engine::UI::Graphic>()->color;
    Tap("MusicButton");
    EXPECT_NE(w.screens.musicIndicator->GetComponent<Engine::UI::Graphic>()->color, before);
    const auto englishSettings = VisibleTexts();
    Tap("LanguageButton");
    Settle();
    EXPECT_EQ(Screen(), "LanguageMenu");

    // Japanese: every visible text changes on the next frame, but for the languages' own names.
    const auto englishLanguages = VisibleTexts();
    Tap("LanguageButton_ja");
    Frame();
    EXPECT_EQ(&Quillon::Assets::LanguageCache::GetLanguage(), &Quillon::Assets::Language::ForEnum(Quillon::Assets::LanguageEnum::ja));
    const auto japaneseLanguages = VisibleTexts();
    ASSERT_EQ(japaneseLanguages.size(), englishLanguages.size());
    for (const auto& [path, text] : englishLanguages) {
        if (path.rfind("LanguageButton_", 0) == 0) EXPECT_EQ(japaneseLanguages.at(path), text) << path;
        else EXPECT_NE(japaneseLanguages.at(path), text) << path;
    }
    Tap("BackButton");
    Settle();
    const auto japaneseSettings = VisibleTexts();
    ASSERT_EQ(japaneseSettings.size(), englishSettings.size());
    // The volume rows show signs and figures, the same in every language.
    for (const auto& [path, text] : englishSettings) {
        if (path.find("Volume") == std::string::npos) {
            EXPECT_NE(japaneseSettings.at(path), text) << path;
        }
    }
    Tap("BackButton");
    Settle();
    EXPECT_EQ(Screen(), "MainMenu");
    std::ifstream stored(folder / "preferences.json");
    const std::string preferences((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    EXPECT_NE(preferences.find("\"QLN_audio_music_enabled\": 0"), std::string::npos) << preferences;
    EXPECT_NE(preferences.find("\"QLN_language\": \"ja\""), std::string::npos) << preferences;
    const auto japaneseMain = Words(VisibleTexts());
    ASSERT_EQ(japaneseMain.size(), englishMain.size());
    for (const auto& [path, text] : englishMain) EXPECT_NE(japaneseMain.at(path), text) << path;
    Tap("ResumeButton");
    Settle();
    EXPECT_EQ(Screen(), "GameMenu");
}


// The pack row and the selector as a player's progress grows, reached through the game screen's main-menu button.
TEST_F(StartUp, PackButtonsAndTheSelectorFollowTheCompletedLevels)
{
    game = App::BuildDesktopGame(App::Options{}, &queue);
    Frames(2);
    auto& w = *game->world;
    Tap("PlayButton");
    Settle();
    auto pack = [&](int number) {
        return game->scene.FindByName("PackButton" + std::to_string(number))->GetComponent<Game::UI::Main::LevelPackButton>();
    };
    auto selector = [&] { return Engine::UI::RectTransform::Of(*game->scene.FindByName("LevelSelector")).ScreenRect(); };
    // The level whose button stands in the middle of the selector.
    auto centred = [&]() -> LevelId {
        const float middle = (selector().min.x + selector().max.x) * 0.5f;
        for (auto* button : Buttons()) {
            if (!button->GetSceneObject().ActiveInHierarchy()) continue;
            const auto r = Engine::UI::RectTransform::Of(button->GetSceneObject()).ScreenRect();
            if (r.min.x <= middle && middle <= r.max.x) return button->GetLevelId();
        }
        return LevelId(0, 0);
    };
    auto animating = [&] {
        return w.screens.mainMenu->levelSelectorAnimation->GetState() == Quillon::Animation::LoopableAnimation::State::ACTIVE;
    };

    // 19 of 20: the last level is the unlocked one and nothing is for sale.
    w.services.progress->SkipLevel(LevelId(1, 19), false);
    Tap("MainMenuButton");
    Settle();
    EXPECT_EQ(Screen(), "MainMenu");
    EXPECT_EQ(centred(), LevelId(1, 1));
    // The arrow keys scroll the selector: the first press brings the row within its ends (1-1 was centred by the
    // menu, beyond where the row rests), each further press one level on, and never past the ends.
    auto press = [&](Engine::KeyCode key) {
        queue.Push(Engine::KeyInput{key});
        Frames(30);
        return centred().levelNo;
    };
    const int first = press(Engine::KeyCode::RIGHT);
    EXPECT_GT(first, 1);
    EXPECT_EQ(press(Engine::KeyCode::RIGHT), first + 1);
    EXPECT_EQ(press(Engine::KeyCode::LEFT), first);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(press(Engine::KeyCode::LEFT), first);
    Tap("PackButton1");
    Frames(30);
    EXPECT_EQ(centred(), LevelId(1, 1)) << "the pack in play centres the current level";
    EXPECT_FALSE(animating()) << "the selected pack again: no animation";
    for (int turn = 0; turn < 30; ++turn) queue.Scroll((selector().min + selector().max) * 0.5f, {0.0f, -1.0f});
    Frames(120);
    EXPECT_EQ(StateOf(1, 19), LevelState::COMPLETED);
    EXPECT_EQ(StateOf(1, 20), LevelState::UNLOCKED);
    for (auto* button : Buttons()) EXPECT_NE(button->GetState(), LevelState::UNLOCKABLE) << button->GetLevelId().DebugOutput();
    EXPECT_TRUE(pack(1)->progressBar->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(pack(1)->completedStar->ActiveSelf());
    EXPECT_EQ(pack(2)->unlockCriteriaText->GetText(), "19/25");

    // The whole first pack and five of the third: pack 2 opens as new, pack 3 still wants 30.
    w.services.progress->SkipLevel(LevelId(1, 20), false);
    w.services.progress->SkipLevel(LevelId(3, 5), false);
    Tap("ResumeButton");
    Settle();
    Tap("MainMenuButton");
    Settle();
    EXPECT_FALSE(pack(1)->progressBar->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(pack(1)->completedStar->ActiveSelf());
    EXPECT_TRUE(pack(2)->isEnabled);
    EXPECT_FALSE(pack(2)->lockedIcon->ActiveSelf());
    EXPECT_TRUE(pack(2)->newBanner->ActiveSelf());
    EXPECT_FALSE(pack(3)->isEnabled);
    EXPECT_EQ(pack(3)->unlockCriteriaText->GetText(), "25/30");
    EXPECT_FALSE(Quillon::UI::Core::NamedButtons::IsClickable(*pack(3)->GetSceneObject().GetComponent<Engine::UI::Button>()));

    // Another pack: its first level not yet done, with the animation; the banner goes from the selected pack.
    Tap("PackButton2");
    EXPECT_TRUE(animating());
    EXPECT_FALSE(pack(2)->newBanner->ActiveSelf());
    Frames(60);
    EXPECT_EQ(centred(), LevelId(2, 1));
    EXPECT_EQ(StateOf(2, 1), LevelState::UNLOCKED);
    EXPECT_EQ(StateOf(2, 2), LevelState::UNLOCKABLE);
    // Back on the pack in play, its current level.
    Tap("PackButton1");
    Frames(60);
    EXPECT_EQ(centred(), LevelId(1, 1));
    EXPECT_TRUE(pack(2)->newBanner->ActiveSelf());

    // The next start of the game offers the main menu on the welcome screen: pack 2 is new and not in play.
    game.reset();
    game = App::BuildDesktopGame(App::Options{}, &queue);
    Frames(2);
    EXPECT_EQ(Screen(), "WelcomeMenu");
    EXPECT_TRUE(game->world->screens.welcomeMenu->menuButton->ActiveSelf());
    Tap("MainMenuButton");
    Settle();
    EXPECT_EQ(Screen(), "MainMenu");
    Tap("PackButton2");
    Frames(60);
    Tap("LevelButton1");
    Settle();
    EXPECT_EQ(Screen(), "GameMenu");
    EXPECT_EQ(game->world->play.currentLevel->id, LevelId(2, 1));
    // From a level of pack 2, the complete first pack centres its last level.
    Tap("MainMenuButton");
    Settle();
    EXPECT_EQ(centred(), LevelId(2, 1));
    Tap("PackButton1");
    Frames(60);
    EXPECT_EQ(centred(), LevelId(1, 20));
    for (auto* button : Buttons()) EXPECT_EQ(button->GetState(), LevelState::COMPLETED) << button->GetLevelId().DebugOutput();
}

} // namespace
