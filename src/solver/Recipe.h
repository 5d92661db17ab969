#pragma once
#include "engine/JsonFwd.h"
#include "game/characters/CharacterType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Solver {

// A closed range of whole numbers, [min, max]; a single number in the recipe means both.
struct IntRange {
    int min = 0;
    int max = 0;
    bool Contains(long long v) const { return v >= min && v <= max; }
};

// What a solution must show, beyond moving the kinds it names: an egg hatching, a beetle pushing a row, a
// jumper or flyer bouncing off a creature, a caterpillar retreating, a crawler going over a wall.
enum class Feature { HATCH, PUSH, BOUNCE, RETREAT, CRAWL };
inline constexpr int FEATURE_COUNT = 5;
inline constexpr const char* FEATURE_NAMES[FEATURE_COUNT] = {"HATCH", "PUSH", "BOUNCE", "RETREAT", "CRAWL"};

// One run of levels of a pack, all made the same way and kept in rising difficulty.
struct RecipeStage {
    int levels = 1;
    int attempts = 20000;
    IntRange width{3, 3}, height{3, 3};
    IntRange holes{0, 0};
    // The most tiles the board may span across the screen (along x - z, as the camera looks at it); wider boards
    // would not fit the camera's range.
    int maxAcross = 9;
    IntRange walls{0, 0};
    // Of the walls, how many stand on the board's rim (between a tile and a hole or the grid's edge).
    std::optional<IntRange> rimWalls;
    IntRange goals{1, 1};
    std::vector<std::pair<Game::Characters::CharacterType, IntRange>> characters;
    std::vector<std::pair<Game::Characters::CharacterType, IntRange>> eggs;
    // Difficulty window.
    IntRange moves{1, 100};
    std::uint64_t minStates = 0, maxStates = 300'000;
    std::uint64_t maxShortestSolutions = UINT64_MAX;
    double minDeadEndShare = 0.0;
    double minDifficulty = 0.0, maxDifficulty = 1e9;
    // Kinds whose creatures the shortest solution must move, and what it must show.
    std::vector<Game::Characters::CharacterType> solutionMoves;
    // Each feature with the fewest times every shortest solution must show it.
    std::vector<std::pair<Feature, int>> features;
    // What keeps a level from being an errand, checked on every shortest solution (or an even sample of them):
    // no creature makes more than maxShare of the swipes of a solution of shareFromMoves moves or more, no creature
    // takes more than maxStepRun single steps in a row, and unless decoration is allowed every creature and egg
    // is needed (see the tool's help).
    double maxShare = 0.6;
    int shareFromMoves = 6;
    int maxStepRun = 4;
    bool allowDecoration = false;
    double minDecisions = 0.0, maxDecisions = 1e9;
    int pointerCount = 0;
    // At least this many hinted stretches in the solution after the pointer's moves: a hint guides two moves and
    // one more for as long as the same creature goes on moving (for a level that teaches hints).
    int hintStretches = 0;
};

struct Recipe {
    std::string name;
    int pack = 1;
    std::uint64_t seed = 1;
    int firstLevel = 1;
    std::vector<RecipeStage> stages;

    // BadInput naming the file and the member at fault.
    static Recipe FromJson(const Engine::Json& json, const std::string& sourceName);
    static Recipe FromFile(const std::string& path);
};

} // namespace Solver
