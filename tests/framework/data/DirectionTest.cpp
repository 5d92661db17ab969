/*
 * Checks the four compass directions, turning angles between them, and a record holding one
 * neighbour per direction. Directions are shared instances, so most tests compare addresses: every
 * lookup must return the very object, not an equal copy. Neighbours refer to scene objects without
 * keeping them alive, and a destroyed object has to read as an empty slot. Faults are checked
 * through their exact message texts.
 */
#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "framework/data/Direction.h"
#include "framework/data/Neighbors.h"
#include "framework/data/Turns.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using Quillon::Data::Spatial::Direction;
using Quillon::Data::Spatial::Neighbors;
using Quillon::Data::Spatial::Turns;

namespace {

// Turns a failure into its message so that it can be compared directly. Without one, the fixed
// text makes the comparison fail readably; exceptions of other types pass through and fail the
// test.
std::string FailureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Engine::ProgrammingError& e) {
        return e.what();
    }
    return "(no failure)";
}

TEST(DirectionTest, InstancesAndOrderOfAll)
{
    struct Case {
        const Direction* direction;
        int x, z, yRotation;
        const char* name;
    };
    const Case cases[] = {{&Direction::NORTH, 0, 1, 0, "N"},
                          {&Direction::WEST, -1, 0, -90, "W"},
                          {&Direction::EAST, 1, 0, 90, "E"},
                          {&Direction::SOUTH, 0, -1, 180, "S"}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        // The order north, west, east, south is part of the contract, and the entries are pointers
        // to the shared instances.
        EXPECT_EQ(Direction::ALL[i], c.direction) << c.name;
        EXPECT_EQ(c.direction->x, c.x) << c.name;
        EXPECT_EQ(c.direction->z, c.z) << c.name;
        EXPECT_EQ(c.direction->yRotation, c.yRotation) << c.name;
        EXPECT_EQ(c.direction->name, c.name);
        EXPECT_EQ(&Direction::Of(c.x, c.z), c.direction) << c.name;
        EXPECT_EQ(&Direction::ForName(c.name), c.direction) << c.name;
        EXPECT_EQ(c.direction->ToVector3(), glm::vec3(c.x, 0, c.z)) << c.name;
    }
}

TEST(DirectionTest, ConstructorRejectsStepsOutsideOneInXFirst)
{
    EXPECT_EQ(FailureOf([] { Direction d(2, 0, 0, "X"); }), "Invalid x: 2");
    EXPECT_EQ(FailureOf([] { Direction d(0, -2, 0, "X"); }), "Invalid z: -2");
    // Both steps are out of range, and x is the one reported.
    EXPECT_EQ(FailureOf([] { Direction d(-5, 7, 0, "X"); }), "Invalid x: -5");
}

TEST(DirectionTest, OfFailsForStepsWithoutDirection)
{
    // (1, 1) is within the constructor's limits but belongs to none of the four directions, so the
    // lookup has a failure of its own.
    EXPECT_EQ(FailureOf([] { Direction::Of(1, 1); }), "Invalid values for Direction: (1, 1)");
    EXPECT_EQ(FailureOf([] { Direction::Of(0, 0); }), "Invalid values for Direction: (0, 0)");
    EXPECT_EQ(FailureOf([] { Direction::Of(2, 0); }), "Invalid values for Direction: (2, 0)");
    EXPECT_EQ(FailureOf([] { Direction::Of(-1, -1); }), "Invalid values for Direction: (-1, -1)");
    EXPECT_EQ(&Direction::Of(0, -1), &Direction::SOUTH);
}

TEST(DirectionTest, ForNameIsExact)
{
    EXPECT_EQ(FailureOf([] { Direction::ForName("n"); }), "Couldn't find Direction with name: n");
    // Two spaces in the message: one ends the fixed text, the other belongs to the name.
    EXPECT_EQ(FailureOf([] { Direction::ForName(" N"); }), "Couldn't find Direction with name:  N");
    EXPECT_EQ(FailureOf([] { Direction::ForName(""); }), "Couldn't find Direction with name: ");
}

TEST(DirectionTest, InverseSwapsOppositesAndTwiceIsTheSameInstance)
{
    EXPECT_EQ(&Direction::NORTH.Inverse(), &Direction::SOUTH);
    EXPECT_EQ(&Direction::SOUTH.Inverse(), &Direction::NORTH);
    EXPECT_EQ(&Direction::WEST.Inverse(), &Direction::EAST);
    EXPECT_EQ(&Direction::EAST.Inverse(), &Direction::WEST);
    // Inverting twice has to come back to the same object, not just to equal steps.
    for (const Direction* d : Direction::ALL) EXPECT_EQ(&d->Inverse().Inverse(), d) << d->name;
}

TEST(DirectionTest, IsComparesSteps)
{
    EXPECT_TRUE(Direction::NORTH.Is(Direction::NORTH));
    EXPECT_FALSE(Direction::NORTH.Is(Direction::SOUTH));
    EXPECT_FALSE(Direction::WEST.Is(Direction::EAST));
}

TEST(DirectionTest, DominantDirection)
{
    struct Case {
        glm::vec3 from, to;
        const Direction* expected;
    };
    // The axis with the larger absolute difference wins, and a tie goes to z. On z, only a
    // positive difference gives north, so no movement at all ends as south. From (1, 1) to (4, 2)
    // the differences are 3 and 1, hence east.
    const Case cases[] = {
        {{0, 0, 0}, {1, 5, -1}, &Direction::SOUTH},  // tie between the axes, y ignored
        {{0, 0, 0}, {-2, 0, 1}, &Direction::WEST},
        {{0, 0, 0}, {0.5f, 0, 0.5f}, &Direction::NORTH},
        {{0, 0, 0}, {0, 0, 0}, &Direction::SOUTH},
        {{3, 1, 3}, {3, 9, 3}, &Direction::SOUTH},
        {{1, 0, 1}, {4, 0, 2}, &Direction::EAST},
        {{1, 0, 1}, {1.5f, 0, 3}, &Direction::NORTH},
        {{1, 0, 1}, {0.9f, 0, -3}, &Direction::SOUTH},
    };
    for (const Case& c : cases)
        EXPECT_EQ(&Direction::GetDominantDirection(c.from, c.to), c.expected)
            << c.to.x << "," << c.to.z << " -> " << c.expected->name;
}

TEST(DirectionTest, ToRotationTurnsNorthOntoTheDirection)
{
    for (const Direction* d : Direction::ALL) {
        // North is the step (0, 0, 1), so rotating that vector has to give the direction's own
        // step. The tolerance absorbs rounding in the rotation.
        glm::vec3 forward = d->ToRotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(forward.x, static_cast<float>(d->x), 1e-5f) << d->name;
        EXPECT_NEAR(forward.y, 0.0f, 1e-5f) << d->name;
        EXPECT_NEAR(forward.z, static_cast<float>(d->z), 1e-5f) << d->name;
    }
}

TEST(DirectionTest, RandomCoversAllFourFromTheSharedSource)
{
    // The fixed seed makes the draws repeatable; 200 of them leave practically no chance of
    // missing one of four directions.
    Engine::Random::SeedShared(7);
    std::set<const Direction*> seen;
    for (int i = 0; i < 200; ++i) seen.insert(&Direction::Random());
    EXPECT_EQ(seen.size(), 4u);

    Engine::Random::SeedShared(11);
    const Direction* first = &Direction::Random();
    // The same seed again must give the same first direction, which shows that the draw comes from
    // the shared source.
    Engine::Random::SeedShared(11);
    EXPECT_EQ(&Direction::Random(), first);
}

TEST(TurnsTest, TurnDeltaPrefersRightOnHalfTurns)
{
    struct Case {
        int from, to, expected;
    };
    // Results lie above -180 and up to 180, with positive meaning right. From 90 to -90 is -180,
    // which becomes 180. Full turns drop out: -900 + 1080 = 180 and 1000 - 1080 = -80.
    const Case cases[] = {
        {90, -90, 180}, {-90, 90, 180}, {180, 0, 180}, {0, 180, 180}, {0, -90, -90}, {180, -90, 90},
        {0, 720, 0},    {0, 90, 90},    {0, 270, -90}, {-90, 180, -90}, {0, -181, 179}, {0, 181, -179},
        {0, -180, 180}, {10, 10, 0},    {0, -900, 180}, {0, 1000, -80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Turns::GetTurnDeltaPreferringRight(c.from, c.to), c.expected) << c.from << " -> " << c.to;
}

class NeighborsTest : public ::testing::Test {
protected:
    // Must stay the first member: the pointers below are created from it, in order of declaration,
    // and the objects belong to it.
    Engine::Scene scene;
    Engine::SceneObject* a = scene.CreateObject("a");
    Engine::SceneObject* b = scene.CreateObject("b");
    Engine::SceneObject* c = scene.CreateObject("c");
    Neighbors neighbors;
};

TEST_F(NeighborsTest, SetAndGetPerDirection)
{
    neighbors.SetForDirection(Direction::NORTH, a);
    neighbors.SetForDirection(Direction::EAST, b);
    EXPECT_EQ(neighbors.GetForDirectionOrNull(Direction::NORTH), a);
    EXPECT_EQ(neighbors.GetForDirectionOrNull(Direction::EAST), b);
    EXPECT_EQ(neighbors.GetForDirectionOrNull(Direction::WEST), nullptr);
    EXPECT_EQ(neighbors.GetForDirectionOrNull(Direction::SOUTH), nullptr);
    EXPECT_EQ(neighbors.north.Get(), a);
    EXPECT_EQ(neighbors.east.Get(), b);

    // Setting null clears the slot.
    neighbors.SetForDirection(Direction::NORTH, nullptr);
    EXPECT_EQ(neighbors.GetForDirectionOrNull(Direction::NORTH), nullptr);
}

TEST_F(NeighborsTest, DirectionOfFindsTheFirstFieldInOrder)
{
    // South is filled before west, yet west is found: the fixed order of the fields counts, not
    // the order of setting.
    neighbors.SetForDirection(Direction::SOUTH, a);
    neighbors.SetForDirection(Direction::WEST, a);
    neighbors.SetForDirection(Direction::EAST, b);
    EXPECT_EQ(neighbors.GetDirectionOfOrNull(a), &Direction::WEST);
    EXPECT_EQ(neighbors.GetDirectionOfOrNull(b), &Direction::EAST);
    EXPECT_EQ(neighbors.GetDirectionOfOrNull(c), nullptr);
    // The cast picks the pointer overload. North is empty here, and a null search must still not
    // match it.
    EXPECT_EQ(neighbors.GetDirectionOfOrNull(static_cast<Engine::SceneObject*>(nullptr)), nullptr);
    EXPECT_EQ(neighbors.GetDirectionOfOrNull(Engine::Ref<Engine::SceneObject>()), nullptr);
}

TEST_F(NeighborsTest, DestroyedObjectsReadAsEmpty)
{
    neighbors.SetForDirection(Direction::NORTH, a);
    neighbors.SetForDirection(Direction::SOUTH, b);
    // Taken while the object is alive. After the immediate destruction the raw pointer dangles, so
    // the last lookup goes through this reference.
    Engine::Ref<Engine::SceneObject> refToA(a);

    scene.Destroy(b, Engine::DestroyMode::SAFE);  // queued: still there until the end of the frame
    // The object still exists at this point, but being queued for destruction already counts as
    // gone.
    EXPECT_EQ(neighbors.GetDirectionOfOrNull(b), nullptr);

    scene.Destroy(a, Engine::DestroyMode::IMMEDIATE);
    EXPECT_EQ(neighbors.GetForDirectionOrNull(Direction::NORTH), nullptr);
    EXPECT_EQ(neighbors.GetDirectionOfOrNull(refToA), nullptr);
}

TEST_F(NeighborsTest, InvalidDirectionMessage)
{
    // The constructor allows this, as each step is within one, but there is no slot for it.
    // Setting fails, while reading just gives null.
    Direction diagonal(1, -1, 45, "NE");
    EXPECT_EQ(std::string(Neighbors::InvalidDirectionException(diagonal).what()),
              "Invalid DirectionVector supplied: 1, -1");
    EXPECT_EQ(FailureOf([&] { neighbors.SetForDirection(diagonal, a); }), "Invalid DirectionVector supplied: 1, -1");
    EXPECT_EQ(neighbors.GetForDirectionOrNull(diagonal), nullptr);
}

} // namespace
