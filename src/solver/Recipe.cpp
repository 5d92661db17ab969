/*
 * Turns a JSON recipe into a Recipe with its stages, and throws BadInput at the first thing that
 * does not fit. FromFile reads and parses the text and hands it to FromJson, which checks the
 * top-level members and passes each entry of the stage list to ReadStage. Both read their members
 * through a Fields object, which pairs a JSON object with the prefix for its error messages.
 * Member names outside the known lists are refused, so a misspelt one cannot silently leave a
 * default in place.
 */
#include "solver/Recipe.h"

#include "engine/FileSystem.h"
#include "engine/Json.h"

#include "game/characters/CreatureSettings.h"
#include "solver/BadInput.h"

#include <fstream>
#include <sstream>

namespace Solver {

namespace {

using Game::Characters::CharacterType;

// Keeps only a reference to the JSON object, which must outlive it, but its own copy of the
// message prefix. At expects the member to be there, so callers ask Has first.
class Fields {
public:
    Fields(const Engine::Json& json, std::string where) : json_(json), where_(std::move(where)) {}

    // Being noreturn, it can end a function that must return a value, as the feature lambda in
    // ReadStage does. A message reads like: my.json: stage 2: member "walls" needs a whole number
    // from 0.
    [[noreturn]] void Fail(const std::string& member, const std::string& what) const
    {
        throw BadInput(where_ + ": member \"" + member + "\" " + what);
    }
    bool Has(const char* name) const { return json_.contains(name); }
    int Int(const char* name, int fallback, int smallest = 0) const
    {
        if (!Has(name)) return fallback;
        const auto& v = json_.at(name);
        // Compared as long long before narrowing: the ceiling of 1'000'000'000 is below the
        // largest 32-bit int, so the get<int> below cannot overflow. A fraction or a string fails
        // the first test and is never converted.
        if (!v.is_number_integer() || v.get<long long>() < smallest || v.get<long long>() > 1'000'000'000)
            Fail(name, "needs a whole number from " + std::to_string(smallest));
        return v.get<int>();
    }
    // Whole numbers are accepted too. No range is checked here, so a member with limits, such as
    // maxShare, is tested by the caller.
    double Number(const char* name, double fallback) const
    {
        if (!Has(name)) return fallback;
        if (!json_.at(name).is_number()) Fail(name, "needs a number");
        return json_.at(name).get<double>();
    }
    // Takes the value and its name apart, so that Kinds can check nested values under a dotted
    // name. 5 gives {5, 5}, [2, 4] gives {2, 4}, and [4, 2] fails.
    IntRange Range(const Engine::Json& v, const std::string& name, int smallest) const
    {
        auto whole = [&](const Engine::Json& n) {
            if (!n.is_number_integer() || n.get<long long>() < smallest || n.get<long long>() > 1'000'000'000)
                Fail(name, "needs a whole number from " + std::to_string(smallest) + " or a pair [min, max]");
            return n.get<int>();
        };
        if (v.is_array()) {
            if (v.size() != 2) Fail(name, "needs a pair [min, max]");
            IntRange r{whole(v[0]), whole(v[1])};
            if (r.min > r.max) Fail(name, "has its smallest value above its largest");
            return r;
        }
        const int n = whole(v);
        return {n, n};
    }
    // The fallback is returned as it is; only a value from the recipe is checked against smallest.
    IntRange Range(const char* name, IntRange fallback, int smallest = 0) const
    {
        return Has(name) ? Range(json_.at(name), name, smallest) : fallback;
    }
    // A missing member gives an empty list, which ReadStage refuses for characters but accepts for
    // eggs. With {"SNAIL": [1, 2]} under "eggs", the result is SNAIL with {1, 2}, and a bad count
    // is reported as "eggs.SNAIL".
    std::vector<std::pair<CharacterType, IntRange>> Kinds(const char* name) const
    {
        std::vector<std::pair<CharacterType, IntRange>> kinds;
        if (!Has(name)) return kinds;
        if (!json_.at(name).is_object()) Fail(name, "needs an object of kind names and counts");
        for (const auto& [key, value] : json_.at(name).items())
            kinds.emplace_back(Kind(key, std::string(name) + "." + key), Range(value, std::string(name) + "." + key, 0));
        return kinds;
    }
    CharacterType Kind(const std::string& text, const std::string& member) const
    {
        CharacterType t{};
        if (!Game::Characters::CharacterTypeForName(text, t)) Fail(member, "names no creature kind: \"" + text + "\"");
        return t;
    }
    const Engine::Json& At(const char* name) const { return json_.at(name); }

private:
    const Engine::Json& json_;
    std::string where_;
};

// Every member ReadStage reads must also be listed here, or a stage using it is refused as
// unknown. "comment" is accepted but never read, which leaves room for notes.
constexpr const char* STAGE_MEMBERS[] = {"levels", "attempts", "width", "height", "holes", "maxAcross", "walls", "rimWalls",
                                         "goals", "characters", "eggs", "moves", "states", "maxShortestSolutions",
                                         "minDeadEndShare", "difficulty", "solutionMoves", "features",
                                         "pointerCount", "hintStretches", "maxShare", "shareFromMoves", "maxStepRun",
                                         "decoration", "decisions", "comment"};

// Starts from a default RecipeStage and hands its values on as fallbacks, so most defaults are
// kept in one place, the struct itself.
RecipeStage ReadStage(const Engine::Json& json, const std::string& where)
{
    if (!json.is_object()) throw BadInput(where + ": needs an object");
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const char* m : STAGE_MEMBERS) known |= key == m;
        if (!known) throw BadInput(where + ": member \"" + key + "\" is unknown");
    }
    const Fields f(json, where);
    RecipeStage s;
    s.levels = f.Int("levels", 1, 1);
    s.attempts = f.Int("attempts", s.attempts, 1);
    s.width = f.Range("width", s.width, 1);
    s.height = f.Range("height", s.height, 1);
    s.holes = f.Range("holes", s.holes);
    s.maxAcross = f.Int("maxAcross", s.maxAcross, 1);
    s.walls = f.Range("walls", s.walls);
    // Set only when given: an empty optional, where the recipe says nothing about rim walls, must
    // stay distinct from {0, 0}, which is what a plain 0 gives.
    if (f.Has("rimWalls")) s.rimWalls = f.Range("rimWalls", {});
    s.goals = f.Range("goals", s.goals, 1);
    s.characters = f.Kinds("characters");
    s.eggs = f.Kinds("eggs");
    if (s.characters.empty()) f.Fail("characters", "needs at least one kind");
    s.moves = f.Range("moves", s.moves, 1);
    // A single number sets both bounds: 5000 means exactly 5000 states, not at most 5000. For an
    // upper limit alone the recipe has to say [0, 5000].
    if (f.Has("states")) {
        const IntRange r = f.Range("states", {});
        s.minStates = std::uint64_t(r.min);
        s.maxStates = std::uint64_t(r.max);
    }
    // The default, UINT64_MAX, does not fit Int's fallback, so the field is touched only when the
    // member is present.
    if (f.Has("maxShortestSolutions")) s.maxShortestSolutions = std::uint64_t(f.Int("maxShortestSolutions", 0, 1));
    s.minDeadEndShare = f.Number("minDeadEndShare", 0.0);
    if (f.Has("difficulty")) {
        const auto& d = f.At("difficulty");
        // Range accepts whole numbers only, so this pair of doubles is read by hand. The size is
        // tested before the elements are indexed.
        if (!d.is_array() || d.size() != 2 || !d[0].is_number() || !d[1].is_number()) f.Fail("difficulty", "needs a pair [min, max]");
        s.minDifficulty = d[0].get<double>();
        s.maxDifficulty = d[1].get<double>();
    }
    if (f.Has("solutionMoves")) {
        if (!f.At("solutionMoves").is_array()) f.Fail("solutionMoves", "needs a list of kind names");
        for (const auto& k : f.At("solutionMoves")) {
            if (!k.is_string()) f.Fail("solutionMoves", "needs a list of kind names");
            s.solutionMoves.push_back(f.Kind(k.get<std::string>(), "solutionMoves"));
        }
    }
    if (f.Has("features")) {
        // A list names features needed once each; an object gives each its count.
        const auto& list = f.At("features");
        const char* form = "needs a list of HATCH, PUSH, BOUNCE, RETREAT or CRAWL, or an object of them and counts";
        auto feature = [&](const Engine::Json& k) {
            const std::string name = k.is_string() ? k.get<std::string>() : "";
            // The index is cast straight to Feature, so FEATURE_NAMES must keep the order of the
            // enum.
            for (int i = 0; i < FEATURE_COUNT; ++i)
                if (name == FEATURE_NAMES[i]) return Feature(i);
            f.Fail("features", form);
        };
        if (list.is_array()) {
            // A repeated name adds a second entry with count 1 rather than raising the count:
            // ["PUSH", "PUSH"] still asks for one push, since RuleMiss tests each entry by itself.
            // Two pushes need {"PUSH": 2}.
            for (const auto& k : list) s.features.emplace_back(feature(k), 1);
        } else if (list.is_object()) {
            for (const auto& [k, count] : list.items()) {
                if (!count.is_number_integer() || count.get<long long>() < 1 || count.get<long long>() > 100)
                    f.Fail("features." + k, "needs a whole number from 1");
                s.features.emplace_back(feature(Engine::Json(k)), count.get<int>());
            }
        } else {
            f.Fail("features", form);
        }
    }
    s.maxShare = f.Number("maxShare", s.maxShare);
    // Checked after the fallback is applied. At 1.0 the rule can never be broken, because no
    // creature makes more than all of the swipes.
    if (s.maxShare <= 0.0 || s.maxShare > 1.0) f.Fail("maxShare", "needs a share above 0 and at most 1");
    s.shareFromMoves = f.Int("shareFromMoves", s.shareFromMoves, 1);
    s.maxStepRun = f.Int("maxStepRun", s.maxStepRun, 1);
    if (f.Has("decoration")) {
        if (!f.At("decoration").is_boolean()) f.Fail("decoration", "needs true or false");
        s.allowDecoration = f.At("decoration").get<bool>();
    }
    if (f.Has("decisions")) {
        const auto& d = f.At("decisions");
        if (!d.is_array() || d.size() != 2 || !d[0].is_number() || !d[1].is_number()) f.Fail("decisions", "needs a pair [min, max]");
        s.minDecisions = d[0].get<double>();
        s.maxDecisions = d[1].get<double>();
    }
    s.pointerCount = f.Int("pointerCount", 0);
    s.hintStretches = f.Int("hintStretches", 0);
    return s;
}

} // namespace

Recipe Recipe::FromJson(const Engine::Json& json, const std::string& sourceName)
{
    if (!json.is_object()) throw BadInput(sourceName + ": a recipe is a JSON object");
    for (const auto& [key, value] : json.items())
        if (key != "name" && key != "pack" && key != "seed" && key != "firstLevel" && key != "stages" && key != "comment")
            throw BadInput(sourceName + ": member \"" + key + "\" is unknown");
    const Fields f(json, sourceName);
    Recipe r;
    if (f.Has("name")) {
        if (!json.at("name").is_string()) f.Fail("name", "needs a text");
        r.name = json.at("name").get<std::string>();
    }
    // The pack has no default in a recipe; the fallback of 1 in the next call is never reached.
    if (!f.Has("pack")) f.Fail("pack", "is missing");
    r.pack = f.Int("pack", 1, 1);
    r.seed = std::uint64_t(f.Int("seed", 1));
    r.firstLevel = f.Int("firstLevel", 1, 1);
    // The order matters: at() throws the library's own exception for a missing key, so Has must
    // come first to get a BadInput.
    if (!f.Has("stages") || !json.at("stages").is_array() || json.at("stages").empty())
        f.Fail("stages", "needs a list of at least one stage");
    // Stages are counted from 1 in messages, so index 0 is reported as "stage 1".
    for (std::size_t i = 0; i < json.at("stages").size(); ++i)
        r.stages.push_back(ReadStage(json.at("stages")[i], sourceName + ": stage " + std::to_string(i + 1)));
    return r;
}

Recipe Recipe::FromFile(const std::string& path)
{
    // A FIFO or a device would be read for ever: only a regular file of a sane size is a recipe.
    const Engine::FileSystem::ReadOutcome read = Engine::FileSystem::ReadRegularFile(path);
    if (read.missing) throw BadInput(path + ": no such recipe file");
    if (!read.bytes) throw BadInput(path + ": cannot read the recipe file (" + read.error + ")");
    Engine::Json json;
    // The try covers the parsing alone, so a BadInput from FromJson keeps its own message instead
    // of being reported as invalid JSON.
    try {
        json = Engine::Json::parse(*read.bytes);
    } catch (const std::exception& e) {
        throw BadInput(path + ": not valid JSON: " + e.what());
    }
    return FromJson(json, path);
}

} // namespace Solver
