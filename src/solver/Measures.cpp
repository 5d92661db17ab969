/*
 * Gathers the figures that describe a level's difficulty and writes them as JSON. Measure walks
 * the board and counts its pieces; MeasureShape must come after it, since it starts from the
 * shortest length that walk found. ToJson then prints both, leaving out figures that were not
 * established.
 */
#include "solver/Measures.h"

#include "engine/Json.h"
#include "game/characters/CreatureSettings.h"

#include <cmath>
#include <set>

namespace Solver {

using Game::Levels::LevelBlueprint;

double Rounded(double v, int decimals)
{
    // Scales up, rounds to a whole number and scales back: 2.346 to 2 places becomes 234.6, then
    // 235, then 2.35. Halves round away from zero.
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

LevelMeasures Measure(const LevelBlueprint& b, const CompactLevel& level, int limit, std::uint64_t maxStates,
                      std::uint64_t maxBytes)
{
    LevelMeasures m;
    ExploreOptions options;
    options.maxMoves = limit;
    options.maxStates = maxStates;
    options.maxBytes = maxBytes;
    m.exploration = Explore(level, options);
    // The ordered set keeps each kind once, however many creatures or eggs share it, and yields
    // the names in type order.
    std::set<int> kinds;
    for (const auto& c : b.characters) kinds.insert(int(c.type));
    for (const auto& e : b.eggs) kinds.insert(int(e.characterType));
    for (int k : kinds) m.kinds.emplace_back(Game::Characters::CharacterTypeName(Game::Characters::CharacterType(k)));
    m.eggs = int(b.eggs.size());
    m.walls = int(b.walls.size());
    m.goals = b.CountGoals();
    // Distinct cells, so that two platforms on one cell do not lower the hole count. With x from 0
    // to 3, z from 0 to 2 and 10 distinct cells, holes is 4 * 3 - 10 = 2.
    std::set<std::pair<int, int>> platforms;
    for (const auto& p : b.platforms) platforms.insert({p.x, p.z});
    m.holes = (b.GetPlatformMaxX() - b.GetPlatformMinX() + 1) * (b.GetPlatformMaxZ() - b.GetPlatformMinZ() + 1) -
              int(platforms.size());
    return m;
}

void MeasureShape(const LevelBlueprint& b, const CompactLevel& level, LevelMeasures& m, std::uint64_t maxStates)
{
    // Without a solution there is no shortest length to pass on, so shaped stays as it was.
    if (!m.exploration.solvable) return;
    m.shape = ShapeLevel(b, level, m.exploration.shortest, true, maxStates);
    // ToJson prints the shape's figures only when this is true.
    m.shaped = m.shape.shortest.solvable;
}

Engine::Json LevelMeasures::ToJson() const
{
    const Exploration& e = exploration;
    Engine::Json j = Engine::Json::object();
    // A walk stopped at its limits has not decided: neither solvable nor not, as solve says.
    j["solvable"] = e.solvable ? Engine::Json(true) : e.exhausted ? Engine::Json(nullptr) : Engine::Json(false);
    if (e.exhausted) j["exhausted"] = true;
    if (e.solvable) {
        j["moves"] = e.shortest;
        j["shortestSolutions"] = e.shortestSolutions;
    }
    j["states"] = e.states;
    j["firstMoves"] = e.firstMoves;
    j["liveFirstMoves"] = e.liveFirstMoves;
    j["deadEndShare"] = Rounded(e.DeadEndShare(), 3);
    j["difficulty"] = Rounded(e.Difficulty(), 2);
    if (shaped) {
        j["decisions"] = Rounded(shape.shortest.decisions, 1);
        j["forks"] = shape.shortest.forks;
        j["traps"] = shape.shortest.traps;
        j["solutionsChecked"] = shape.shortest.sample.size();
        j["topShare"] = Rounded(shape.topShare, 2);
        j["longestStepRun"] = shape.longestStepRun;
        Engine::Json features = Engine::Json::object();
        // Features that never occur are left out, so a missing name means zero.
        for (int f = 0; f < FEATURE_COUNT; ++f)
            if (shape.features[std::size_t(f)] > 0) features[FEATURE_NAMES[f]] = shape.features[std::size_t(f)];
        j["features"] = features;
        if (shape.decorationChecked) j["decoration"] = shape.decoration;
    }
    j["kinds"] = kinds;
    j["eggs"] = eggs;
    j["walls"] = walls;
    j["holes"] = holes;
    j["goals"] = goals;
    return j;
}

} // namespace Solver
