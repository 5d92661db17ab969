// State keys: the shortcut for a lone step against the general merge of changed cells, in both key forms.
#include "ToolTestSupport.h"

#include "solver/Names.h"
#include "solver/StateSpace.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace Tools {
using namespace ::Solver;
}

using namespace Tools;

namespace {

struct Reached {
    std::vector<std::uint64_t> key;
    std::vector<std::uint8_t> board;
};

} // namespace

// Walks random boards (half of them with an island of 72 more platforms, past what one word can name) a few
// swipes deep. Every counted swipe's key is made by the general merge and by the path the solver takes; they must
// agree, and each key must decode to the board the swipe left.
TEST(StateCodec, ALoneStepMakesTheSameKeyAsTheGeneralMerge)
{
    Engine::RandomGenerator random(4711);
    int packed = 0, wide = 0, steps = 0, others = 0;
    for (int boards = 0; boards < 1500;) {
        auto blueprint = ToolTest::RandomBoard(random);
        if (boards % 2 == 1)
            for (int x = 8; x <= 16; ++x)
                for (int z = 1; z <= 8; ++z) blueprint.platforms.emplace_back(x, z, false);
        if (!CompactLevel::PlayabilityProblem(blueprint).empty()) continue;
        ++boards;
        const CompactLevel level = CompactLevel::FromBlueprint(blueprint, ToolTest::Configuration().Compact());
        StateCodec codec(level);
        ++(codec.Packed() ? packed : wide);
        const std::size_t words = codec.Words();
        Reached at{std::vector<std::uint64_t>(words), level.InitialOccupants()};
        codec.Initial(at.key.data());
        std::vector<std::uint8_t> occ(std::size_t(level.CellCount()), Occupant::EMPTY);
        std::vector<int> characters;
        SwipeOutcome out;
        for (int depth = 0; depth < 6 && codec.Goals(at.key.data()) != 0; ++depth) {
            const std::size_t count = codec.Decode(at.key.data(), occ.data(), characters);
            ASSERT_EQ(occ, at.board) << "board " << boards << ", depth " << depth;
            std::vector<Reached> next;
            for (int cell : characters) {
                const StateCodec::Lifted lifted = codec.Lift(at.key.data(), count, cell);
                for (int d = 0; d < DIRECTION_COUNT; ++d) {
                    if (level.Neighbor(cell, d) < 0) continue;
                    level.Swipe(occ.data(), codec.Goals(at.key.data()), cell, d, out);
                    if (!out.counts || out.fatalFall) continue;
                    Reached r{std::vector<std::uint64_t>(words), at.board};
                    for (const auto& change : out.changes) r.board[std::size_t(change.cell)] = change.after;
                    SwipeOutcome merged = out;
                    merged.step = false;
                    codec.Successor(at.key.data(), count, merged, r.key.data());
                    std::vector<std::uint64_t> key(words);
                    codec.Successor(at.key.data(), count, out, key.data());
                    EXPECT_EQ(key, r.key) << "board " << boards << ": " << SolutionText({{level.X(cell), level.Z(cell), d}});
                    if (out.step) {
                        ++steps;
                        codec.Place(lifted, out.stepTo, out.stepCode, out.goalsAfter, key.data());
                        EXPECT_EQ(key, r.key) << "board " << boards << ": " << SolutionText({{level.X(cell), level.Z(cell), d}});
                    } else {
                        ++others;
                    }
                    EXPECT_EQ(codec.Goals(r.key.data()), out.goalsAfter);
                    next.push_back(std::move(r));
                }
            }
            codec.Clear(occ.data());
            if (next.empty()) break;
            at = next[std::size_t(random.Range(0, int(next.size())))];
        }
    }
    std::printf("%d one-word levels, %d wide, %d lone steps, %d other moves\n", packed, wide, steps, others);
    EXPECT_GT(packed, 300);
    EXPECT_GT(wide, 300);
    EXPECT_GT(steps, 5000);
    EXPECT_GT(others, 200);
}
