#include "solver/ShortestSolutions.h"
#include "solver/SeededStream.h"

#include "solver/LayeredSearch.h"

#include <algorithm>
#include <cmath>

namespace Solver {

namespace {

enum EdgeKind : std::uint8_t { TO_STATE, SOLVES };

// A sensible move out of a state; moves that change nothing or lose the level are left out.
struct Edge {
    std::uint32_t child; // the state it leads to (TO_STATE)
    std::uint32_t via;   // cell << 2 | direction
    std::uint8_t kind;
};

// The walk's part here: every state within the shortest solution's length with its depth and sensible moves, the
// layer that first solves walked to its end.
struct Graph {
    static constexpr bool STATE_INDICES = true;
    static constexpr bool DEAD_ENDS = false;

    Graph(const LayeredSearch<>& search, const ShortestOptions& options, ShortestSolutions& result)
        : search(search), options(options), result(result)
    {
    }

    const LayeredSearch<>& search;
    const ShortestOptions& options;
    ShortestSolutions& result;
    std::vector<std::uint16_t> depth{0};
    // The edges of state s are edges[edgeStart[s] .. edgeStart[s + 1]); only expanded states have them.
    std::vector<std::size_t> edgeStart{0};
    std::vector<Edge> edges;

    bool Solved(std::size_t, int, std::uint32_t via)
    {
        result.solvable = true;
        edges.push_back({0, via, SOLVES});
        return false;
    }
    void Reached(std::size_t, int d, std::uint32_t via, std::size_t child, bool added)
    {
        if (added) depth.push_back(std::uint16_t(d + 1));
        edges.push_back({std::uint32_t(child), via, TO_STATE});
    }
    bool Expanded(std::size_t)
    {
        edgeStart.push_back(edges.size());
        const auto& store = search.Store();
        const std::uint64_t edgeBytes = std::uint64_t(edges.capacity()) * sizeof(Edge) * 2; // and its next growth
        if (store.Size() < options.maxStates && edgeBytes < options.maxBytes &&
            !store.OverBudget(options.maxBytes - edgeBytes))
            return false;
        result.exhausted = true;
        result.solvable = false;
        return true;
    }
    bool LayerDone(int d)
    {
        if (result.solvable) result.shortest = d + 1;
        return result.solvable;
    }
};

} // namespace

ShortestSolutions FindShortestSolutions(const CompactLevel& level, const ShortestOptions& options)
{
    ShortestSolutions result;
    if (level.GoalCount() == 0) return result;
    LayeredSearch<> search(level);
    Graph graph(search, options, result);
    search.Run(options.maxMoves, graph);
    const auto& store = search.Store();
    const std::vector<std::uint16_t>& depth = graph.depth;
    const std::vector<std::size_t>& edgeStart = graph.edgeStart;
    const std::vector<Edge>& edges = graph.edges;
    if (!result.solvable) return result;

    // Backwards over the expanded states (children come after their parents): the number of shortest ways on
    // from each, and the chance that random sensible play takes one.
    const std::size_t expanded = edgeStart.size() - 1;
    std::vector<std::uint64_t> ways(store.Size(), 0);
    std::vector<double> chance(store.Size(), 0.0);
    auto live = [&](std::size_t s, const Edge& e) {
        return e.kind == SOLVES || (e.child < expanded && depth[e.child] == depth[s] + 1 && ways[e.child] > 0);
    };
    for (std::size_t s = expanded; s-- > 0;) {
        const std::size_t begin = edgeStart[s], end = edgeStart[s + 1];
        double sum = 0.0;
        for (std::size_t i = begin; i < end; ++i) {
            const Edge& e = edges[i];
            if (!live(s, e)) continue;
            ways[s] = SaturatingAdd(ways[s], e.kind == SOLVES ? 1 : ways[e.child]);
            sum += e.kind == SOLVES ? 1.0 : chance[e.child];
        }
        if (end > begin) chance[s] = sum / double(end - begin);
    }
    result.count = ways[0];
    result.decisions = chance[0] > 0 ? -std::log2(chance[0]) : 0.0;

    auto walk = [&](auto&& pick) {
        std::vector<SolverMove> path;
        std::size_t s = 0;
        for (;;) {
            const Edge* chosen = pick(s);
            path.push_back(MoveOf(level, chosen->via));
            if (chosen->kind == SOLVES) return path;
            s = chosen->child;
        }
    };
    if (result.count <= options.sampleSize) {
        // All of them, depth first in move order.
        std::vector<SolverMove> path;
        auto all = [&](auto&& self, std::size_t s) -> void {
            for (std::size_t i = edgeStart[s]; i < edgeStart[s + 1]; ++i) {
                const Edge& e = edges[i];
                if (!live(s, e)) continue;
                path.push_back(MoveOf(level, e.via));
                if (e.kind == SOLVES) result.sample.push_back(path);
                else self(self, e.child);
                path.pop_back();
            }
        };
        all(all, 0);
        result.complete = true;
    } else {
        result.sample.push_back(walk([&](std::size_t s) {
            for (std::size_t i = edgeStart[s]; i < edgeStart[s + 1]; ++i)
                if (live(s, edges[i])) return &edges[i];
            return &edges[edgeStart[s]];
        }));
        // The rest drawn evenly over the solutions: each move with the weight of the solutions through it.
        SeededStream rng(0x5EEDull ^ std::uint64_t(result.count));
        while (result.sample.size() < options.sampleSize)
            result.sample.push_back(walk([&](std::size_t s) {
                const Edge* chosen = nullptr;
                double total = 0.0;
                for (std::size_t i = edgeStart[s]; i < edgeStart[s + 1]; ++i) {
                    const Edge& e = edges[i];
                    if (!live(s, e)) continue;
                    const double w = e.kind == SOLVES ? 1.0 : double(ways[e.child]);
                    total += w;
                    if (double(rng.Next() >> 11) * 0x1.0p-53 * total < w) chosen = &e;
                }
                return chosen;
            }));
    }

    // Forks and traps along the first solution.
    std::size_t s = 0;
    for (const SolverMove& m : result.sample.front()) {
        int liveMoves = 0, sensible = 0;
        const Edge* next = nullptr;
        for (std::size_t i = edgeStart[s]; i < edgeStart[s + 1]; ++i) {
            const Edge& e = edges[i];
            ++sensible;
            if (!live(s, e)) continue;
            ++liveMoves;
            if (e.via == (std::uint32_t(level.Cell(m.x, m.z)) << 2 | std::uint32_t(m.direction))) next = &e;
        }
        result.forks += liveMoves > 1;
        result.traps += sensible - liveMoves;
        if (!next || next->kind == SOLVES) break;
        s = next->child;
    }
    return result;
}

} // namespace Solver
