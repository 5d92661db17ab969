#include "tools/Validator.h"

#include "game/levels/LevelReader.h"
#include "game/solutions/SolutionFactory.h"
#include "tools/LevelFiles.h"

#include <algorithm>
#include <map>
#include <set>

namespace Tools {

namespace fs = std::filesystem;
using Game::Levels::LevelBlueprint;

namespace {

std::string At(int x, int z)
{
    // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string here.
    std::string text(1, '(');
    text.append(std::to_string(x)).append(", ").append(std::to_string(z)).push_back(')');
    return text;
}

// A decimal number from 1 without leading zeros, or 0.
int PositiveNumber(const std::string& text)
{
    if (text.empty() || text.size() > 6 || text[0] == '0') return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

void CheckMembers(const Engine::Json& object, const std::string& where, const std::vector<std::string>& known,
                  std::vector<std::string>& problems)
{
    if (!object.is_object()) return; // the reader reports it
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            problems.push_back("member \"" + where + key + "\" is unknown");
}

} // namespace

std::vector<std::string> ShapeProblems(const Engine::Json& json)
{
    std::vector<std::string> problems;
    static const std::vector<std::string> TOP = {"platforms", "walls", "characters", "eggs", "metadata"};
    for (const auto& name : TOP)
        if (!json.contains(name)) problems.push_back("member \"" + name + "\" is missing");
    CheckMembers(json, "", TOP, problems);
    const std::vector<std::pair<std::string, std::vector<std::string>>> lists = {
        {"platforms", {"x", "z", "goal"}},
        {"walls", {"x1", "z1", "x2", "z2"}},
        {"characters", {"x", "z", "type"}},
        {"eggs", {"x", "z", "characterType"}}};
    for (const auto& [list, members] : lists) {
        auto it = json.find(list);
        if (it == json.end() || !it->is_array()) continue;
        for (std::size_t i = 0; i < it->size(); ++i)
            CheckMembers((*it)[i], list + "[" + std::to_string(i) + "].", members, problems);
    }
    if (auto it = json.find("metadata"); it != json.end() && it->is_object()) {
        for (const char* name : {"solutionString", "pointerCount"})
            if (!it->contains(name)) problems.push_back("member \"metadata." + std::string(name) + "\" is missing");
        CheckMembers(*it, "metadata.", {"solutionString", "pointerCount"}, problems);
    }
    return problems;
}

std::vector<std::string> ContentProblems(const LevelBlueprint& b)
{
    std::vector<std::string> problems;
    if (b.platforms.empty()) {
        problems.push_back("the level has no platform");
        return problems;
    }
    if (b.GetPlatformMinX() != 1 || b.GetPlatformMinZ() != 1)
        problems.push_back("the level is not standardised: its smallest platform x is " +
                           std::to_string(b.GetPlatformMinX()) + " and smallest z is " +
                           std::to_string(b.GetPlatformMinZ()) + " (both must be 1)");

    std::map<std::pair<int, int>, bool> platforms; // cell -> goal of its first record
    for (const auto& p : b.platforms) {
        if (!platforms.emplace(std::pair{p.x, p.z}, p.goal).second)
            problems.push_back("platform " + At(p.x, p.z) + " is listed more than once");
    }
    std::set<std::pair<int, int>> creatures;
    for (const auto& c : b.characters) {
        auto it = platforms.find({c.x, c.z});
        if (it == platforms.end()) problems.push_back("character " + At(c.x, c.z) + " is not on a platform");
        else if (it->second)
            problems.push_back("character " + At(c.x, c.z) +
                               " starts on a goal (it would leave with it on a move that does not count)");
        if (!creatures.insert({c.x, c.z}).second)
            problems.push_back("cell " + At(c.x, c.z) + " holds more than one creature");
    }
    for (const auto& e : b.eggs) {
        if (!platforms.count({e.x, e.z})) problems.push_back("egg " + At(e.x, e.z) + " is not on a platform");
        if (!creatures.insert({e.x, e.z}).second)
            problems.push_back("cell " + At(e.x, e.z) + " holds more than one creature");
    }
    std::set<std::array<int, 4>> walls;
    for (const auto& w : b.walls) {
        const std::string name = "wall " + At(w.x1, w.z1) + "-" + At(w.x2, w.z2);
        if (std::abs(w.x1 - w.x2) + std::abs(w.z1 - w.z2) != 1) {
            problems.push_back(name + " does not lie between edge neighbours");
            continue;
        }
        const auto key = std::min(std::array<int, 4>{w.x1, w.z1, w.x2, w.z2}, std::array<int, 4>{w.x2, w.z2, w.x1, w.z1});
        if (!walls.insert(key).second) problems.push_back(name + " is listed more than once");
    }

    int moveCount = 0;
    try {
        if (auto solution = Game::Solutions::SolutionFactory::Create(b.metadata.solutionString))
            moveCount = solution->GetMoveCount();
    } catch (const Engine::DataError& e) {
        problems.push_back(std::string("the solution does not parse: ") + e.what());
        return problems;
    }
    if (b.metadata.pointerCount < 0 || b.metadata.pointerCount > moveCount)
        problems.push_back("pointerCount " + std::to_string(b.metadata.pointerCount) + " is not from 0 to " +
                           std::to_string(moveCount) + " (the solution's move count)");
    return problems;
}

std::optional<std::string> PathProblem(const fs::path& path)
{
    const fs::path normal = path.lexically_normal();
    const fs::path levelsFolder = normal.parent_path().parent_path();
    const int pack = PositiveNumber(normal.parent_path().filename().string());
    const int level = normal.extension() == ".json" ? PositiveNumber(normal.stem().string()) : 0;
    if (levelsFolder.filename() != "Levels" || pack == 0 || level == 0)
        return "the path is not of the form Levels/<pack>/<level>.json (numbers from 1)";
    const std::string shown = "Levels/" + std::to_string(pack) + "/";
    std::error_code error;
    for (int l = 1; l < level; ++l)
        if (!fs::is_regular_file(normal.parent_path() / (std::to_string(l) + ".json"), error))
            return "the levels of pack " + std::to_string(pack) + " have a gap: " + shown + std::to_string(l) +
                   ".json is missing";
    for (int p = 1; p < pack; ++p)
        if (!fs::is_regular_file(levelsFolder / std::to_string(p) / "1.json", error))
            return "the packs have a gap: Levels/" + std::to_string(p) + "/1.json is missing";
    return std::nullopt;
}

Validation ValidateLevelFile(const fs::path& path)
{
    Validation result;
    const Engine::Json json = ReadLevelJson(path);
    result.problems = ShapeProblems(json);
    try {
        result.blueprint = Game::Levels::LevelReader::FromJson(json, path.string());
    } catch (const Engine::DataError& e) {
        // The reader names the source first; the caller adds it again.
        std::string message = e.what();
        const std::string prefix = path.string() + ": ";
        if (message.rfind(prefix, 0) == 0) message.erase(0, prefix.size());
        result.problems.push_back(message);
    }
    if (result.blueprint)
        for (auto& problem : ContentProblems(*result.blueprint)) result.problems.push_back(std::move(problem));
    if (auto problem = PathProblem(path)) result.problems.push_back(*problem);
    return result;
}

} // namespace Tools
