/*
 * Makes the levels that recipes ask for and writes them as numbered files, one folder per pack. It
 * first reads the recipes, probes the folders and collects the boards that must not come again,
 * and only then runs the stages. A candidate has to pass a replay in the move engine. One JSON
 * line per level goes to out and progress goes to err; the status is 1 when a stage found too few
 * levels.
 */
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "tools/Commands.h"
#include "tools/GameConfiguration.h"
#include "solver/Generator.h"
#include "tools/LevelFiles.h"
#include "solver/Symmetry.h"

#include <charconv>
#include <fstream>
#include <ostream>
#include <thread>

namespace Tools {

namespace fs = std::filesystem;

namespace {

// The number of a file named N.json, or -1.
int LevelNumber(const fs::path& file)
{
    // The whole stem must be a number: "12.json" gives 12, while "12a.json" stops at the letter
    // and gives -1. The extension is not looked at.
    const std::string stem = file.stem().string();
    int n = -1;
    auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), n);
    return error == std::errc() && end == stem.data() + stem.size() ? n : -1;
}

std::vector<SolverMove> Moves(const GeneratedLevel& level) { return level.measures.exploration.solution; }

} // namespace

int Generate(const GenerateArguments& arguments, std::ostream& out, std::ostream& err)
{
    std::vector<Recipe> recipes;
    // All recipes are read before any work starts, so a fault in the last one shows up at once.
    for (const auto& path : arguments.recipes) recipes.push_back(Recipe::FromFile(path));
    // A folder the levels cannot go into is found out now, not after all the work.
    for (const auto& recipe : recipes) {
        const fs::path folder = fs::path(arguments.out) / std::to_string(recipe.pack);
        if (const std::string why = Engine::FileSystem::ProbeWritable(folder / "level.json"); !why.empty())
            throw BadInput("meadowstep-levels generate: cannot write into " + folder.string() + ": " + why);
    }
    const GameConfiguration configuration = GameConfiguration::Load();
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is used.
    const int threads = arguments.threads > 0 ? arguments.threads : int(std::max(1u, std::thread::hardware_concurrency()));
    const fs::path root(arguments.out);

    // The boards already shipped, but for those the recipes are about to replace, must not come again.
    std::set<std::string> seen;
    auto lastLevel = [](const Recipe& r) {
        // Starts one below the first number because the range includes both ends: first level 1
        // with stages of 10 and 5 gives 0 + 10 + 5 = 15.
        int last = r.firstLevel - 1;
        for (const auto& s : r.stages) last += s.levels;
        return last;
    };
    // Levels outside a recipe's numbers (hand-made ones before or after them) stay as they are.
    auto replaced = [&](const fs::path& file) {
        // For pack 2 with levels 1 to 15, 2/15.json is to be replaced and 2/16.json is kept. A
        // name that is no number gives -1, which lies below any first level from 0 up, so that
        // file is kept as well.
        const int number = LevelNumber(file);
        for (const auto& r : recipes)
            if (file.parent_path().filename() == std::to_string(r.pack) && number >= r.firstLevel && number <= lastLevel(r))
                return true;
        return false;
    };
    // A root that does not exist has no boards to collect.
    if (fs::exists(root))
        for (const auto& file : CollectLevelFiles({root.string()}))
            if (!replaced(file)) seen.insert(CanonicalBoard(ReadPlayableLevel(file)));

    bool short_ = false;
    for (const auto& recipe : recipes) {
        std::vector<GeneratedLevel> levels;
        for (std::size_t s = 0; s < recipe.stages.size(); ++s) {
            const RecipeStage& stage = recipe.stages[s];
            // The same seen set goes to every stage of every recipe, so the boards collected above
            // are known to all of them.
            StageRun run = RunStage(stage, recipe.seed, int(s), configuration.Compact(), seen,
                                    [&](const GeneratedLevel& level) {
                                        // The counter is set to the length of the solution, so a
                                        // level passes only if the engine completes it on exactly
                                        // the last move.
                                        const auto moves = Moves(level);
                                        return ReplayFailure(level.blueprint, configuration, moves, int(moves.size())).empty();
                                    },
                                    threads);
            err << "pack " << recipe.pack << " stage " << (s + 1) << ": " << run.levels.size() << " of " << stage.levels
                << " levels from " << run.candidates << " candidates\n";
            if (arguments.why) {
                err << "  turned away:";
                for (const auto& [why, n] : run.misses) err << ' ' << why << ' ' << n << ';';
                err << '\n';
            }
            // A short stage does not stop the run: the levels found are still written and only the
            // final status tells.
            if (int(run.levels.size()) < stage.levels) short_ = true;
            for (auto& l : run.levels) levels.push_back(std::move(l));
        }
        const fs::path folder = root / std::to_string(recipe.pack);
        // An ofstream does not create folders, so the pack's folder must exist before the loop
        // below.
        fs::create_directories(folder);
        // Numbers run on across stages without gaps. With first level 1, if a stage of 10 finds
        // only 9, the next stage starts at 10 and not at 11.
        int number = recipe.firstLevel;
        for (const auto& level : levels) {
            const fs::path file = folder / (std::to_string(number) + ".json");
            // The temporary stream closes at the end of this statement, before the level's line is
            // printed. Binary mode keeps line ends as '\n' on every platform.
            std::ofstream(file, std::ios::binary) << LevelFileText(level.blueprint);
            Engine::Json line = Engine::Json::object();
            line["level"] = std::to_string(recipe.pack) + "-" + std::to_string(number);
            line["candidate"] = level.candidate;
            // Kept in a variable because items() only refers to the object it is called on, which
            // must live through the loop.
            const Engine::Json measured = level.measures.ToJson();
            for (auto& [key, value] : measured.items()) line[key] = value;
            out << line.dump() << '\n';
            ++number;
        }
    }
    return short_ ? 1 : 0;
}

} // namespace Tools
