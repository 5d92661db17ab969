#pragma once
#include "game/daily/Date.h"
#include "solver/CreatureSettings.h"
#include "solver/Generator.h"
#include "solver/Recipe.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Solver {

// The calendar day, shared with the game's streak.
using Game::Daily::Date;
using Game::Daily::DateText;
using Game::Daily::ParseDate;

// The seed of a day's puzzle: the same for every player on that day.
std::uint64_t DailySeed(const Recipe& recipe, const Date& date);

// The recipe of the daily puzzle (recipes/daily.json among the game's data); BadInput when it is missing or
// malformed.
Recipe DailyRecipe();

struct DailyRun {
    std::optional<GeneratedLevel> level;
    std::uint64_t candidates = 0;
};

// The day's level: the first candidate of the recipe's first stage, drawn from the day's seed, that fits it. The
// same on any machine and any number of threads.
DailyRun MakeDailyLevel(const Recipe& recipe, const Date& date, const CreatureSettings& settings, int threads);

} // namespace Solver
