// Reading the solution text of a level file.
#include "engine/Error.h"
#include "framework/data/Direction.h"
#include "game/solutions/SolutionFactory.h"

#include <gtest/gtest.h>

namespace {

using Game::Solutions::SolutionFactory;
using Quillon::Data::Spatial::Direction;

// No text means that there is no solution, which differs from a solution without moves and is not
// an error.
TEST(SolutionFactory, EmptyTextIsNoSolution) { EXPECT_FALSE(SolutionFactory::Create("").has_value()); }

// One accepted text with the moves expected from it, each in the form "x,z,direction".
struct Good {
    const char* text;
    std::vector<std::string> moves; // DebugOutput of each move
};

class SolutionTexts : public ::testing::TestWithParam<Good> {};

TEST_P(SolutionTexts, ParseInOrder)
{
    auto solution = SolutionFactory::Create(GetParam().text);
    ASSERT_TRUE(solution.has_value());
    ASSERT_EQ(solution->GetMoveCount(), static_cast<int>(GetParam().moves.size()));
    for (std::size_t i = 0; i < GetParam().moves.size(); ++i)
        EXPECT_EQ(solution->moves[i].DebugOutput(), GetParam().moves[i]);
}

// A single space separates moves and a comma separates the fields of a move. Fields after the
// third are ignored, so "4,2,W,extra" gives 4,2,W, and coordinates may be negative.
INSTANTIATE_TEST_SUITE_P(Table, SolutionTexts,
                         ::testing::Values(Good{"2,1,E", {"2,1,E"}},
                                           Good{"0,0,N 1,0,E 1,1,S", {"0,0,N", "1,0,E", "1,1,S"}},
                                           Good{"4,2,W,extra", {"4,2,W"}}, Good{"12,-3,S", {"12,-3,S"}}));

TEST(SolutionFactory, MovesCarryTheSharedDirections)
{
    auto solution = SolutionFactory::Create("2,1,E 3,4,W");
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->moves[0].x, 2);
    EXPECT_EQ(solution->moves[0].z, 1);
    // Compares addresses: a move must point at the shared direction object, so that directions can
    // be compared by pointer.
    EXPECT_EQ(solution->moves[0].direction, &Direction::EAST);
    EXPECT_EQ(solution->moves[1].direction, &Direction::WEST);
}

// Pairs a malformed text with a part of the message it must cause.
class BadSolutionTexts : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(BadSolutionTexts, Fail)
{
    try {
        SolutionFactory::Create(GetParam().first);
        FAIL() << "expected a failure for \"" << GetParam().first << "\"";
    } catch (const Engine::DataError& e) {
        // Only DataError is caught, so any other exception type fails the test. The message may
        // say more than the expected part.
        EXPECT_NE(std::string(e.what()).find(GetParam().second), std::string::npos) << e.what();
    }
}

// Each space splits, so a double, leading or trailing one yields an empty move, which is refused
// as "". Direction names must match completely and in case, and a number must fill its field, so
// "1x" fails. The last two texts lie one step outside the range of -2147483648 to 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSolutionTexts,
    ::testing::Values(std::pair{"1,1,N  2,2,S", "Invalid solution move: \"\""},
                      std::pair{"1,1,N ", "Invalid solution move: \"\""},
                      std::pair{" 1,1,N", "Invalid solution move: \"\""},
                      std::pair{"0,0,n", "Couldn't find Direction with name: n"},
                      std::pair{"1,1", "Invalid solution move: \"1,1\""},
                      std::pair{"a,1,N", "Invalid solution move: \"a,1,N\""},
                      std::pair{"1,,N", "Invalid solution move: \"1,,N\""},
                      std::pair{"1x,1,N", "Invalid solution move: \"1x,1,N\""},
                      std::pair{"1,1,NE", "Couldn't find Direction with name: NE"},
                      // Beyond a 32-bit coordinate: refused, never wrapped.
                      std::pair{"2147483648,1,N", "Invalid solution move: \"2147483648,1,N\""},
                      std::pair{"1,-2147483649,N", "Invalid solution move: \"1,-2147483649,N\""}));

} // namespace
