#include "solver/Daily.h"

#include "engine/Resources.h"
#include "solver/BadInput.h"
#include "solver/StateSpace.h"

#include <cstdio>
#include <set>

namespace Solver {

std::optional<Date> ParseDate(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    Date d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.day > DAYS[d.month - 1] + (d.month == 2 && leap)) return std::nullopt;
    return d;
}

std::string DateText(const Date& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::uint64_t DailySeed(const Recipe& recipe, const Date& date)
{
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
