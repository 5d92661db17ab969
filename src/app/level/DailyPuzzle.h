#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/daily/Date.h"
#include "game/daily/DailyStreak.h"
#include "game/levels/LevelBlueprint.h"
#include "solver/CreatureSettings.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace Quillon::Assets {
class LocalizedTemplateText;
}
namespace Quillon::UI::Core {
class Menus;
}
namespace Game::Levels {
class LevelStarter;
}
namespace Game::Themes {
class ThemeSelector;
}
namespace Game::UI::Game {
class GameMenu;
}
namespace Game::UI::Main {
class MainMenu;
}

namespace App::Level {

// The day's puzzle from the main menu: made on this machine from the day's seed on a worker (the same level as
// every other player's that day), then played as an own level; solving it adds the day to the streak.
class DailyPuzzle : public Engine::Component {
public:
    Engine::Ref<Game::Levels::LevelStarter> levelStarter;
    Engine::Ref<Game::Themes::ThemeSelector> themeSelector;
    Engine::Ref<Quillon::UI::Core::Menus> menus;
    Engine::Ref<Game::UI::Game::GameMenu> gameMenu;
    Engine::Ref<Game::UI::Main::MainMenu> mainMenu;
    // The main menu entry's words: the entry, the streak, or that the puzzle is being made.
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> label;
    std::shared_ptr<Game::Daily::DailyStreak> streak;
    Solver::CreatureSettings settings;
    // Back to the main menu after the puzzle (solved or left).
    std::function<void()> toMainMenu;

    // The entry was clicked: plays the day's level when it is made, else starts making it.
    void Clicked();
    bool Preparing() const { return job_.has_value(); }
    // Whether the daily level is the one in play.
    bool Playing() const;
    Game::Daily::Date Today() const { return Game::Daily::Today(); }
    int Streak() const;
    // How long the latest level took to make, in milliseconds (0 before the first).
    long long LastMilliseconds() const { return lastMilliseconds_; }
    // Why the latest attempt made no level, or empty.
    const std::string& Problem() const { return problem_; }
    // Shows the entry's words for the day as it stands.
    void Refresh();

    // What the worker makes: the day's level from the daily recipe, or why there is none.
    struct Made {
        std::optional<Game::Levels::LevelBlueprint> level;
        std::string problem;
        long long milliseconds = 0;
    };
    static Made MakeLevel(const Game::Daily::Date& day, const Solver::CreatureSettings& settings);
    // The creature settings the game plays with, in the solver's form.
    static Solver::CreatureSettings GameSettings();

protected:
    void Start() override { Refresh(); }
    void Update(float deltaTime) override;

private:
    void Play();

    std::optional<std::future<Made>> job_;
    Game::Daily::Date jobDate_;
    // The day's level once made, kept for the rest of the day.
    std::optional<Game::Levels::LevelBlueprint> level_;
    Game::Daily::Date levelDate_;
    bool playing_ = false;
    bool playWhenMade_ = false;
    long long lastMilliseconds_ = 0;
    std::string problem_;
    std::string shownKey_;
    int shownStreak_ = -1;
    // The streak as read for a day: the file is read again when the day changes or a day is solved, not every
    // frame.
    mutable std::optional<Game::Daily::Date> streakDay_;
    mutable int streakDays_ = 0;
};

} // namespace App::Level
