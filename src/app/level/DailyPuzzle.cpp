/*
 * Makes the day's level on a background job and plays it as an own level, keeping the frame free
 * meanwhile. A click either plays today's level at once or starts a job and remembers that the
 * player is waiting. Update polls that job, stores its level or its problem, and plays the level
 * if the player still waits on the main menu. The worker gets copies of the date and settings and
 * hands back a Made value, so the component's fields are touched on the game's side only. Play
 * gives the level starter two callbacks, for solved and for left, which end the daily play.
 */
#include "app/level/DailyPuzzle.h"

#include "engine/Background.h"
#include "engine/Log.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/ui/Menus.h"
#include "game/characters/CreatureSettings.h"
#include "game/moves/configuration/LegConfigurationReader.h"
#include "game/levels/LevelStarter.h"
#include "game/themes/ThemeSelector.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/main/MainMenu.h"
#include "solver/Daily.h"

#include <chrono>

namespace App::Level {

using Game::Daily::Date;

// A level kept from an earlier day fails the date check, so a click after midnight makes a new
// one. Clicking again while a job runs only renews the wish to play.
void DailyPuzzle::Clicked()
{
    const Date today = Today();
    if (level_ && levelDate_ == today) {
        Play();
        return;
    }
    playWhenMade_ = true;
    // One level at a time; one of a day that has just ended is followed by today's when it is done.
    if (job_) return;
    jobDate_ = today;
    problem_.clear();
    // Copied into a local so that the lambda captures values, not this: the worker never reads the
    // component, which may change or go away while it runs.
    const Solver::CreatureSettings compact = settings;
    job_ = Engine::RunInBackground([today, compact] { return MakeLevel(today, compact); });
    Refresh();
}

DailyPuzzle::Made DailyPuzzle::MakeLevel(const Date& day, const Solver::CreatureSettings& settings)
{
    Made made;
    const auto start = std::chrono::steady_clock::now();
    // An exception derived from std::exception becomes the problem text, so get() in Update
    // returns a Made instead of rethrowing it into the frame.
    try {
        const Solver::Recipe recipe = Solver::DailyRecipe();
        // One thread: the worker leaves the rest of the machine to the frame, and the level is the same.
        Solver::DailyRun run = Solver::MakeDailyLevel(recipe, day, settings, 1);
        if (run.level) made.level = std::move(run.level->blueprint);
        else made.problem = "no level from " + std::to_string(run.candidates) + " candidates";
    } catch (const std::exception& e) {
        made.problem = e.what();
    }
    made.milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    return made;
}

Solver::CreatureSettings DailyPuzzle::GameSettings()
{
    return Solver::CreatureSettings::From(Game::Characters::CreatureSettings::Load(),
                                          Game::Moves::Configuration::LegConfigurationReader::Load()->retreatTravelDistance);
}

void DailyPuzzle::Update(float)
{
    // A wait of zero seconds only asks whether the result is there; the frame never blocks on the
    // solver.
    if (job_ && job_->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Made made = job_->get();
        // get() leaves the future without a result, so the job is emptied at once; Preparing turns
        // false and Clicked can start another.
        job_.reset();
        lastMilliseconds_ = made.milliseconds;
        if (made.level) {
            level_ = std::move(made.level);
            levelDate_ = jobDate_;
            Engine::Log::Info("Daily - the puzzle of " + Game::Daily::DateText(jobDate_) + " was made in " +
                              std::to_string(made.milliseconds) + " ms");
        } else {
            problem_ = made.problem;
            playWhenMade_ = false;
            Engine::Log::Error("Daily - no puzzle for " + Game::Daily::DateText(jobDate_) + ": " + problem_);
        }
        // Played only while the player still waits on the main menu for it.
        const bool waiting = menus && mainMenu && menus->CurrentMenu() == mainMenu.Get() && !menus->IsTransitioning();
        // The day changed while the level was being made. The job is empty by now, so Clicked
        // starts today's level and keeps the wish to play.
        if (level_ && playWhenMade_ && levelDate_ != Today()) {
            Clicked();
        } else {
            if (level_ && playWhenMade_ && waiting) Play();
            playWhenMade_ = false;
        }
    }
    Refresh();
}

bool DailyPuzzle::Playing() const { return playing_ && levelStarter && levelStarter->PlaysOwnLevel(); }

int DailyPuzzle::Streak() const
{
    if (!streak) return 0;
    const Date today = Today();
    // Read once per day and then answered from the cached count, since Refresh asks on every
    // frame.
    if (streakDay_ != today) {
        streakDays_ = streak->StreakOn(today);
        streakDay_ = today;
    }
    return streakDays_;
}

void DailyPuzzle::Play()
{
    if (!level_ || !levelStarter || !themeSelector || !menus || !gameMenu) return;
    playWhenMade_ = false;
    const Date day = levelDate_;
    // The callbacks run later, so they hold a Ref and check it before touching the component.
    Engine::Ref<DailyPuzzle> self(this);
    auto solved = [self, day] {
        if (!self) return;
        if (self->streak) self->streak->RecordSolved(day);
        // Cleared before Refresh, so the label reads the streak again with the day just recorded.
        self->streakDay_.reset();
        self->playing_ = false;
        self->Refresh();
        if (self->toMainMenu) self->toMainMenu();
    };
    auto left = [self] {
        if (!self) return;
        self->playing_ = false;
        if (self->toMainMenu) self->toMainMenu();
    };
    const int themes = std::max(1, themeSelector->ThemeCount());
    // The second modulo keeps the index in range for negative day numbers too: with 5 themes, day
    // -3 gives (-3 + 5) % 5 = 2, and day 7 gives (2 + 5) % 5 = 2.
    const int theme = int(Game::Daily::DayNumber(day) % themes + themes) % themes;
    playing_ = true;
    levelStarter->StartOwnLevel(*level_, themeSelector->ThemeNumber(theme), solved, left, "daily_puzzle");
    menus->Transition(*gameMenu);
}

void DailyPuzzle::Refresh()
{
    auto* text = label.Get();
    if (!text) return;
    const int days = Streak();
    // The first match wins: a running job hides an earlier problem, and a problem hides the
    // streak.
    const char* key = job_ ? "daily_preparing"
                      : !problem_.empty() ? "daily_unavailable"
                      : days > 0 ? "daily_puzzle_streak"
                                 : "daily_puzzle";
    if (key == shownKey_ && days == shownStreak_) return;
    shownKey_ = key;
    shownStreak_ = days;
    text->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(key);
    text->Populate({days});
}

} // namespace App::Level
