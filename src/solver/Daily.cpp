/*
 * Turns a recipe and a calendar day into one level by running the generator on the recipe's first
 * stage, cut to a single level, with a seed mixed from both.
 */
#include "solver/Daily.h"

#include "engine/Json.h"
#include "engine/Resources.h"
#include "solver/BadInput.h"
#include "solver/StateSpace.h"

#include <set>

namespace Solver {

std::uint64_t DailySeed(const Recipe& recipe, const Date& date)
{
    // Month and day fill the four digits below the year (month 3, day 5 adds 305), so no two days
    // share a number.
    return MixBits(recipe.seed ^ MixBits(std::uint64_t(date.year) * 10000 + std::uint64_t(date.month) * 100 +
                                         std::uint64_t(date.day)));
}

Recipe DailyRecipe()
{
    const std::string text = Engine::Resources::LoadTextOrFail("recipes/daily.json");
    Engine::Json json;
    try {
        json = Engine::Json::parse(text);
    } catch (const std::exception& e) {
        throw BadInput(std::string("recipes/daily.json: not valid JSON: ") + e.what());
    }
    return Recipe::FromJson(json, "recipes/daily.json");
}

DailyRun MakeDailyLevel(const Recipe& recipe, const Date& date, const CreatureSettings& settings, int threads)
{
    // A copy, so the caller's recipe keeps its level count; the recipe must have at least one
    // stage.
    RecipeStage stage = recipe.stages.front();
    stage.levels = 1;
    std::set<std::string> seen;
    StageRun run = RunStage(stage, DailySeed(recipe, date), 0, settings, seen, [](const GeneratedLevel&) { return true; },
                            threads);
    DailyRun result;
    result.candidates = run.candidates;
    if (!run.levels.empty()) result.level = std::move(run.levels.front());
    return result;
}

} // namespace Solver
