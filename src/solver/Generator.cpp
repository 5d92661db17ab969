/*
 * Draws random boards from a recipe stage and keeps those whose measures and shape fit it.
 * RunStage hands out candidate numbers to worker threads batch by batch; a worker builds the board
 * with MakeCandidate, measures it and drops it at the first check it misses. The survivors of a
 * batch are then taken in candidate order on the calling thread, where the caller's set of
 * canonical boards keeps out duplicates. A candidate follows from the stage, seed, stage index and
 * its own number, so the number of threads does not change the levels found.
 */
#include "solver/Generator.h"
#include "solver/SeededStream.h"

#include "solver/Names.h"
#include "solver/StateSpace.h"
#include "solver/Symmetry.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace Solver {

using Game::Characters::CharacterType;
using Game::Levels::LevelBlueprint;

namespace {

// The generator's random draws, with ranges.
class Stream : public SeededStream {
public:
    using SeededStream::SeededStream;
    // Both ends can be drawn: a range of 2 to 4 gives 2 + Below(3). The maximum must not lie below
    // the minimum.
    int In(const IntRange& r) { return r.min + Below(r.max - r.min + 1); }
};

// Flood fill from one tile, then a comparison of the tiles reached with the tiles counted. Walls
// play no part, as they are drawn later.
bool Connected(const std::vector<std::vector<bool>>& tile, int w, int h)
{
    int total = 0, sx = -1, sz = -1;
    for (int x = 0; x < w; ++x)
        for (int z = 0; z < h; ++z)
            if (tile[x][z]) {
                ++total;
                sx = x;
                sz = z;
            }
    // Without a tile the start would still be (-1, -1) and index outside the grid.
    if (total == 0) return false;
    std::vector<std::vector<bool>> seen(w, std::vector<bool>(h, false));
    std::vector<std::pair<int, int>> todo{{sx, sz}};
    seen[sx][sz] = true;
    int reached = 0;
    while (!todo.empty()) {
        auto [x, z] = todo.back();
        todo.pop_back();
        ++reached;
        for (int d = 0; d < DIRECTION_COUNT; ++d) {
            const int nx = x + DIRECTION_DX[d], nz = z + DIRECTION_DZ[d];
            if (nx < 0 || nz < 0 || nx >= w || nz >= h || !tile[nx][nz] || seen[nx][nz]) continue;
            // Marked when queued, not when visited, so that a tile with several reached neighbours
            // is queued and counted once.
            seen[nx][nz] = true;
            todo.emplace_back(nx, nz);
        }
    }
    return reached == total;
}

// The kind that made one move of the solution.
void NoteMover(const SwipeOutcome& out, std::set<CharacterType>& movers)
{
    if (!out.sequences.empty()) movers.insert(Occupant::Type(out.sequences[0].code));
}

} // namespace

// After the first pointerCount moves, each stretch takes two moves and grows while the next move
// starts on the cell where the previous one ended. With 6 moves and pointerCount 1, a stretch
// starts at move index 1; if move 3 continues from move 2 but move 4 does not continue from move
// 3, the next covers 4 and 5, giving 2. `destinations` needs one entry per move.
int HintStretches(const CompactLevel& level, const std::vector<SolverMove>& solution, const std::vector<int>& destinations,
                  int pointerCount)
{
    const int n = int(solution.size());
    int stretches = 0;
    for (int start = pointerCount; start < n; ++stretches) {
        int end = std::min(start + 2, n);
        while (end < n && destinations[std::size_t(end - 1)] == level.Cell(solution[std::size_t(end)].x, solution[std::size_t(end)].z))
            ++end;
        start = end;
    }
    return stretches;
}

// Counts the diagonals x - z from the lowest to the highest one in use: platforms at (1,1), (3,1)
// and (1,4) have differences 0, 2 and -3, so the result is 6.
int Across(const LevelBlueprint& b)
{
    int low = INT_MAX, high = INT_MIN;
    for (const auto& p : b.platforms) {
        low = std::min(low, p.x - p.z);
        high = std::max(high, p.x - p.z);
    }
    return b.platforms.empty() ? 0 : high - low + 1;
}

LevelBlueprint MakeCandidate(const RecipeStage& stage, std::uint64_t seed, int stageIndex, std::uint64_t candidate)
{
    // Each candidate has its own stream, so it can be built alone and on any thread. The order of
    // the draws below is part of the result: adding or moving one changes the boards that a given
    // seed yields.
    Stream rng(MixBits(seed * 0x100000001B3ull ^ MixBits(std::uint64_t(stageIndex) << 40 ^ candidate)));
    const int w = rng.In(stage.width), h = rng.In(stage.height);
    std::vector<std::vector<bool>> tile(w, std::vector<bool>(h, true));
    // At least one tile stays, which the wall step needs to draw from `platforms`.
    const int holes = std::min(rng.In(stage.holes), w * h - 1);
    // Draws a whole new layout until one is connected; after 50 the last one stands as it is.
    for (int tries = 0; tries < 50; ++tries) {
        for (auto& column : tile) std::fill(column.begin(), column.end(), true);
        for (int i = 0; i < holes;) {
            const int x = rng.Below(w), z = rng.Below(h);
            // A tile already removed is drawn again without counting, so exactly `holes` tiles go.
            if (!tile[x][z]) continue;
            tile[x][z] = false;
            ++i;
        }
        if (Connected(tile, w, h)) break;
    }
    LevelBlueprint b;
    std::vector<std::pair<int, int>> free;
    for (int x = 0; x < w; ++x)
        for (int z = 0; z < h; ++z)
            if (tile[x][z]) free.emplace_back(x + 1, z + 1);
    // Taking a cell removes it from the list, so characters, eggs and goals never share one. When
    // the list runs out, fewer are placed than were drawn.
    auto take = [&]() -> std::optional<std::pair<int, int>> {
        if (free.empty()) return std::nullopt;
        const int i = rng.Below(int(free.size()));
        const auto cell = free[std::size_t(i)];
        free.erase(free.begin() + i);
        return cell;
    };
    // Copied before take() shrinks the list, since occupied cells and goals need platforms too.
    const auto platforms = free;
    for (const auto& [type, count] : stage.characters)
        for (int n = rng.In(count); n > 0; --n)
            if (auto c = take()) b.characters.emplace_back(c->first, c->second, type);
    for (const auto& [type, count] : stage.eggs)
        for (int n = rng.In(count); n > 0; --n)
            if (auto c = take()) b.eggs.emplace_back(c->first, c->second, type);
    std::set<std::pair<int, int>> goalCells;
    for (int n = rng.In(stage.goals); n > 0; --n)
        if (auto c = take()) goalCells.insert(*c);
    for (const auto& [x, z] : platforms) b.platforms.emplace_back(x, z, goalCells.count({x, z}) > 0);

    auto isTile = [&](int x, int z) { return x >= 1 && z >= 1 && x <= w && z <= h && tile[x - 1][z - 1]; };
    std::set<std::array<int, 4>> walls;
    const int wallCount = rng.In(stage.walls);
    // The cap keeps the inner share, wallCount - rim, from going negative; -1 means that walls
    // fall on the rim or inside as drawn.
    const int rim = stage.rimWalls ? std::min(rng.In(*stage.rimWalls), wallCount) : -1;
    int rimPlaced = 0, innerPlaced = 0;
    for (int tries = 0; tries < 200 && int(walls.size()) < wallCount; ++tries) {
        const auto [x, z] = platforms[std::size_t(rng.Below(int(platforms.size())))];
        const int d = rng.Below(DIRECTION_COUNT);
        const int nx = x + DIRECTION_DX[d], nz = z + DIRECTION_DZ[d];
        const bool onRim = !isTile(nx, nz);
        // Each side has its own quota: with 5 walls and a rim of 2, a third rim wall is passed
        // over until 3 inner ones are found or the tries run out.
        if (rim >= 0 && (onRim ? rimPlaced >= rim : innerPlaced >= wallCount - rim)) continue;
        // The smaller end goes first, so a wall drawn from either of its cells gets the same key:
        // (2,3) to (2,2) becomes 2, 2, 2, 3, and the set refuses the second.
        const auto key = std::min(std::array{x, z, nx, nz}, std::array{nx, nz, x, z});
        if (!walls.insert(key).second) continue;
        (onRim ? rimPlaced : innerPlaced)++;
        b.walls.emplace_back(key[0], key[1], key[2], key[3]);
    }
    std::sort(b.walls.begin(), b.walls.end(), [](const auto& a, const auto& c) {
        return std::tie(a.x1, a.z1, a.x2, a.z2) < std::tie(c.x1, c.z1, c.x2, c.z2);
    });
    // Board order: columns west to east, rows north to south, as the hand-made files list them.
    std::sort(b.platforms.begin(), b.platforms.end(),
              [](const auto& a, const auto& c) { return std::tie(c.z, a.x) < std::tie(a.z, c.x); });
    b.Standardize();
    return b;
}

// Returns the first reason the level misses the stage, or an empty text when it fits. Solvability
// comes first because the later tests read the measures of a shortest solution.
std::string WindowMiss(const RecipeStage& stage, const LevelBlueprint& blueprint, const CompactLevel& level,
                       const LevelMeasures& m)
{
    const Exploration& e = m.exploration;
    if (!e.solvable) return e.exhausted ? "too many states" : "unsolvable within the move range";
    if (!stage.moves.Contains(e.shortest)) return "moves";
    if (e.states < stage.minStates || e.states > stage.maxStates) return "states";
    if (e.shortestSolutions > stage.maxShortestSolutions) return "shortest solutions";
    if (e.DeadEndShare() < stage.minDeadEndShare) return "dead ends";
    const double difficulty = e.Difficulty();
    if (difficulty < stage.minDifficulty || difficulty > stage.maxDifficulty) return "difficulty";
    // Only these two demands need the solution replayed; it is played with exactly as many moves
    // as it has.
    if (!stage.solutionMoves.empty() || stage.hintStretches > 0) {
        CompactGame game(level, e.shortest);
        std::set<CharacterType> movers;
        std::vector<int> destinations;
        for (const auto& mv : e.solution) {
            game.Play(mv.x, mv.z, mv.direction);
            NoteMover(game.LastOutcome(), movers);
            // A swipe without sequences gets -1, which matches no cell, so no hint stretch runs on
            // through it.
            destinations.push_back(game.LastOutcome().sequences.empty() ? -1 : game.LastOutcome().sequences[0].destination);
        }
        if (HintStretches(level, e.solution, destinations, std::min(stage.pointerCount, e.shortest)) < stage.hintStretches)
            return "too few hinted stretches";
        for (auto k : stage.solutionMoves)
            if (!movers.count(k)) return "the solution leaves a kind unmoved";
    }
    (void)blueprint;
    return {};
}

StageRun RunStage(const RecipeStage& stage, std::uint64_t seed, int stageIndex, const CreatureSettings& settings,
                  std::set<std::string>& seen, const std::function<bool(const GeneratedLevel&)>& accept, int threads)
{
    StageRun run;
    const std::uint64_t batch = 256;
    threads = std::max(1, threads);
    // The number of levels is checked between batches only, so a batch is always tested to its end
    // even when its first candidates would suffice.
    for (std::uint64_t start = 0; start < std::uint64_t(stage.attempts) && int(run.levels.size()) < stage.levels; start += batch) {
        const std::uint64_t end = std::min<std::uint64_t>(start + batch, std::uint64_t(stage.attempts));
        std::vector<std::optional<GeneratedLevel>> results(end - start);
        std::atomic<std::uint64_t> next{start};
        std::mutex missesLock;
        auto work = [&] {
            std::map<std::string, std::uint64_t> misses;
            // Returns true so that it can stand at the end of a condition and count the miss only
            // when the tests before it hold.
            auto miss = [&](const std::string& why) {
                ++misses[why];
                return true;
            };
            // The atomic counter gives each number to one worker, which writes only that number's
            // slot in `results`; that is why the slots need no lock.
            for (std::uint64_t i; (i = next++) < end;) {
                LevelBlueprint b = MakeCandidate(stage, seed, stageIndex, i);
                if (b.characters.empty() || b.CountGoals() == 0 || Across(b) > stage.maxAcross) {
                    miss("board");
                    continue;
                }
                const CompactLevel level = CompactLevel::FromBlueprint(b, settings);
                // The walk stops at the window's longest solution: anything longer misses the window anyway.
                // A walk that outgrows the window's states is stopped: within its shortest solution the level would
                // have at least as many, so it misses the window anyway, and what is kept is exact.
                LevelMeasures m = Measure(b, level, stage.moves.max, stage.maxStates + 1);
                if (const std::string why = WindowMiss(stage, b, level, m); !why.empty() && miss(why)) continue;
                // The rules over every shortest solution; the dearest, decoration, last.
                m.shape = ShapeLevel(b, level, m.exploration.shortest, false, stage.maxStates + 1);
                m.shaped = true;
                if (const std::string why = RuleMiss(stage, m.shape); !why.empty() && miss(why)) continue;
                if (!stage.allowDecoration) {
                    FindDecoration(b, level, m.shape, stage.maxStates + 1);
                    if (!m.shape.decoration.empty() && miss("decoration")) continue;
                }
                b.metadata.solutionString = SolutionText(m.exploration.solution);
                b.metadata.pointerCount = std::min(stage.pointerCount, m.exploration.shortest);
                results[i - start] = GeneratedLevel{std::move(b), std::move(m), i};
            }
            // Each worker counts its misses privately and merges them once, so the lock is not
            // taken per candidate.
            std::lock_guard lock(missesLock);
            for (const auto& [why, n] : misses) run.misses[why] += n;
        };
        std::vector<std::thread> pool;
        // Starts at 1 because the calling thread works as well. The joins must come before
        // `results` is read.
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (auto& t : pool) t.join();
        run.candidates = end;
        for (auto& r : results) {
            if (!r || int(run.levels.size()) >= stage.levels) continue;
            const std::string board = CanonicalBoard(r->blueprint);
            // A board is marked as seen only once it is accepted, so a declined one does not shut
            // out a later twin.
            if (seen.count(board) || !accept(*r)) continue;
            seen.insert(board);
            run.levels.push_back(std::move(*r));
        }
    }
    // In rising decisions: what a player has to find, not how far they walk.
    std::stable_sort(run.levels.begin(), run.levels.end(), [](const GeneratedLevel& a, const GeneratedLevel& b) {
        // The stable sort leaves levels with equally many decisions in candidate order.
        return a.measures.shape.shortest.decisions < b.measures.shape.shortest.decisions;
    });
    return run;
}

} // namespace Solver
