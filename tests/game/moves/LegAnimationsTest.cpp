// The poses that the leg animations give their creatures (and tiles and walls) at chosen progress values.
#include "TestBoard.h"

#include "game/moves/animations/CrawlLegAnimation.h"
#include "game/moves/animations/GoalReachedLegAnimation.h"
#include "game/moves/animations/HatchLegAnimation.h"
#include "game/moves/animations/RotationLegAnimationFactory.h"
#include "game/moves/animations/TranslationLegAnimation.h"

#include <gtest/gtest.h>

namespace {

using namespace TestBoards;
using Game::Moves::Configuration::CrawlLegConfiguration;
using Game::Moves::Configuration::TranslationLegConfiguration;
using Game::Moves::Core::LegType;

// Compares component by component with a small tolerance, because curve evaluation and rotations
// leave rounding errors that an exact comparison would reject.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Shared board for the animation tests, with templates that count how often an effect is created.
// A test calls Apply directly with chosen cells and progress values, so no move or scene time is
// involved.
class Animations : public ::testing::Test {
protected:
    Animations()
    {
        // The callback runs when the template is instantiated, so each created effect adds one to
        // the counter it was given. It keeps a pointer into the fixture, which therefore has to
        // outlive the board's use of the template.
        auto counting = [this](int* counter) {
            return Engine::Template{"effect", [counter](Engine::SceneObject&) { ++*counter; }};
        };
        board.assets.bounceParticles = counting(&bounces);
        board.assets.goalReachedParticles = counting(&goalEffects);
        board.assets.hatchingEggTemplate = counting(&hatchEffects);
    }

    // Rows run from north to south, so the goal is cell (1, 1), the grasshopper stands on (1, 2),
    // the snail on (2, 2) and the egg on (3, 2).
    Board board{{". . .", ".H .S .o", "G . ."}};
    int bounces = 0;
    int goalEffects = 0;
    int hatchEffects = 0;
    // Must stay below board: members are initialised in the order of their declaration, and this
    // reference is looked up in the finished board.
    Character& hopper = board.CharacterAt(1, 2);
};

TEST_F(Animations, TranslationFollowsItsCurvesWithOvershoot)
{
    // The first curve is the share of the way between the cells, the second the height. At
    // progress 0.5 they give 0.4 and 0.5, so going from x = 1 to x = 2 puts the creature at x =
    // 1.4 and y = 0.5.
    TranslationLegConfiguration cfg{LegType::STOP, Engine::KeyframeCurve{{0, 0}, {0.5f, 0.4f}, {1, 0}},
                                    Engine::KeyframeCurve::Linear(0.0f, 1.0f)};
    auto animation = cfg.Animate(hopper);
    animation->Apply(board.At(1, 2), board.At(2, 2), 0.5f, board.assets);
    ExpectNear(hopper.GetTransform().Position(), {1.4f, 0.5f, 2.0f});
    // The same animation with another destination starts from the origin cell again: x is back at
    // 1.0 and z is 2 + 0.4. Nothing is added to the previous pose.
    animation->Apply(board.At(1, 2), board.At(1, 3), 0.5f, board.assets);
    ExpectNear(hopper.GetTransform().Position(), {1.0f, 0.5f, 2.4f});
}

TEST_F(Animations, EmptyCurvesLeaveThatPartOfThePosition)
{
    // A height that no curve in this test produces, so it is clear that the walk below left y
    // alone.
    hopper.GetTransform().SetPosition({1.0f, 0.7f, 2.0f});
    TranslationLegConfiguration noHeight{LegType::WALK, Engine::KeyframeCurve::Linear(), {}};
    noHeight.Animate(hopper)->Apply(board.At(1, 2), board.At(2, 2), 0.25f, board.assets);
    ExpectNear(hopper.GetTransform().Position(), {1.25f, 0.7f, 2.0f});
    TranslationLegConfiguration onlyHeight{LegType::TAKE_OFF, {}, Engine::KeyframeCurve::Linear(0.0f, 2.0f)};
    // The destination is two cells east and one north, yet x stays at the 1.25 of the previous
    // animation. Only the height is written: 2 * 0.5 = 1.0.
    onlyHeight.Animate(hopper)->Apply(board.At(1, 2), board.At(3, 3), 0.5f, board.assets);
    ExpectNear(hopper.GetTransform().Position(), {1.25f, 1.0f, 2.0f});
}

TEST_F(Animations, FallsShrinkByHeightNotByProgress)
{
    // The board's fall scale curve maps height -2 to scale 0 and height 0 to scale 1. At progress
    // 0.25 the height is -4 * 0.25 = -1, which gives 0.5; a scale taken from progress would
    // differ.
    TranslationLegConfiguration fall{LegType::GROUND_TO_FALL, {}, Engine::KeyframeCurve::Linear(0.0f, -4.0f)};
    auto animation = fall.Animate(hopper);
    animation->Apply(board.At(1, 2), board.At(1, 2), 0.25f, board.assets); // height -1
    EXPECT_NEAR(hopper.GetTransform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(hopper.GetTransform().LocalScale().y, 0.5f, 1e-4f);
    animation->Apply(board.At(1, 2), board.At(1, 2), 1.0f, board.assets); // height -4, below the curve's keys
    EXPECT_NEAR(hopper.GetTransform().LocalScale().z, 0.0f, 1e-4f);
    // A walk at the same height keeps its scale.
    hopper.GetTransform().SetLocalScale(glm::vec3(1.0f));
    // Height -1 again, but the type is WALK. The shrinking depends on the leg type and not on the
    // height alone.
    TranslationLegConfiguration walkDown{LegType::WALK, {}, Engine::KeyframeCurve::Linear(0.0f, -4.0f)};
    walkDown.Animate(hopper)->Apply(board.At(1, 2), board.At(1, 2), 0.25f, board.assets);
    EXPECT_EQ(hopper.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(Animations, BounceOffACharacterFiresOnceAndAnEggGetsNoReaction)
{
    Character& snail = board.CharacterAt(2, 2);
    Engine::Animator& snailAnimator = *snail.GetAnimator();
    // The cell that is bounced off is the origin of the leg, here the snail's (2, 2). Three Apply
    // calls on one animation object must cause a single reaction.
    auto bounce = board.assets.lc->bounceToGround.Animate(hopper);
    bounce->Apply(board.At(2, 2), board.At(3, 2), 0.0f, board.assets);
    bounce->Apply(board.At(2, 2), board.At(3, 2), 0.5f, board.assets);
    bounce->Apply(board.At(2, 2), board.At(3, 2), 1.0f, board.assets);
    // TriggerCount counts how often a trigger was set. Consuming the trigger below clears the
    // pending state but not this count, so the count can still be compared at the end of the test.
    EXPECT_EQ(snailAnimator.TriggerCount("bouncedOn"), 1);
    EXPECT_TRUE(snailAnimator.ConsumeTrigger("bouncedOn"));
    EXPECT_FALSE(snailAnimator.ConsumeTrigger("bouncedOn"));
    EXPECT_EQ(bounces, 1);

    // This is a new animation object, so its first Apply could fire again. The origin (3, 2) holds
    // the egg, and the count staying at 1 shows that the occupant decides.
    board.assets.lc->bounceToFall.Animate(hopper)->Apply(board.At(3, 2), board.At(4, 2), 0.0f, board.assets);
    EXPECT_EQ(bounces, 1) << "the egg's cell makes no bounce effect";
    // A jump onto a creature is no bounce.
    board.assets.lc->jumpToBounce.Animate(hopper)->Apply(board.At(2, 2), board.At(3, 2), 0.0f, board.assets);
    EXPECT_EQ(snailAnimator.TriggerCount("bouncedOn"), 1);
}

TEST(RotationAnimation, TurnsTheShortWayAndClockwiseForAHalfTurn)
{
    Board board({".S"});
    Character& snail = board.CharacterAt(1, 1);
    // Angles are in degrees, clockwise from north. East is 90, and the half turn to west goes up
    // to 270 and not down to -90, so equal distances are settled clockwise.
    auto halfTurn = Game::Moves::Animations::RotationLegAnimationFactory::Create(snail, Direction::EAST, Direction::WEST);
    EXPECT_EQ(halfTurn->FromRotation(), 90);
    EXPECT_EQ(halfTurn->ToRotation(), 270);
    auto left = Game::Moves::Animations::RotationLegAnimationFactory::Create(snail, Direction::NORTH, Direction::WEST);
    // West is written as -90 here because the short way from north is a quarter turn to the left;
    // 270 would make the snail turn three quarters.
    EXPECT_EQ(left->ToRotation(), -90);
    auto southToNorth =
        Game::Moves::Animations::RotationLegAnimationFactory::Create(snail, Direction::SOUTH, Direction::NORTH);
    // North is 360 and not 0, so that interpolating from 180 keeps rising and the half turn runs
    // clockwise.
    EXPECT_EQ(southToNorth->ToRotation(), 360);

    halfTurn->Apply(board.At(1, 1), board.At(1, 1), 0.5f, board.assets);
    ExpectNear(snail.GetTransform().Forward(), {0.0f, 0.0f, -1.0f}); // facing south half-way
    // Goes back from 0.5 to 0.25, so the rotation must follow from the given progress alone: 90 +
    // 180 * 0.25 = 135 degrees, which is south-east.
    halfTurn->Apply(board.At(1, 1), board.At(1, 1), 0.25f, board.assets);
    ExpectNear(snail.GetTransform().Forward(), {std::sqrt(0.5f), 0.0f, -std::sqrt(0.5f)}); // clockwise from east
    halfTurn->Apply(board.At(1, 1), board.At(1, 1), 3.0f, board.assets);
    ExpectNear(snail.GetTransform().Forward(), {-1.0f, 0.0f, 0.0f}); // clamped at the end
}

// The rotation curve runs from 0 to 1 and stands for a half turn, so progress 0.5 is a quarter
// turn and 1.0 leaves the tile upside down.
TEST_F(Animations, GoalFlipRollsTheTileAwayCarryingTheCharacter)
{
    // After a quarter turn the tile's up axis points along the direction of the flip, which tells
    // the four rotation axes and their signs apart.
    struct Roll {
        const Direction* direction;
        glm::vec3 upHalfWay;
    };
    for (const Roll& roll : {Roll{&Direction::NORTH, {0, 0, 1}}, Roll{&Direction::EAST, {1, 0, 0}},
                             Roll{&Direction::SOUTH, {0, 0, -1}}, Roll{&Direction::WEST, {-1, 0, 0}}}) {
        // Each direction gets a new board, because a flip turns the tile and moves the character
        // under it. The counting template is taken over from the fixture so that goalEffects sums
        // over the four boards.
        Board b({"G .S"});
        b.assets.goalReachedParticles = board.assets.goalReachedParticles;
        Slot& goal = b.At(1, 1);
        Character& snail = b.CharacterAt(2, 1);
        Engine::SceneObject& tile = *goal.GetThePlatform();
        Game::Moves::Animations::GoalReachedLegAnimation flip(snail, *roll.direction,
                                                              b.assets.lc->goalReachedTileRotationCurve,
                                                              b.assets.lc->goalReachedCharacterScaleCurve);
        EXPECT_EQ(flip.Type(), LegType::GOAL_REACHED);
        flip.Apply(goal, goal, 0.5f, b.assets);
        // The character becomes a child of the tile and so turns with it; the animation itself
        // only has to change the character's scale.
        EXPECT_EQ(snail.GetSceneObject().Parent(), &tile);
        ExpectNear(tile.GetTransform().Up(), roll.upHalfWay);
        EXPECT_NEAR(snail.GetTransform().LocalScale().x, 0.5f, 1e-4f);
        flip.Apply(goal, goal, 1.0f, b.assets);
        ExpectNear(tile.GetTransform().Up(), {0, -1, 0});
        EXPECT_NEAR(snail.GetTransform().LocalScale().y, 0.0f, 1e-4f);
    }
    EXPECT_EQ(goalEffects, 4) << "one effect per flip, at its first frame";
}

TEST_F(Animations, CrawlFlattensTheCrawlerAndSinksTheWall)
{
    Engine::SceneObject* wall = board.scene.CreateObject("wall");
    wall->GetTransform().SetLocalPosition({1.5f, 0.0f, 2.0f});
    // The curves are, in order, the way between the cells, the crawler's vertical scale and the
    // wall's height. The last two return to their first value at the end.
    CrawlLegConfiguration cfg{LegType::CRAWL, Engine::KeyframeCurve::Linear(),
                              Engine::KeyframeCurve{{0, 1}, {0.5f, 0.5f}, {1, 1}},
                              Engine::KeyframeCurve{{0, 0}, {0.5f, -0.5f}, {1, 0}}};
    // A crawl has no height curve, so the 0.2 must still be there after Apply.
    hopper.GetTransform().SetPosition({1.0f, 0.2f, 2.0f});
    auto animation = cfg.Animate(hopper, wall);
    animation->Apply(board.At(1, 2), board.At(2, 2), 0.5f, board.assets);
    ExpectNear(hopper.GetTransform().Position(), {1.5f, 0.2f, 2.0f});
    ExpectNear(hopper.GetTransform().LocalScale(), {1.0f, 0.5f, 1.0f});
    ExpectNear(wall->GetTransform().LocalPosition(), {1.5f, -0.5f, 2.0f});
    animation->Apply(board.At(1, 2), board.At(2, 2), 1.0f, board.assets);
    ExpectNear(wall->GetTransform().LocalPosition(), {1.5f, 0.0f, 2.0f});
}

TEST_F(Animations, HatchHidesTheEggOnceAndGrowsTheCharacter)
{
    Egg& egg = *board.At(3, 2).GetEgg();
    // The character exists before the animation starts and has scale zero, so it stays invisible
    // until the first Apply makes it grow.
    Character& chick = *egg.InstantiateCharacter();
    EXPECT_EQ(chick.GetTransform().LocalScale(), glm::vec3(0.0f));
    // A copy, so that the scale curve can be replaced here without touching the board's shared
    // configuration.
    auto cfg = board.assets.lc->hatch;
    cfg.characterScale = Engine::KeyframeCurve::Linear();
    auto animation = cfg.Animate(egg, chick);
    EXPECT_EQ(animation->Type(), LegType::HATCH);
    animation->Apply(board.At(3, 2), board.At(3, 2), 0.25f, board.assets);
    // The egg disappears completely on the first Apply, whatever the progress, while the
    // character's scale follows the curve.
    EXPECT_EQ(egg.GetTransform().LocalScale(), glm::vec3(0.0f));
    EXPECT_NEAR(chick.GetTransform().LocalScale().x, 0.25f, 1e-4f);
    animation->Apply(board.At(3, 2), board.At(3, 2), 1.0f, board.assets);
    EXPECT_EQ(hatchEffects, 1);
    EXPECT_NEAR(chick.GetTransform().LocalScale().z, 1.0f, 1e-4f);
}

TEST(AnimatorTest, ParametersTriggersAndStateTime)
{
    Engine::Scene scene;
    auto* animator = scene.CreateObject("a")->AddComponent<Engine::Animator>();
    // A parameter that was never set reads as false and is no error.
    EXPECT_FALSE(animator->GetBool("moving"));
    animator->SetBool("moving", true);
    EXPECT_TRUE(animator->GetBool("moving"));
    animator->SetTrigger("bouncedOn");
    animator->SetTrigger("bouncedOn");
    EXPECT_EQ(animator->TriggerCount("bouncedOn"), 2);
    EXPECT_TRUE(animator->ConsumeTrigger("bouncedOn"));
    // Two settings do not queue up: one consumption clears the trigger.
    EXPECT_FALSE(animator->IsTriggerPending("bouncedOn"));
    animator->cycleDuration = 2.0f;
    animator->Play("idle", 0.25f);
    // Half a second of a two second cycle is 0.25, added to the starting offset of 0.25.
    scene.Update(0.5f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-5f);
}

} // namespace
