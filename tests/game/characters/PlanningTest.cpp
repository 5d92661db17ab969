// The shared planning steps and the timings that the movement kinds compute.
#include "../moves/TestBoard.h"

#include "game/characters/GroundMovement.h"
#include "game/moves/animations/GoalReachedLegAnimation.h"
#include "game/moves/animations/NoopLegAnimation.h"
#include "game/moves/animations/RotationLegAnimation.h"
#include "game/moves/animations/TranslationLegAnimation.h"
#include "game/moves/sequences/CharacterSequence.h"
#include "game/moves/sequences/HatchSequence.h"
#include "game/solutions/SolutionMove.h"

#include <gtest/gtest.h>

namespace {

using namespace TestBoards;
using Game::Characters::CharacterMovement;
using Game::Moves::Core::Leg;
using Game::Moves::Core::LegList;
using Game::Moves::Core::LegType;

// Sequence 0 belongs to the swiped creature, and the others follow in the order in which Describe
// prints them. at() throws on a missing index, so a plan that is too short fails the test instead
// of reading past the end. The reference is good only as long as the move lives.
const Leg& LegOf(const Game::Moves::Core::Move& move, std::size_t sequence, std::size_t leg)
{
    return *move.GetSequences().at(sequence)->GetLegs().All().at(leg);
}

// The flip direction sits in the animation of the final leg. EXPECT_EQ does not stop on a
// mismatch, but the cast to a reference then throws std::bad_cast, so a sequence without a goal
// still ends the test. Callers compare addresses, because each direction is one shared object.
const Direction& FlipDirection(const Game::Moves::Core::Move& move, std::size_t sequence)
{
    const Leg& last = *move.GetSequences().at(sequence)->GetLegs().All().back();
    EXPECT_EQ(last.Type(), LegType::GOAL_REACHED);
    return dynamic_cast<const Game::Moves::Animations::GoalReachedLegAnimation&>(last.Animation()).GetDirection();
}

TEST(Planning, RetreatStartsAFractionIntoTheStopLeg)
{
    // Spider facing north: rotation 0.1, walk 0.25, stop 0.3; the caterpillar starts half-way into the stop.
    Board board({".P . .C . ."});
    // The spider walks to 2,1 and bumps into the caterpillar on 3,1. That makes sequence 1 the
    // retreat, with the legs NOOP, ROTATION and WALK, hence the indices 0 and 2 below.
    auto move = board.Swipe(1, 1, Direction::EAST);
    const Leg& wait = LegOf(*move, 1, 0);
    EXPECT_EQ(wait.Type(), LegType::NOOP);
    // The wait comes to 0.5: everything before the stop leg (0.35) plus half of the stop (0.15).
    EXPECT_FLOAT_EQ(wait.GetDuration(), 0.1f + 0.25f + 0.15f);
    EXPECT_FLOAT_EQ(LegOf(*move, 1, 2).GetDuration(), 0.2f) << "retreat walk duration";
}

// A crawl that ends in a stop is one long leg, so the retreat is timed from its end: back by one
// stop duration, then forward by the usual fraction of it. Here that makes 0.45, not the 0.35 that
// half of the crawl leg would give.
TEST(Planning, CrawlToStopRetreatDelayUsesTheStopDuration)
{
    Board board({".R .C ."}, {"1,1,E"});
    auto move = board.Swipe(1, 1, Direction::EAST);
    // rotation 0.1 + crawlToStop 0.5 - stop 0.3 + 0.5 x stop 0.3.
    EXPECT_FLOAT_EQ(LegOf(*move, 1, 0).GetDuration(), 0.1f + 0.5f - 0.3f + 0.15f);
}

// With the multiplier at zero and both creatures already facing east, nothing comes before the
// stop and no part of it is added. The delay is exactly 0, so the retreat must begin with its WALK
// and not with an empty NOOP.
TEST(Planning, RetreatWithoutDelayHasNoWaitLeg)
{
    auto lc = SimpleLegConfiguration();
    // Set before the board is built, so that the board and the plan work with the changed value.
    lc->retreatDelayStopDurationMultiplier = 0.0f;
    Board board({".P .C ."}, {}, lc);
    board.CharacterAt(1, 1).SetDirection(Direction::EAST);
    board.CharacterAt(2, 1).SetDirection(Direction::EAST);
    auto move = board.Swipe(1, 1, Direction::EAST);
    EXPECT_EQ(Describe(*move), "C 1,1>1,1 STOP | C 2,1>3,1 WALK");
}

// The wait of each hatch is the traveller's time up to its landing on that egg: 1.0 for the egg on
// 3,1 and 1.4 for the one on 4,1. Sequences 1 and 2 are the hatches in the order of landing.
TEST(Planning, HatchesWaitUntilTheTravellerLandsOnTheirEgg)
{
    Board board({".B . .o .o ."});
    auto move = board.Swipe(1, 1, Direction::EAST);
    // rotation 0.1, take-off 0.25, fly 0.3, fly to bounce 0.35; the second egg one bounce (0.4) later.
    EXPECT_FLOAT_EQ(LegOf(*move, 1, 0).GetDuration(), 0.1f + 0.25f + 0.3f + 0.35f);
    EXPECT_FLOAT_EQ(LegOf(*move, 2, 0).GetDuration(), 0.1f + 0.25f + 0.3f + 0.35f + 0.4f);
    EXPECT_FLOAT_EQ(LegOf(*move, 1, 1).GetDuration(), 0.4f) << "hatch duration of the configuration";
}

// Planning already creates the creature inside the egg, at scale zero on the egg's cell, so that
// the hatch leg has something to animate. The board text does not show it at this stage; only the
// child count of the parent gives it away.
TEST(Planning, HatchedCharacterExistsInvisibleFromPlanning)
{
    Board board({".H .oL ."});
    std::size_t before = board.charactersParent->ChildCount();
    auto move = board.Swipe(1, 1, Direction::EAST);
    ASSERT_EQ(board.charactersParent->ChildCount(), before + 1);
    auto& hatch = dynamic_cast<Game::Moves::Sequences::HatchSequence&>(*move->GetSequences().at(1));
    EXPECT_EQ(hatch.GetCharacter().type, CharacterType::LADYBUG);
    EXPECT_EQ(hatch.GetCharacter().GetTransform().LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(hatch.GetCharacter().GetTransform().Position(), glm::vec3(2.0f, 0.0f, 1.0f));
}

// Each pushed creature or egg waits for the pusher's turn (0.1) plus one delay of 0.1 for each
// place in the row. The snail starts at 0.2 and the egg behind it at 0.3, which makes the push run
// through the row like a wave.
TEST(Planning, PushedCreaturesStartOneDelayApartAfterTheTurn)
{
    Board board({".E .S .o ."});
    auto move = board.Swipe(1, 1, Direction::EAST);
    EXPECT_FLOAT_EQ(LegOf(*move, 1, 0).GetDuration(), 0.1f + 0.1f);
    EXPECT_FLOAT_EQ(LegOf(*move, 2, 0).GetDuration(), 0.1f + 0.2f);
    EXPECT_FLOAT_EQ(LegOf(*move, 1, 1).GetDuration(), 0.3f);
}

TEST(Planning, PushedCharacterKeepsItsFacingThePusherTurns)
{
    Board board({".E .S ."});
    board.CharacterAt(2, 1).SetDirection(Direction::SOUTH);
    // Both references are taken before the update moves the creatures on. Afterwards 2,1 holds the
    // beetle, and asking the board for the snail there would return the wrong one.
    Character& snail = board.CharacterAt(2, 1);
    Character& beetle = board.CharacterAt(1, 1);
    auto move = board.Swipe(1, 1, Direction::EAST);
    move->EnsureLevelStateUpdated();
    EXPECT_EQ(&snail.GetDirection(), &Direction::SOUTH);
    EXPECT_EQ(&beetle.GetDirection(), &Direction::EAST);
}

// The direction comes from the last leg that changes cell. A walk, a push and a flight flip the
// tile the way they went. A stop flips it backwards: the spider bumps east into the snail and is
// thrown back west onto the goal on 2,1. In the pushed case the goal belongs to the snail, which
// is sequence 1.
TEST(Planning, GoalTileFlipsInTheDirectionOfTravelOrBackAfterAStop)
{
    Board walk({".L . G"});
    EXPECT_EQ(&FlipDirection(*walk.Swipe(1, 1, Direction::EAST), 0), &Direction::EAST);
    Board stop({".P G .S"});
    EXPECT_EQ(&FlipDirection(*stop.Swipe(1, 1, Direction::EAST), 0), &Direction::WEST);
    Board pushed({".E .S G"});
    EXPECT_EQ(&FlipDirection(*pushed.Swipe(1, 1, Direction::EAST), 1), &Direction::EAST);
    Board flown({".", "G", ".", ".B"});
    EXPECT_EQ(&FlipDirection(*flown.Swipe(1, 1, Direction::NORTH), 0), &Direction::NORTH);
}

TEST(Planning, HatchedCharacterOnAGoalFlipsTheWayItHappensToFace)
{
    // The override is static and would reach into later tests, so it has to be cleared again. It
    // must stay in place across the swipe, because the hatched creature is made during planning.
    // South is neither the way of the jump nor its reverse, so only the creature's own facing can
    // explain the result.
    Character::SetFacingOverride(&Direction::SOUTH);
    Board board({".H Go ."});
    auto move = board.Swipe(1, 1, Direction::EAST);
    Character::SetFacingOverride(nullptr);
    EXPECT_EQ(&FlipDirection(*move, 1), &Direction::SOUTH);
}

// The first call puts the snail on 2,1. If the second call wrote again, the snail would turn up on
// 2,1 once more.
TEST(Planning, EnsureLevelStateUpdatedWritesOnce)
{
    Board board({".S . ."});
    auto move = board.Swipe(1, 1, Direction::EAST);
    move->EnsureLevelStateUpdated();
    // Someone moves the snail on; a second update must not write the old outcome again.
    Character& snail = board.CharacterAt(2, 1);
    board.At(2, 1).ClearCharacter();
    board.At(3, 1).SetCharacter(&snail);
    move->EnsureLevelStateUpdated();
    EXPECT_EQ(board.Text(), ". . .S");
}

// The row is pushed by one cell, which takes the egg from 3,1 over the edge while the snail lands
// on 3,1. Hiding is done by scale, so the egg must be at zero and the snail still at one.
TEST(Planning, FatalFallHidesOnlyTheCreatureThatFell)
{
    Board board({".E .S .o"});
    Character& snail = board.CharacterAt(2, 1);
    Egg& egg = *board.At(3, 1).GetEgg();
    auto move = board.Swipe(1, 1, Direction::EAST);
    ASSERT_TRUE(move->IncludesAnyFatalFalls());
    move->HandleFatalFall();
    EXPECT_EQ(egg.GetTransform().LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(snail.GetTransform().LocalScale(), glm::vec3(1.0f));
}

// Builds leg lists by hand, so the shared helpers can be tried with orders that no movement would
// plan. Member order matters: a and creature are made from board, so board has to be declared
// first, and legs comes last so that it is destroyed before the things it was built from.
class LegListTest : public ::testing::Test {
protected:
    Board board{{". . .", ". . .", ". . ."}};
    Game::Assets::SharedAssets& a = board.assets;

    // Appends a leg of 0.5 seconds between two cells, without checking that they are neighbours.
    // The leg takes its type from the animation, so the right configuration has to be picked here.
    // Types other than NOOP, STOP and CRAWL_TO_STOP all end up as a walk.
    void Add(LegType type, int fx, int fz, int tx, int tz)
    {
        Slot& from = board.At(fx, fz);
        Slot& to = board.At(tx, tz);
        std::unique_ptr<Game::Moves::Animations::LegAnimation> animation;
        if (type == LegType::NOOP)
            animation = std::make_unique<Game::Moves::Animations::NoopLegAnimation>();
        else {
            auto& cfg = type == LegType::STOP ? a.lc->stop : type == LegType::CRAWL_TO_STOP ? walkAsCrawlToStop : a.lc->walk;
            animation = cfg.Animate(creature);
        }
        legs.push_back(std::make_unique<Leg>(std::move(animation), from, to, 0.5f));
    }

    // Stands in for a crawl configuration. Only its type matters to these tests, and it shares the
    // class of the walk and stop configurations, as the choice in Add needs.
    Game::Moves::Configuration::TranslationLegConfiguration walkAsCrawlToStop{LegType::CRAWL_TO_STOP, {}, {}};
    Character& creature = *board.scene.CreateObject("c")->AddComponent<Character>();
    LegList legs;
};

// A stop runs towards a cell that it never takes. After the walk to 2,1, a STOP from 2,1 to 3,1
// still leaves the destination at 2,1. The STOP is popped before the crawl is added, so each kind
// is tested as the final leg right after the walk.
TEST_F(LegListTest, DestinationIsTheLastLegsEndOrTheStartOfAFinalStop)
{
    Add(LegType::WALK, 1, 1, 2, 1);
    EXPECT_EQ(&CharacterMovement::DetermineDestinationSlot(legs), &board.At(2, 1));
    Add(LegType::STOP, 2, 1, 3, 1);
    EXPECT_EQ(&CharacterMovement::DetermineDestinationSlot(legs), &board.At(2, 1));
    legs.pop_back();
    Add(LegType::CRAWL_TO_STOP, 2, 1, 3, 1);
    EXPECT_EQ(&CharacterMovement::DetermineDestinationSlot(legs), &board.At(2, 1));
}

// The search runs from the back. The NOOP stays on its cell and is passed over, which leaves the
// walk north. The STOP towards the east then gives west, as the creature recoils, while the
// CRAWL_TO_STOP towards the south gives south unchanged.
TEST_F(LegListTest, LastDirectionSkipsLegsOnTheSpotAndInvertsOnlyAStop)
{
    Add(LegType::WALK, 1, 1, 1, 2);
    Add(LegType::NOOP, 1, 2, 1, 2);
    EXPECT_EQ(&CharacterMovement::DetermineLastDirection(legs), &Direction::NORTH);
    Add(LegType::STOP, 1, 2, 2, 2);
    EXPECT_EQ(&CharacterMovement::DetermineLastDirection(legs), &Direction::WEST);
    Add(LegType::CRAWL_TO_STOP, 2, 2, 2, 1);
    EXPECT_EQ(&CharacterMovement::DetermineLastDirection(legs), &Direction::SOUTH);
}

TEST_F(LegListTest, LastDirectionFailsWithoutALegThatChangesCell)
{
    Add(LegType::NOOP, 1, 1, 1, 1);
    // Two cells apart, so there is no single direction from one to the other, and this leg is
    // passed over like the NOOP.
    Add(LegType::WALK, 1, 1, 3, 1); // not an edge neighbour
    try {
        CharacterMovement::DetermineLastDirection(legs);
        // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
        FAIL() << "expected a failure";
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Unable to determine last direction");
    }
}

// A delay of zero must add no leg at all, as a leg of zero duration is refused. The positive delay
// adds 0.25, which with the walk's 0.5 makes 0.75.
TEST_F(LegListTest, DurationIsTheSumAndDelayLegOnlyWhenPositive)
{
    CharacterMovement::ConsiderAddingDelayLeg(legs, board.At(1, 1), 0.0f);
    EXPECT_TRUE(legs.empty());
    CharacterMovement::ConsiderAddingDelayLeg(legs, board.At(1, 1), 0.25f);
    Add(LegType::WALK, 1, 1, 2, 1);
    EXPECT_FLOAT_EQ(CharacterMovement::CalculateDuration(legs), 0.75f);
    EXPECT_EQ(legs[0]->Type(), LegType::NOOP);
}

TEST_F(LegListTest, RotationLegOnlyWhenFacingElsewhere)
{
    creature.SetDirection(Direction::EAST);
    CharacterMovement::ConsiderAddingRotationLeg(legs, creature, board.At(1, 1), Direction::EAST, a);
    EXPECT_TRUE(legs.empty());
    CharacterMovement::ConsiderAddingRotationLeg(legs, creature, board.At(1, 1), Direction::WEST, a);
    // Ends the test if the leg is missing, since the lines below read legs[0].
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_FLOAT_EQ(legs[0]->GetDuration(), 0.1f);
    auto& rotation = dynamic_cast<const Game::Moves::Animations::RotationLegAnimation&>(legs[0]->Animation());
    // Rotations are whole degrees, with east at 90 and west at 270.
    EXPECT_EQ(rotation.FromRotation(), 90);
    EXPECT_EQ(rotation.ToRotation(), 270);
}

// The two calls differ only in the fifth argument, 0.25 against 0, so the exception must come from
// that duration. The first plan is never written to the board, and the snail is still on 1,1 for
// the second call.
TEST(Planning, ZeroDurationLegIsRejected)
{
    Board board({".S"});
    Game::Characters::GroundMovement::DoCreateMove(board.At(1, 1), Direction::NORTH, 0.0f, 1, 0.25f, 0.3f,
                                                   board.assets);
    EXPECT_THROW(Game::Characters::GroundMovement::DoCreateMove(board.At(1, 1), Direction::NORTH, 0.0f, 1, 0.0f,
                                                                0.3f, board.assets),
                 Engine::ProgrammingError);
}

} // namespace

namespace {

// A solution move names a cell and a direction, and both must match the swipe. The move passes the
// question to the swiped creature's sequence. A pushed egg or a hatching is never swiped, so
// asking its sequence directly is a programming error and throws.
TEST(SolutionMatching, TheSwipedCreaturesSequenceAnswers)
{
    using Game::Solutions::SolutionMove;
    Board board({".E .o ."});
    auto move = board.Swipe(1, 1, Direction::EAST);
    EXPECT_TRUE(move->MatchesSolutionMove(SolutionMove(1, 1, Direction::EAST)));
    EXPECT_FALSE(move->MatchesSolutionMove(SolutionMove(1, 1, Direction::NORTH)));
    // This is the egg's cell. The egg does go east, but the swipe did not start there.
    EXPECT_FALSE(move->MatchesSolutionMove(SolutionMove(2, 1, Direction::EAST)));
    try {
        move->GetSequences().at(1)->MatchesSolutionMove(SolutionMove(2, 1, Direction::EAST));
        FAIL();
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "EggPushSequence should never be compared to solution move");
    }
    Board hatch({".H .o ."});
    auto jump = hatch.Swipe(1, 1, Direction::EAST);
    EXPECT_THROW(jump->GetSequences().at(1)->MatchesSolutionMove(SolutionMove(2, 1, Direction::EAST)),
                 Engine::ProgrammingError);
    try {
        // The hatching creature stays on its own cell, so its sequence has no fall to handle and
        // throws.
        jump->GetSequences().at(1)->HandleFatalFall();
        FAIL();
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "HatchSequence does not support fatal fall");
    }
}

} // namespace
