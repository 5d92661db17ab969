/*
 * Measures level files and prints the figures either as JSON lines or as a text table. Stats reads
 * each file, measures it with Measure and then MeasureShape, and files the result under its pack,
 * the name of the folder holding the file. In JSON form a line per level goes out at once; the
 * pack lines need all levels of a pack, so they wait until every file has been walked. PackSummary
 * builds the pack's figures as one JSON object, and the table is printed from that same object, so
 * both forms show the same numbers.
 */
#include "tools/Stats.h"

#include "engine/Json.h"
#include "game/characters/CreatureSettings.h"
#include "game/solutions/SolutionFactory.h"
#include "tools/Commands.h"
#include "tools/GameConfiguration.h"
#include "tools/LevelFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <set>

namespace Tools {

using Game::Levels::LevelBlueprint;

// Only solvable levels enter the summaries made by the lambda and only shaped ones the figures
// below them, so "levels" can be larger than the number of levels behind a median. A key is left
// out when nothing stands behind it, and the table relies on that to print "-".
Engine::Json PackSummary(const std::vector<LevelMeasures>& levels)
{
    Engine::Json j = Engine::Json::object();
    j["levels"] = levels.size();
    // Captures `j` by reference and adds one key per call; with no solvable level the key stays
    // absent, which also keeps front() and back() off an empty list.
    auto summary = [&](const char* name, const std::function<double(const LevelMeasures&)>& measure, int unit) {
        std::vector<double> v;
        for (const auto& l : levels)
            if (l.exploration.solvable) v.push_back(measure(l));
        if (v.empty()) return;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        // Sorted moves 3, 5, 8 give 5; 3, 5, 8, 9 give (5 + 8) / 2 = 6.5.
        const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        j[name] = {{"median", Rounded(median, unit)}, {"min", Rounded(v.front(), unit)}, {"max", Rounded(v.back(), unit)}};
    };
    summary("moves", [](const LevelMeasures& l) { return double(l.exploration.shortest); }, 1);
    summary("shortestSolutions", [](const LevelMeasures& l) { return double(l.exploration.shortestSolutions); }, 1);
    summary("states", [](const LevelMeasures& l) { return double(l.exploration.states); }, 1);
    summary("deadEndShare", [](const LevelMeasures& l) { return l.exploration.DeadEndShare(); }, 3);
    summary("difficulty", [](const LevelMeasures& l) { return l.exploration.Difficulty(); }, 2);
    std::vector<LevelMeasures> shaped;
    for (const auto& l : levels)
        if (l.shaped) shaped.push_back(l);
    if (!shaped.empty()) {
        // The lambda walks solvable levels whether shaped or not, so the guard is needed: a level
        // without a shape counts as 0 decisions.
        summary("decisions", [](const LevelMeasures& l) { return l.shaped ? l.shape.shortest.decisions : 0.0; }, 1);
        double topShare = 0;
        int run = 0, decoration = 0;
        for (const auto& l : shaped) {
            if (l.exploration.shortest >= 6) topShare = std::max(topShare, l.shape.topShare);
            run = std::max(run, l.shape.longestStepRun);
            decoration += int(l.shape.decoration.size());
        }
        j["topShare"] = Rounded(topShare, 2); // the largest over levels of 6 moves or more
        j["longestStepRun"] = run;
        j["decoration"] = decoration;
        // The features every level of the pack shows in every shortest solution, with the fewest times.
        Engine::Json every = Engine::Json::object();
        for (int f = 0; f < FEATURE_COUNT; ++f) {
            // A start value above any real count. The list of shaped levels is not empty here, so
            // at least one real count is compared with it. Counts of 2, 1 and 3 store 1; with 2, 0
            // and 3 the smallest is 0 and the feature is left out.
            int fewest = 1 << 30;
            for (const auto& l : shaped) fewest = std::min(fewest, l.shape.features[std::size_t(f)]);
            if (fewest > 0) every[FEATURE_NAMES[f]] = fewest;
        }
        j["featuresInEvery"] = every;
    }
    // The set drops kinds that several levels share and gives them a sorted order, whatever order
    // the levels came in.
    std::set<std::string> kinds;
    for (const auto& l : levels) kinds.insert(l.kinds.begin(), l.kinds.end());
    j["kinds"] = std::vector<std::string>(kinds.begin(), kinds.end());
    return j;
}

int Stats(const StatsArguments& arguments, std::ostream& out, std::ostream& err)
{
    const auto files = CollectLevelFiles(arguments.paths, true);
    const GameConfiguration configuration = GameConfiguration::Load();
    // Packs in the order they are first met; the files come in natural order.
    std::vector<std::string> packOrder;
    // A map sorts its names as text, "10" before "2", which is why the order of output is kept
    // apart in packOrder.
    std::map<std::string, std::vector<LevelMeasures>> packs;
    bool bad = false, unsolved = false;
    for (const auto& file : files) {
        // The folder alone names the pack, so Levels/3/12.json becomes level "3-12" of pack "3",
        // and equally named folders from different paths fall into one pack.
        const std::string pack = file.parent_path().filename().string();
        const std::string name = pack + "-" + file.stem().string();
        LevelBlueprint blueprint;
        try {
            blueprint = ReadPlayableLevel(file);
        } catch (const BadInput& e) {
            // The file is left out of its pack and of the pack's level count, but the run goes on
            // and ends with exit code 2.
            err << e.what() << '\n';
            bad = true;
            continue;
        }
        int limit = arguments.maxMoves;
        try {
            // A stored solution can only lower the limit: with 100 from the option and 12 stored
            // moves the walk gets 12, with 150 stored it keeps 100.
            if (auto stored = Game::Solutions::SolutionFactory::Create(blueprint.metadata.solutionString))
                limit = std::min(limit, stored->GetMoveCount());
        } catch (const std::exception&) {
            // A broken solution is validate's business; the walk then goes to the option's limit.
        }
        const CompactLevel level = CompactLevel::FromBlueprint(blueprint, configuration.Compact());
        // The shift turns megabytes into bytes, 512 into 536870912; the cast comes first so that
        // the shift happens in 64 bits.
        LevelMeasures measures =
            Measure(blueprint, level, limit, 40'000'000, std::uint64_t(arguments.maxMemoryMb) << 20);
        MeasureShape(blueprint, level, measures);
        unsolved |= !measures.exploration.solvable;
        // Must come before the push_back below, since packs[pack] creates the entry and the pack
        // would then never be added to packOrder.
        if (!packs.count(pack)) packOrder.push_back(pack);
        Engine::Json line = Engine::Json::object();
        line["level"] = name;
        // Held in a variable because items() only refers to the object, which has to live as long
        // as the loop. It is also taken before `measures` is moved away.
        const Engine::Json measured = measures.ToJson();
        for (auto& [key, value] : measured.items()) line[key] = value;
        if (!arguments.table) out << line.dump() << '\n';
        packs[pack].push_back(std::move(measures));
    }
    char row[512];
    if (arguments.table) {
        // A heading longer than its width pushes the column wider: "moves med [range]" takes 17
        // places despite %-14s. The row format below uses these real widths (17, 22, 21, 21, 22,
        // 21), so a changed heading needs its row width changed too.
        std::snprintf(row, sizeof row, "%-5s %6s  %-14s %-22s %-18s %-17s %-18s %-19s %5s %3s %4s %s\n", "pack", "levels",
                      "moves med [range]", "states med [range]", "solutions med [range]", "dead ends med [range]",
                      "difficulty med [range]", "decisions med [range]", "share", "run", "decor", "in every level");
        out << row;
    }
    for (const auto& pack : packOrder) {
        Engine::Json summary = PackSummary(packs[pack]);
        if (!arguments.table) {
            Engine::Json line = Engine::Json::object();
            line["pack"] = pack;
            for (auto& [key, value] : summary.items()) line[key] = value;
            out << line.dump() << '\n';
            continue;
        }
        // The format must take exactly three doubles, in the order median, min, max, as in "7
        // [3-12]".
        auto cell = [&](const char* name, const char* format) {
            if (!summary.contains(name)) return std::string("-");
            char text[64];
            std::snprintf(text, sizeof text, format, summary[name]["median"].get<double>(), summary[name]["min"].get<double>(),
                          summary[name]["max"].get<double>());
            return std::string(text);
        };
        std::string every;
        if (summary.contains("featuresInEvery"))
            for (auto& [name, count] : summary["featuresInEvery"].items())
                every += (every.empty() ? "" : " ") + name + " " + std::to_string(count.get<int>());
        // For the plain numbers that exist only when the pack has shaped levels. They are read as
        // double even when stored as integers, to suit the %g and %.2f formats.
        auto number = [&](const char* name, const char* format) {
            if (!summary.contains(name)) return std::string("-");
            char text[32];
            std::snprintf(text, sizeof text, format, summary[name].get<double>());
            return std::string(text);
        };
        std::snprintf(row, sizeof row, "%-5s %6d  %-17s %-22s %-21s %-21s %-22s %-21s %5s %3s %5s %s\n", pack.c_str(),
                      int(packs[pack].size()), cell("moves", "%g [%g-%g]").c_str(), cell("states", "%g [%g-%g]").c_str(),
                      cell("shortestSolutions", "%g [%g-%g]").c_str(), cell("deadEndShare", "%.2f [%.2f-%.2f]").c_str(),
                      cell("difficulty", "%.1f [%.1f-%.1f]").c_str(), cell("decisions", "%.1f [%.1f-%.1f]").c_str(),
                      number("topShare", "%.2f").c_str(), number("longestStepRun", "%g").c_str(),
                      number("decoration", "%g").c_str(), every.empty() ? "-" : every.c_str());
        out << row;
    }
    // Unreadable input outranks an unsolved level: a run with both returns 2.
    if (bad) return 2;
    return unsolved ? 1 : 0;
}

} // namespace Tools
