/*
 * Measures how a level's shortest solutions play and tells whether that keeps a stage's rules.
 * ShapeLevel finds the solutions, replays each sampled one through ShapeOf and keeps the least
 * favourable figures: the highest share, the longest run and the lowest feature counts.
 * FindDecoration then takes creatures and eggs away one at a time to see which the level can do
 * without. RuleMiss compares the finished LevelShape with a RecipeStage.
 */
#include "solver/Shape.h"

#include "game/characters/CreatureSettings.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace Solver {

using Game::Characters::CharacterType;
using Game::Levels::LevelBlueprint;

namespace {

// What one move shows, counted into `features`.
void CountFeatures(const CompactLevel& level, const SwipeOutcome& out, int direction, std::array<int, FEATURE_COUNT>& features)
{
    if (out.sequences.empty()) return;
    const CompactSequence& main = out.sequences[0];
    const CreatureMovement& movement = level.Settings().For(Occupant::Type(main.code));
    // Runs at most once per feature in a move, so the counts are of moves, not events: two eggs
    // hatching in one move add 1 to HATCH.
    auto note = [&](Feature f) { ++features[std::size_t(f)]; };
    if (std::any_of(out.sequences.begin(), out.sequences.end(),
                    [](const CompactSequence& s) { return s.kind == CompactSequenceKind::HATCH; }))
        note(Feature::HATCH);
    if (movement.kind == MovementKind::PUSH && out.sequences.size() > 1) note(Feature::PUSH);
    const int dx = level.X(main.destination) - level.X(main.origin), dz = level.Z(main.destination) - level.Z(main.origin);
    const int travelled = std::abs(dx) + std::abs(dz);
    if (movement.kind == MovementKind::JUMPING || movement.kind == MovementKind::FLYING) {
        // A jumper lands one tile away and a flyer travelDistance tiles away, so going further
        // means a bounce: a jumper that ends two tiles off counts.
        const int reach = movement.kind == MovementKind::JUMPING ? 1 : movement.travelDistance;
        if (travelled > reach) note(Feature::BOUNCE);
    }
    if (movement.kind == MovementKind::CRAWL) {
        // Follows the crawler from its origin and tests the side it leaves each tile by. For a
        // trip of two tiles that is the origin's side and the next tile's side; the destination's
        // far side is not looked at.
        int cell = main.origin;
        for (int i = 0; i < travelled && cell >= 0; ++i, cell = level.Neighbor(cell, direction))
            if (level.HasWall(cell, direction)) {
                note(Feature::CRAWL);
                break;
            }
    }
    // Pushers are left out because a caterpillar in a later sequence may simply have been pushed
    // along. The loop starts at 1 since sequence 0 belongs to the creature that was swiped.
    if (movement.kind != MovementKind::PUSH)
        for (std::size_t i = 1; i < out.sequences.size(); ++i)
            if (out.sequences[i].kind == CompactSequenceKind::CHARACTER &&
                out.sequences[i].code == Occupant::Character(CharacterType::CATERPILLAR)) {
                note(Feature::RETREAT);
                break;
            }
}

// Whether the solution still completes the level.
bool Solves(const CompactLevel& level, const std::vector<SolverMove>& solution)
{
    CompactGame game(level, int(solution.size()));
    CompactGame::Result r;
    for (const auto& m : solution) {
        r = game.Play(m.x, m.z, m.direction);
        // A move that is refused or does not count fails the whole solution, even if the later
        // moves would still complete the level.
        if (!r.accepted || !r.counts) return false;
        // Completing the level before the last move also passes; any other end of the game gives
        // false below.
        if (r.phase != LevelPhase::ONGOING) break;
    }
    return r.phase == LevelPhase::LEVEL_COMPLETED;
}

} // namespace

SolutionShape ShapeOf(const CompactLevel& level, const std::vector<SolverMove>& solution)
{
    SolutionShape shape;
    shape.moves = int(solution.size());
    // Who stands where, by identity: the creatures are numbered as the board starts.
    std::vector<int> who(std::size_t(level.CellCount()), -1);
    int creatures = 0;
    // Eggs get a number too, and it stays with them through hatching, so swipes of the hatchling
    // are credited to the same identity.
    for (int c = 0; c < level.CellCount(); ++c)
        if (level.InitialOccupants()[std::size_t(c)] != Occupant::EMPTY) who[std::size_t(c)] = creatures++;
    std::vector<int> swipes(std::size_t(creatures), 0);
    int runOf = -1, run = 0;
    CompactGame game(level, int(solution.size()));
    for (const auto& m : solution) {
        const int cell = level.Cell(m.x, m.z);
        const int mover = who[std::size_t(cell)];
        const auto r = game.Play(m.x, m.z, m.direction);
        if (!r.accepted || mover < 0) break;
        const SwipeOutcome& out = game.LastOutcome();
        ++swipes[std::size_t(mover)];
        CountFeatures(level, out, m.direction, shape.features);
        const bool single = !out.sequences.empty() &&
                            std::abs(level.X(out.sequences[0].destination) - m.x) +
                                    std::abs(level.Z(out.sequences[0].destination) - m.z) == 1;
        if (single) {
            // Steps by creatures 0, 0 and 1 give runs of 1, 2 and 1. A longer move resets the run
            // to 0, so the same creature's next step starts again at 1.
            run = runOf == mover ? run + 1 : 1;
            runOf = mover;
        } else {
            run = 0;
            runOf = -1;
        }
        shape.longestStepRun = std::max(shape.longestStepRun, run);
        // Everyone who moved goes where the move took them (gone where the board shows nobody).
        std::vector<std::pair<int, int>> moved;
        // All identities are lifted off the board before any is put down. In a pushed row going 3
        // to 4 and 4 to 5, writing the first to tile 4 at once would overwrite the second before
        // it was read.
        for (const auto& s : out.sequences) {
            moved.emplace_back(who[std::size_t(s.origin)], s.destination);
            who[std::size_t(s.origin)] = -1;
        }
        for (const auto& [id, to] : moved)
            if (id >= 0 && to >= 0 && to < level.CellCount() && game.Occupants()[std::size_t(to)] != Occupant::EMPTY)
                who[std::size_t(to)] = id;
        if (r.phase != LevelPhase::ONGOING) break;
    }
    // Avoids dividing by zero for an empty solution. Four swipes out of six by one creature give
    // 0.67, above the default maxShare of 0.6; three give 0.5 and pass.
    if (shape.moves > 0)
        shape.topShare = double(*std::max_element(swipes.begin(), swipes.end())) / double(shape.moves);
    return shape;
}

LevelShape ShapeLevel(const LevelBlueprint& blueprint, const CompactLevel& level, int maxMoves, bool checkDecoration,
                      std::uint64_t maxStates)
{
    LevelShape shape;
    ShortestOptions options;
    options.maxMoves = maxMoves;
    options.maxStates = maxStates;
    shape.shortest = FindShortestSolutions(level, options);
    // The other figures stay at zero here, so RuleMiss looks at solvable before it reads them.
    if (!shape.shortest.solvable) return shape;
    // A start value above any real count, so the minimum below comes from the solutions. Push
    // counts of 2, 0 and 1 end as 0: one solution without the feature is enough to miss it.
    shape.features.fill(1 << 30);
    for (const auto& solution : shape.shortest.sample) {
        const SolutionShape s = ShapeOf(level, solution);
        shape.topShare = std::max(shape.topShare, s.topShare);
        shape.longestStepRun = std::max(shape.longestStepRun, s.longestStepRun);
        for (int f = 0; f < FEATURE_COUNT; ++f) shape.features[std::size_t(f)] = std::min(shape.features[std::size_t(f)], s.features[std::size_t(f)]);
    }
    if (checkDecoration) FindDecoration(blueprint, level, shape, maxStates);
    return shape;
}

void FindDecoration(const LevelBlueprint& blueprint, const CompactLevel& level, LevelShape& shape, std::uint64_t maxStates)
{
    // Works from the solutions already in the shape, which must belong to this same level. It can
    // therefore run after a ShapeLevel call that left the decoration check out.
    if (!shape.shortest.solvable) return;
    shape.decorationChecked = true;
    shape.decoration.clear();
    const int total = int(blueprint.characters.size() + blueprint.eggs.size());
    // One index runs over both lists: with two characters and one egg, 0 and 1 are the characters
    // and 2 is egg 0.
    for (int i = 0; i < total; ++i) {
        LevelBlueprint without = blueprint;
        std::string name;
        if (i < int(blueprint.characters.size())) {
            const auto& c = blueprint.characters[std::size_t(i)];
            name = std::string(Game::Characters::CharacterTypeName(c.type)) + " " + std::to_string(c.x) + "," + std::to_string(c.z);
            without.characters.erase(without.characters.begin() + i);
        } else {
            const std::size_t e = std::size_t(i) - blueprint.characters.size();
            const auto& egg = blueprint.eggs[e];
            name = "egg " + std::string(Game::Characters::CharacterTypeName(egg.characterType)) + " " + std::to_string(egg.x) +
                   "," + std::to_string(egg.z);
            without.eggs.erase(without.eggs.begin() + std::ptrdiff_t(e));
        }
        if (without.characters.empty()) continue; // the only character: needed by any measure
        const CompactLevel reduced = CompactLevel::FromBlueprint(without, level.Settings());
        // Moved, stood against, bounced on or pushed along: some solution falls apart without it.
        const bool used = std::any_of(shape.shortest.sample.begin(), shape.shortest.sample.end(),
                                      [&](const auto& solution) { return !Solves(reduced, solution); });
        if (used) continue;
        // Still standing in the way of a shorter road.
        SolveOptions shorter;
        // Only a strictly shorter solution shows that the piece was in the way: if the shortest
        // has 7 moves, the search goes to 6. With a shortest of 1 nothing can be shorter, and the
        // search is skipped.
        shorter.maxMoves = shape.shortest.shortest - 1;
        shorter.maxStates = maxStates;
        shorter.maxMemoryBytes = std::size_t(1) << 30;
        if (shorter.maxMoves > 0 && Solve(reduced, shorter).solvable) continue;
        shape.decoration.push_back(name);
    }
}

// The first broken rule is the one reported, so the order of the tests decides which reason a
// level with several gets.
std::string RuleMiss(const RecipeStage& stage, const LevelShape& shape)
{
    const ShortestSolutions& s = shape.shortest;
    if (!s.solvable) return s.exhausted ? "too many states" : "unsolvable within the move range";
    // Solutions under shareFromMoves moves are exempt: with the default of 6, four swipes out of
    // five pass. The 1e-9 keeps a share right at the limit from failing through rounding.
    if (s.shortest >= stage.shareFromMoves && shape.topShare > stage.maxShare + 1e-9) return "one creature makes too many swipes";
    if (shape.longestStepRun > stage.maxStepRun) return "too long a run of single steps";
    for (const auto& [feature, count] : stage.features)
        if (shape.features[std::size_t(feature)] < count) return "a shortest solution lacks the stage's idea";
    // Measured in bits: if one of four sensible moves solves a one-move level, the chance is 1/4
    // and decisions is 2.
    if (s.decisions < stage.minDecisions || s.decisions > stage.maxDecisions) return "decisions";
    // The list is also empty when FindDecoration has not run, so this rule takes effect only after
    // that check.
    if (!stage.allowDecoration && !shape.decoration.empty()) return "decoration";
    return {};
}

} // namespace Solver
