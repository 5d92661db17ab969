// Running legs with spill time, moves over several sequences, goal-reached reporting and the walking switch.
#include "TestBoard.h"

#include "game/moves/core/LegTypes.h"
#include "game/moves/sequences/CharacterSequence.h"

#include <gtest/gtest.h>

namespace {

using namespace TestBoards;
using Game::Moves::Core::Leg;
using Game::Moves::Core::LegList;
using Game::Moves::Core::LegType;
using Game::Moves::Core::LegTypes;
using Game::Moves::Core::Move;
using Game::Moves::Sequences::CharacterSequence;

// Records the progress values it is applied with.
class Recording : public Game::Moves::Animations::LegAnimation {
public:
    // The vector belongs to the test and must outlive the animation, as only its address is kept.
    Recording(LegType type, std::vector<float>* calls) : type_(type), calls_(calls) {}
    void Apply(Slot&, Slot&, float progress, const Game::Assets::SharedAssets&) override { calls_->push_back(progress); }
    LegType Type() const override { return type_; }

private:
    LegType type_;
    std::vector<float>* calls_;
};

// Builds legs and sequences by hand, so that timing can be tested without curves or movement
// rules. All legs share the same two cells; only their type and duration matter here.
class LegsTest : public ::testing::Test {
protected:
    Board board{{".S . ."}};
    std::vector<float> first, second, third;

    // Each leg owns its own recorder, but several may write into the same vector when a test does
    // not look at the values.
    std::unique_ptr<Leg> MakeLeg(LegType type, float duration, std::vector<float>* calls)
    {
        return std::make_unique<Leg>(std::make_unique<Recording>(type, calls), board.At(1, 1), board.At(2, 1),
                                     duration);
    }
    std::unique_ptr<CharacterSequence> MakeSequence(LegList legs)
    {
        return std::make_unique<CharacterSequence>(std::move(legs), board.At(1, 1), board.At(2, 1), board.assets,
                                                   board.CharacterAt(1, 1), Direction::EAST, true);
    }
};

TEST_F(LegsTest, SpillTimeCarriesIntoTheNextLegInTheSameUpdate)
{
    LegList legs;
    // Binary-exact times, so that the float sums land exactly on the legs' ends.
    legs.push_back(MakeLeg(LegType::WALK, 0.25f, &first));
    legs.push_back(MakeLeg(LegType::WALK, 0.5f, &second));
    auto sequence = MakeSequence(std::move(legs));

    // The first leg uses 0.25 of the 0.375 s. The remaining 0.125 s goes to the second leg at
    // once, which is 0.125 / 0.5 = 0.25 of its duration.
    EXPECT_FALSE(sequence->Apply(0.375f));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0], 1.0f);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FLOAT_EQ(second[0], 0.25f);
    EXPECT_EQ(sequence->GetStartedLegs().size(), 2u);
    EXPECT_FALSE(sequence->IsFinished());

    // 0.125 + 0.375 = 0.5 s completes the second leg exactly, and Apply reports the end in that
    // same update.
    EXPECT_TRUE(sequence->Apply(0.375f));
    EXPECT_FLOAT_EQ(second.back(), 1.0f);
    EXPECT_TRUE(sequence->IsFinished());
    // A finished sequence is not touched again.
    EXPECT_TRUE(sequence->Apply(1.0f));
    // Still the two calls from before, so the extra second did not reach the animation.
    EXPECT_EQ(second.size(), 2u);
}

TEST_F(LegsTest, EveryLegGetsItsFinalProgressEvenWithNoTimeLeft)
{
    LegList legs;
    legs.push_back(MakeLeg(LegType::NOOP, 0.25f, &first));
    legs.push_back(MakeLeg(LegType::WALK, 0.25f, &second));
    legs.push_back(MakeLeg(LegType::STOP, 0.25f, &third));
    auto sequence = MakeSequence(std::move(legs));
    // Far more than the 0.75 s of all legs together. Each leg must still be applied once with
    // exactly 1, or a long frame would skip its final pose and its effects.
    EXPECT_TRUE(sequence->Apply(10.0f));
    EXPECT_EQ(first, std::vector<float>{1.0f});
    EXPECT_EQ(second, std::vector<float>{1.0f});
    EXPECT_EQ(third, std::vector<float>{1.0f});
    // Legs that began in the same update are all reported, and they stay in the list until the
    // caller clears it.
    ASSERT_EQ(sequence->GetStartedLegs().size(), 3u);
    sequence->ClearStartedLegs();
    EXPECT_TRUE(sequence->GetStartedLegs().empty());
}

TEST_F(LegsTest, AFinishedSequenceIsLeftAloneWhileAnotherRuns)
{
    LegList shortLegs, longLegs;
    shortLegs.push_back(MakeLeg(LegType::WALK, 0.1f, &first));
    longLegs.push_back(MakeLeg(LegType::WALK, 1.0f, &second));
    Move::SequenceList sequences;
    sequences.push_back(MakeSequence(std::move(shortLegs)));
    sequences.push_back(MakeSequence(std::move(longLegs)));
    Move move(std::move(sequences));
    // The short sequence ends within this update, but the move is finished only when all its
    // sequences are.
    EXPECT_FALSE(move.Apply(0.2f));
    EXPECT_FALSE(move.Apply(0.2f));
    // One call from the first update; the second update passed the finished sequence over.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_TRUE(move.Apply(0.6f));
}

TEST_F(LegsTest, WalkingCycleRunsWhileTheCharacterReallyMoves)
{
    LegList legs;
    legs.push_back(MakeLeg(LegType::NOOP, 0.1f, &first));
    // Shares a vector with the waiting leg, since this test looks only at the animator.
    legs.push_back(MakeLeg(LegType::ROTATION, 0.1f, &first));
    legs.push_back(MakeLeg(LegType::WALK, 0.2f, &second));
    legs.push_back(MakeLeg(LegType::GOAL_REACHED, 0.5f, &third));
    auto sequence = MakeSequence(std::move(legs));
    Engine::Animator& animator = *board.CharacterAt(1, 1).GetAnimator();
    // Advances one frame and clears the started legs, then reads the walking switch. The frames
    // end at 0.05, 0.15, 0.25, 0.35, 0.45 and 1.45 s; the walk lasts from 0.2 to 0.4 s.
    auto frame = [&](float dt) {
        sequence->Apply(dt);
        sequence->ClearStartedLegs();
        return animator.GetBool("moving");
    };
    EXPECT_FALSE(frame(0.05f)) << "waiting";
    EXPECT_FALSE(frame(0.1f)) << "turning";
    EXPECT_TRUE(frame(0.1f)) << "walking";
    EXPECT_TRUE(frame(0.1f));
    EXPECT_FALSE(frame(0.1f)) << "the goal leg has started";
    EXPECT_FALSE(frame(1.0f));
}

TEST_F(LegsTest, PushedLegsDoNotPlayTheWalkingCycleUntilSomethingElseStarts)
{
    LegList legs;
    legs.push_back(MakeLeg(LegType::PUSHED, 0.2f, &first));
    legs.push_back(MakeLeg(LegType::GROUND_TO_FALL, 0.2f, &second));
    auto sequence = MakeSequence(std::move(legs));
    Engine::Animator& animator = *board.CharacterAt(1, 1).GetAnimator();
    // Half-way through the push: the creature changes place, but not by walking.
    sequence->Apply(0.1f);
    sequence->ClearStartedLegs();
    EXPECT_FALSE(animator.GetBool("moving"));
    // At 0.25 s the fall has begun, and that start turns the switch on.
    sequence->Apply(0.15f);
    EXPECT_TRUE(animator.GetBool("moving"));
    sequence->ClearStartedLegs();
    sequence->Apply(0.2f);
    EXPECT_FALSE(animator.GetBool("moving")) << "legs finished";
}

// Plays a move as the level driver does and counts the goal-reached answers.
struct Playback {
    int goalAnswers = 0;
    // -1 means that no answer has come yet.
    int framesUntilAnswer = -1;
    int frames = 0;
    bool stateUpdatedBeforeEnd = false;
};

// Runs the move in steps of dt until it ends. The order within a frame matters: apply, mark the
// sequences whose goal leg has just started, clear the started legs, and only then ask the move
// whether the goal was reached.
Playback Play(Move& move, float dt)
{
    Playback p;
    bool done = false;
    // The limit lets a move that never finishes end in failed expectations instead of a hanging
    // test.
    while (!done && p.frames < 10000) {
        done = move.Apply(dt);
        ++p.frames;
        for (const auto& sequence : move.GetSequences()) {
            for (const Leg* leg : sequence->GetStartedLegs())
                if (leg->Type() == LegType::GOAL_REACHED) sequence->SetGoalReached();
            // Without this the goal leg would be found again in later frames and the goal marked
            // again.
            sequence->ClearStartedLegs();
        }
        if (move.JustReachedGoalAndFinishedOtherSequences()) {
            ++p.goalAnswers;
            if (p.framesUntilAnswer < 0) p.framesUntilAnswer = p.frames;
            move.EnsureLevelStateUpdated();
            if (!done) p.stateUpdatedBeforeEnd = true;
        }
    }
    // Needed for moves that never give a goal answer. After an answer this is a second call, which
    // must leave the board as it is.
    move.EnsureLevelStateUpdated();
    return p;
}

TEST(GoalReporting, OnceWhenTheOnlySequenceStartsItsGoalLeg)
{
    Board board({".L . G"});
    // Already facing the swipe direction, so no rotation leg delays the walk.
    board.CharacterAt(1, 1).SetDirection(Direction::EAST);
    auto move = board.Swipe(1, 1, Direction::EAST); // walk 0.25 twice, then the goal leg 0.5
    Playback p = Play(*move, 0.1f);
    EXPECT_EQ(p.goalAnswers, 1);
    EXPECT_EQ(p.framesUntilAnswer, 5) << "the goal leg starts in the fifth frame (0.5 s)";
    EXPECT_TRUE(p.stateUpdatedBeforeEnd);
    // The ladybug is gone and its goal has become a plain platform.
    EXPECT_EQ(board.Text(), ". . .");
}

TEST(GoalReporting, WaitsUntilTheOtherPushedCreaturesHaveFinished)
{
    // The snail is pushed onto the goal under the egg; the egg, pushed after it, is still moving when the snail's
    // goal leg starts (0.4 s) and finishes at 0.5 s.
    Board board({".E .S Go ."});
    board.CharacterAt(1, 1).SetDirection(Direction::EAST);
    auto move = board.Swipe(1, 1, Direction::EAST);
    ASSERT_EQ(Describe(*move), "C 1,1>2,1 WALK | C 2,1>3,1 NOOP PUSHED GOAL_REACHED | E 3,1>4,1 NOOP PUSHED");
    int answers = 0;
    int answeredAtFrame = -1;
    bool done = false;
    for (int frame = 1; !done && frame < 1000; ++frame) {
        // The snail waits 0.1 s and is pushed for 0.3 s, so its goal leg starts around frame 8.
        // The answer has to wait about two frames more for the egg, yet comes before the goal leg
        // itself is over.
        done = move->Apply(0.05f);
        for (const auto& sequence : move->GetSequences()) {
            for (const Leg* leg : sequence->GetStartedLegs())
                if (leg->Type() == LegType::GOAL_REACHED) sequence->SetGoalReached();
            sequence->ClearStartedLegs();
        }
        if (move->JustReachedGoalAndFinishedOtherSequences()) {
            ++answers;
            answeredAtFrame = frame;
            move->EnsureLevelStateUpdated();
        }
    }
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answeredAtFrame, 10) << "at 0.5 s, when the egg has arrived";
    // The pusher entered the snail's cell before the snail's own update: the cell keeps the pusher.
    EXPECT_EQ(board.Text(), ". .E . .o");
}

TEST(MoveOperations, MergeWithAppendsInOrderAndIgnoresAMissingMove)
{
    Board board({".S .S ."});
    // The neighbouring snail blocks the way, so this move only turns and stops on its own cell.
    auto move = board.Swipe(1, 1, Direction::EAST);
    move->MergeWith(nullptr);
    EXPECT_EQ(move->GetSequences().size(), 1u);
    move->MergeWith(board.Swipe(2, 1, Direction::EAST));
    EXPECT_EQ(Describe(*move), "C 1,1>1,1 ROTATION STOP | C 2,1>3,1 ROTATION WALK");
    // The main destination stays that of the first sequence, whatever is merged in later.
    EXPECT_EQ(&move->GetMainDestinationSlot(), &board.At(1, 1));
    EXPECT_TRUE(move->CountsAsMove()) << "the second sequence changes cell";
}

TEST(LegTypesTest, Classification)
{
    // Goes through all leg types and uses their names as the expected classification, so a new
    // type is covered as soon as it is counted and named.
    for (int i = 0; i < Game::Moves::Core::LEG_TYPE_COUNT; ++i) {
        auto t = static_cast<LegType>(i);
        std::string name(Game::Moves::Core::LegTypeName(t));
        EXPECT_EQ(LegTypes::IsBounce(t), name.rfind("BOUNCE_TO_", 0) == 0) << name;
        // "_TO_FALL" has 8 characters. The length check comes first because the subtraction would
        // wrap around for a shorter name.
        EXPECT_EQ(LegTypes::IsFall(t), name.size() > 8 && name.substr(name.size() - 8) == "_TO_FALL") << name;
        LegType back{};
        ASSERT_TRUE(Game::Moves::Core::LegTypeForName(name, back));
        EXPECT_EQ(back, t);
    }
    EXPECT_EQ(Game::Moves::Core::LegTypeName(LegType::HATCH), "HATCH");
}

} // namespace
