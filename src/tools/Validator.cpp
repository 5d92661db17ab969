/*
 * Checks one level file and gathers what is wrong as messages. ValidateLevelFile reads the JSON
 * once, compares its member names with fixed lists, lets the game's reader turn it into a
 * blueprint, applies the content rules to that, and last looks at the path and its neighbours on
 * disk. A problem found at one stage does not stop the later ones, except that the content rules
 * need a blueprint.
 */
#include "tools/Validator.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelReader.h"
#include "tools/LevelFiles.h"

#include <algorithm>
#include <map>
#include <set>

namespace Tools {

namespace fs = std::filesystem;
using Game::Levels::LevelBlueprint;

namespace {

// A decimal number from 1 without leading zeros, or 0.
int PositiveNumber(const std::string& text)
{
    // At most six digits keeps the result at 999999 or less, so the int cannot overflow. "12"
    // gives 12, while "012", "1a" and "" give 0, which callers treat as not a number.
    if (text.empty() || text.size() > 6 || text[0] == '0') return 0;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// `where` is the path put before the member's name, so an unknown "y" in the third wall is shown
// as "walls[2].y".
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
        // A missing list was reported above, and one of another type is left to the reader.
        if (it == json.end() || !it->is_array()) continue;
        for (std::size_t i = 0; i < it->size(); ++i)
            CheckMembers((*it)[i], list + "[" + std::to_string(i) + "].", members, problems);
    }
    if (auto it = json.find("metadata"); it != json.end() && it->is_object()) {
        // Both metadata members are required here, whereas for list entries this function reports
        // only unknown members.
        for (const char* name : {"solutionString", "pointerCount"})
            if (!it->contains(name)) problems.push_back("member \"metadata." + std::string(name) + "\" is missing");
        CheckMembers(*it, "metadata.", {"solutionString", "pointerCount"}, problems);
    }
    return problems;
}

std::vector<std::string> ContentProblems(const LevelBlueprint& b)
{
    // The same rules the game applies when it reads a level.
    return Game::Levels::LevelProblems(b);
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
    // With the error code passed in, a disk error makes is_regular_file return false, so it counts
    // as a missing file instead of throwing.
    std::error_code error;
    // Only lower numbers are looked at: 5.json needs 1.json to 4.json beside it, and the first one
    // missing ends the check.
    for (int l = 1; l < level; ++l)
        if (!fs::is_regular_file(normal.parent_path() / (std::to_string(l) + ".json"), error))
            return "the levels of pack " + std::to_string(pack) + " have a gap: " + shown + std::to_string(l) +
                   ".json is missing";
    // A pack counts as present when it has its level 1.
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
        // rfind from position 0 matches only at the very start of the message.
        if (message.rfind(prefix, 0) == 0) message.erase(0, prefix.size());
        result.problems.push_back(message);
    }
    if (result.blueprint)
        for (auto& problem : ContentProblems(*result.blueprint)) result.problems.push_back(std::move(problem));
    if (auto problem = PathProblem(path)) result.problems.push_back(*problem);
    return result;
}

} // namespace Tools
