// Every movement kind's plans on small boards: the legs of each sequence, whether the move counts, and the board
// after the move has written its outcome.
#include "../moves/TestBoard.h"

#include <gtest/gtest.h>

namespace {

using namespace TestBoards;

// One row of the table: a board drawn as text, a swipe, and what planning and writing must give. A
// cell is a ground sign ('.' tile, '_' hole, 'G' goal) followed by an optional occupant: a capital
// letter for a creature, 'o' for an egg. A letter after the 'o' picks what hatches, and a bare 'o'
// gives a snail: ".o .oH" turns into ".S .H". The last row string is z = 1 and x counts from 1 at
// the left, so in {".", ".S"} the snail stands on 1,1 and north leads to 1,2.
struct Case {
    const char* name;
    std::vector<std::string> rows;
    // Each entry is "x,z,side". "1,1,E" puts a wall between 1,1 and 2,1, so it blocks an eastward
    // walk out of 1,1.
    std::vector<std::string> walls;
    // The swiped creature's cell. A creature has to stand there, because the test turns it before
    // the swipe.
    int x, z;
    const char* swipe;
    // Sequences are joined by " | ", the swiped creature's first. Each gives a kind (C character,
    // E pushed egg, H hatching), start and destination cell, then its legs. A STOP or
    // CRAWL_TO_STOP leaves the creature where that leg began, so a blocked creature reads
    // "1,1>1,1". In every sequence after the first, NOOP is the wait before that creature or egg
    // starts.
    const char* plan;
    // True as soon as any creature or egg changes cell, not only the swiped one. In
    // CrawlToStopMakesACaterpillarRetreat the crawler ends on 1,1 again, yet the move counts
    // because the caterpillar goes from 2,1 to 3,1. A turn alone, as in PusherWalledOff, does not
    // count.
    bool counts;
    // The board after the level state update, rows joined by '/'.
    const char* after;
    // True if anything falls, a pushed egg included. A creature that leaves the board through a
    // goal is not a fatal fall.
    bool fatal = false;
    // The swiped creature's facing before the swipe. With the default north, every swipe to the
    // east starts with a ROTATION leg; a row that wants none has to give "E" here, and then has to
    // spell out fatal as well, since it comes first.
    const char* facing = "N";
};

// Adds nothing to the base class; it only gives the cases a suite name and access to GetParam.
class MovementTable : public ::testing::TestWithParam<Case> {};

// Checks a move in its two phases: the swipe yields a finished plan while the board stays as it
// was, and only EnsureLevelStateUpdated carries the outcome over. The checks on the plan therefore
// have to come before that call, and the check on the final board after it.
TEST_P(MovementTable, PlansAndWritesTheBoard)
{
    const Case& c = GetParam();
    Board board(c.rows, c.walls);
    board.CharacterAt(c.x, c.z).SetDirection(Direction::ForName(c.facing));
    // Taken before the swipe, since the comparison below would prove nothing if planning had
    // already run.
    const std::string before = board.Text();

    auto move = board.Swipe(c.x, c.z, Direction::ForName(c.swipe));

    EXPECT_EQ(Describe(*move), c.plan);
    EXPECT_EQ(board.Text(), before) << "planning must not change the board";
    // Both answers are asked for while the board is still unchanged, so they have to come from the
    // plan and not from a comparison of boards.
    EXPECT_EQ(move->CountsAsMove(), c.counts);
    EXPECT_EQ(move->IncludesAnyFatalFalls(), c.fatal);
    // Writes the end state at once, without any animation having been played.
    move->EnsureLevelStateUpdated();
    // Used goals vanish with the creature that reached them: ".L . G" becomes ". . .". A goal that
    // was only passed, or that an egg lies on, stays: ".E .o G" becomes ". .E Go".
    EXPECT_EQ(board.Text(), c.after);
}

// The last two fields may be left out. Lengths follow from the board. A jump covers one cell and
// each creature or egg landed on adds another: in ".H .S .S _" the jump goes from 1 over 2 and 3
// into the hole at 4. In flight 'U' covers three cells and 'B' two, and a bounce at the end
// replaces the last FLY with FLY_TO_BOUNCE. A pushed row shifts by one cell: ".E .S .o ." becomes
// ". .E .S .o". A creature that leaves the grid ends on the first cell outside, so ".P . ." gives
// 4,1.
const Case CASES[] = {
    // Walking.
    {"SnailTurnsAndWalksOneCell", {".S . ."}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION WALK", true, ". .S ."},
    {"SnailAlreadyFacingWalksWithoutTurn", {".S . ."}, {}, 1, 1, "E", "C 1,1>2,1 WALK", true, ". .S .", false, "E"},
    {"SpiderSlidesToTheWall", {".P . . ."}, {"3,1,E"}, 1, 1, "E", "C 1,1>3,1 ROTATION WALK WALK STOP", true,
     ". . .P ."},
    {"WallDirectlyInFront", {".", ".S"}, {"1,1,N"}, 1, 1, "N", "C 1,1>1,1 STOP", false, "./.S"},
    {"SpiderWalksOffTheEdgeAndFalls", {".P . ."}, {}, 1, 1, "E",
     "C 1,1>4,1 ROTATION WALK WALK WALK GROUND_TO_FALL", true, ". . .", true},
    {"LadybugFallsIntoAHole", {".L _ ."}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION WALK GROUND_TO_FALL", true, ". _ .",
     true},
    {"StoppedByAnEggNoHatch", {".P . .o"}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION WALK STOP", true, ". .P .o"},
    {"StoppedByACharacter", {".P . .S"}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION WALK STOP", true, ". .P .S"},
    {"CaterpillarRetreats", {".P . .C . ."}, {}, 1, 1, "E",
     "C 1,1>2,1 ROTATION WALK STOP | C 3,1>4,1 NOOP ROTATION WALK", true, ". .P . .C ."},
    {"RetreatChainsIntoTheNextCaterpillar", {".P .C .C ."}, {}, 1, 1, "E",
     "C 1,1>1,1 ROTATION STOP | C 2,1>2,1 NOOP ROTATION STOP | C 3,1>4,1 NOOP ROTATION WALK", true,
     ".P .C . .C"},
    {"RetreatBlockedByAWallDoesNotCount", {".P .C ."}, {"2,1,E"}, 1, 1, "E",
     "C 1,1>1,1 ROTATION STOP | C 2,1>2,1 NOOP ROTATION STOP", false, ".P .C ."},
    {"CaterpillarRetreatsIntoAHole", {".P .C _"}, {}, 1, 1, "E",
     "C 1,1>1,1 ROTATION STOP | C 2,1>3,1 NOOP ROTATION WALK GROUND_TO_FALL", true, ".P . _", true},
    {"WalkEndsOnAGoal", {".L . G"}, {}, 1, 1, "E", "C 1,1>3,1 ROTATION WALK WALK GOAL_REACHED", true, ". . ."},
    {"StoppedRightOnAGoal", {".P G .S"}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION WALK STOP GOAL_REACHED", true,
     ". . .S"},
    {"GoalOnTheWayDoesNotStop", {".P G . ."}, {"4,1,E"}, 1, 1, "E", "C 1,1>4,1 ROTATION WALK WALK WALK STOP", true,
     ". G . .P"},

    // Jumping.
    {"JumpsOverAWall", {".H ."}, {"1,1,E"}, 1, 1, "E", "C 1,1>2,1 ROTATION JUMP", true, ". .H"},
    {"JumpsIntoAHole", {".H _"}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION JUMP_TO_FALL", true, ". _", true},
    {"BouncesOffACreatureOntoGround", {".H .S ."}, {}, 1, 1, "E", "C 1,1>3,1 ROTATION JUMP_TO_BOUNCE BOUNCE_TO_GROUND",
     true, ". .S .H"},
    {"BouncesTwiceIntoAHole", {".H .S .S _"}, {}, 1, 1, "E",
     "C 1,1>4,1 ROTATION JUMP_TO_BOUNCE BOUNCE_TO_BOUNCE BOUNCE_TO_FALL", true, ". .S .S _", true},
    {"BouncesOffTheLastCreatureOverTheEdge", {".H .S"}, {}, 1, 1, "E",
     "C 1,1>3,1 ROTATION JUMP_TO_BOUNCE BOUNCE_TO_FALL", true, ". .S", true},
    {"HatchesAnEggItLandsOn", {".H .oP ."}, {}, 1, 1, "E",
     "C 1,1>3,1 ROTATION JUMP_TO_BOUNCE BOUNCE_TO_GROUND | H 2,1>2,1 NOOP HATCH", true, ". .P .H"},
    {"HatchOnAGoalUsesTheGoal", {".H GoP ."}, {}, 1, 1, "E",
     "C 1,1>3,1 ROTATION JUMP_TO_BOUNCE BOUNCE_TO_GROUND | H 2,1>2,1 NOOP HATCH GOAL_REACHED", true, ". . .H"},
    {"JumpEndsOnAGoal", {".H G"}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION JUMP GOAL_REACHED", true, ". ."},

    // Flying.
    {"BumblebeeFliesThreeCells", {".U . . . ."}, {}, 1, 1, "E", "C 1,1>4,1 ROTATION TAKE_OFF FLY FLY FLY LAND", true,
     ". . . .U ."},
    {"FlightIgnoresWallsCreaturesAndHoles", {".B _S ."}, {"1,1,E"}, 1, 1, "E",
     "C 1,1>3,1 ROTATION TAKE_OFF FLY FLY LAND", true, ". _S .B"},
    {"LandsOnACreatureAndBouncesOn", {".U . . .S ."}, {}, 1, 1, "E",
     "C 1,1>5,1 ROTATION TAKE_OFF FLY FLY FLY_TO_BOUNCE BOUNCE_TO_GROUND", true, ". . . .S .U"},
    {"FliesOverTheEdgeOfTheGrid", {". .U"}, {}, 2, 1, "E", "C 2,1>3,1 ROTATION TAKE_OFF FLY FLY_TO_FALL", true,
     ". .", true},
    {"LandsInAHole", {".B . _"}, {}, 1, 1, "E", "C 1,1>3,1 ROTATION TAKE_OFF FLY FLY FLY_TO_FALL", true, ". . _",
     true},
    {"LandsOnAGoal", {".B . G"}, {}, 1, 1, "E", "C 1,1>3,1 ROTATION TAKE_OFF FLY FLY LAND GOAL_REACHED", true,
     ". . ."},
    {"BouncesOverTwoEggsHatchingBoth", {".B . .o .oH ."}, {}, 1, 1, "E",
     "C 1,1>5,1 ROTATION TAKE_OFF FLY FLY_TO_BOUNCE BOUNCE_TO_BOUNCE BOUNCE_TO_GROUND | H 3,1>3,1 NOOP HATCH | "
     "H 4,1>4,1 NOOP HATCH",
     true, ". . .S .H .B"},

    {"HatchOnAGoalThenBounceOffTheEdge", {".H GoP"}, {}, 1, 1, "E",
     "C 1,1>3,1 ROTATION JUMP_TO_BOUNCE BOUNCE_TO_FALL | H 2,1>2,1 NOOP HATCH GOAL_REACHED", true, ". .", true},
    {"FlyerLandsRightOnAnEgg", {".B . .o ."}, {}, 1, 1, "E",
     "C 1,1>4,1 ROTATION TAKE_OFF FLY FLY_TO_BOUNCE BOUNCE_TO_GROUND | H 3,1>3,1 NOOP HATCH", true, ". . .S .B"},

    // Crawling.
    {"CrawlsOverAWallAndWalksOn", {".R . . .S"}, {"1,1,E"}, 1, 1, "E", "C 1,1>3,1 ROTATION CRAWL WALK STOP", true,
     ". . .R .S"},
    {"CrawlsOverTwoWallsAndStops", {".R . . .S"}, {"1,1,E", "2,1,E"}, 1, 1, "E",
     "C 1,1>3,1 ROTATION CRAWL CRAWL STOP", true, ". . .R .S"},
    // 32 steps: one crawl and 31 walks, one cell short of the row's end.
    {"CrawlStepsCountAgainstTheTravelDistance",
     {".R . . . . . . . . . . . . . . . . "
      ". . . . . . . . . . . . . . . . ."},
     {"1,1,E"}, 1, 1, "E",
     "C 1,1>33,1 ROTATION CRAWL WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK "
     "WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK WALK",
     true, ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .R ."},
    {"CrawlToStopBehindACharacter", {".R .S"}, {"1,1,E"}, 1, 1, "E", "C 1,1>1,1 ROTATION CRAWL_TO_STOP", false,
     ".R .S"},
    {"CrawlToStopBehindAnEgg", {".R .o"}, {"1,1,E"}, 1, 1, "E", "C 1,1>1,1 ROTATION CRAWL_TO_STOP", false, ".R .o"},
    {"CrawlToStopMakesACaterpillarRetreat", {".R .C ."}, {"1,1,E"}, 1, 1, "E",
     "C 1,1>1,1 ROTATION CRAWL_TO_STOP | C 2,1>3,1 NOOP ROTATION WALK", true, ".R . .C"},
    {"CrawlsOverAWallIntoAHole", {".R _"}, {"1,1,E"}, 1, 1, "E", "C 1,1>2,1 ROTATION CRAWL GROUND_TO_FALL", true,
     ". _", true},
    {"CrawlerWalksLikeAWalkerWithoutWalls", {".R . .o"}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION WALK STOP", true,
     ". .R .o"},
    {"CrawlerFallsOffTheEdge", {".R"}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION WALK GROUND_TO_FALL", true, ".", true},

    // Pushing.
    {"PusherTowardsAFreeCellWalksOne", {".E . ."}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION WALK", true, ". .E ."},
    {"PusherTowardsAHoleFalls", {".E _"}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION WALK GROUND_TO_FALL", true, ". _", true},
    {"PusherWalledOff", {".E .S ."}, {"1,1,E"}, 1, 1, "E", "C 1,1>1,1 ROTATION STOP", false, ".E .S ."},
    {"RowEndingAtAWallIsNotPushed", {".E .S .o ."}, {"3,1,E"}, 1, 1, "E", "C 1,1>1,1 ROTATION STOP", false,
     ".E .S .o ."},
    {"BlockedRowWithACaterpillarInFront", {".E .C .S"}, {"3,1,E"}, 1, 1, "E",
     "C 1,1>1,1 ROTATION STOP | C 2,1>2,1 NOOP ROTATION STOP", false, ".E .C .S"},
    {"PushesACharacterAndAnEgg", {".E .S .o ."}, {}, 1, 1, "E",
     "C 1,1>2,1 ROTATION WALK | C 2,1>3,1 NOOP PUSHED | E 3,1>4,1 NOOP PUSHED", true, ". .E .S .o"},
    {"RowAtTheEdgeLastOneFalls", {".E .S .S"}, {}, 1, 1, "E",
     "C 1,1>2,1 ROTATION WALK | C 2,1>3,1 NOOP PUSHED | C 3,1>4,1 NOOP PUSHED GROUND_TO_FALL", true, ". .E .S",
     true},
    {"EggPushedIntoAHole", {".E .o _ ."}, {}, 1, 1, "E",
     "C 1,1>2,1 ROTATION WALK | E 2,1>3,1 NOOP PUSHED GROUND_TO_FALL", true, ". .E _ .", true},
    {"PushedCharacterUsesAGoal", {".E .S G"}, {}, 1, 1, "E",
     "C 1,1>2,1 ROTATION WALK | C 2,1>3,1 NOOP PUSHED GOAL_REACHED", true, ". .E ."},
    {"PushedEggLiesOnAGoal", {".E .o G"}, {}, 1, 1, "E", "C 1,1>2,1 ROTATION WALK | E 2,1>3,1 NOOP PUSHED", true,
     ". .E Go"},
    {"PusherEntersAGoalWithAnEgg", {".E Go ."}, {}, 1, 1, "E",
     "C 1,1>2,1 ROTATION WALK GOAL_REACHED | E 2,1>3,1 NOOP PUSHED", true, ". . .o"},
    {"PushesAWholeRowOneDelayApart", {".E .S .C .o ."}, {}, 1, 1, "E",
     "C 1,1>2,1 ROTATION WALK | C 2,1>3,1 NOOP PUSHED | C 3,1>4,1 NOOP PUSHED | E 4,1>5,1 NOOP PUSHED", true,
     ". .E .S .C .o"},
    {"CaterpillarInAPushableRowIsPushedNotRetreating", {".E .C ."}, {}, 1, 1, "E",
     "C 1,1>2,1 ROTATION WALK | C 2,1>3,1 NOOP PUSHED", true, ". .E .C"},
    {"PushedCharacterUsesAGoalUnderThePushedEgg", {".E .S Go ."}, {}, 1, 1, "E",
     "C 1,1>2,1 ROTATION WALK | C 2,1>3,1 NOOP PUSHED GOAL_REACHED | E 3,1>4,1 NOOP PUSHED", true, ". .E . .o"},
    {"WallInsideTheRowBlocksThePush", {".E .S .S ."}, {"2,1,E"}, 1, 1, "E", "C 1,1>1,1 ROTATION STOP", false,
     ".E .S .S ."},
    {"WallBeyondTheFreeCellDoesNotBlockThePush", {".E .S . ."}, {"3,1,E"}, 1, 1, "E",
     "C 1,1>2,1 ROTATION WALK | C 2,1>3,1 NOOP PUSHED", true, ". .E .S ."},
};

// The case name becomes part of the test name, so a failure shows which row broke. GoogleTest
// accepts only letters, digits and underscores here and wants each name once, which a new row has
// to respect.
INSTANTIATE_TEST_SUITE_P(Moves, MovementTable, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
