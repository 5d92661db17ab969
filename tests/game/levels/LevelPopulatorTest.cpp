/*
 * Checks how LevelPopulator turns a blueprint into a live board: a grid of slots with a border
 * around the platforms, walls shared by two cells, and creatures placed in their slots. The Board
 * fixture builds the scene, the containers and the populator, then tests call Build and inspect
 * the result through At or the containers. Later tests rebuild or clear the board, where the
 * destroy strategy decides whether old objects go at once or at the end of the frame. Slot
 * references belong to one build, so they must be fetched again after the next.
 */
#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "framework/data/Direction.h"
#include "game/assets/PlaceholderTemplates.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/levels/LevelPopulator.h"
#include "game/slots/Slot.h"
#include "game/slots/Wall.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

using namespace Game::Levels;
using Game::Characters::CharacterType;
using Game::Slots::Slot;
using Quillon::Data::Spatial::Direction;
using ::testing::HasSubstr;

namespace {

// Degrees about the local y axis, meaningful here for tiles that are turned but not tipped over.
float Yaw(const Engine::Transform& t) { return t.LocalEulerAngles().y; }

// Positions go through float transforms, so they are compared by distance and not for exact
// equality.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }

// The level object with its board containers and a populator wired to placeholder templates.
class Board : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tile turns and creature facings are random. The fixed seed makes them repeat from run to
        // run, which the checks for more than one facing depend on.
        Engine::Random::SeedShared(7);
        assets = Game::Assets::PlaceholderTemplates::MakeSharedAssets();
        theme = Game::Assets::PlaceholderTemplates::MakeTheme();
        levelObject = scene.CreateObject("Level");
        populator = levelObject->AddComponent<LevelPopulator>();
        populator->level = levelObject;
        // The four containers are children of the level object. Clearing the board must spare them
        // while removing whatever else sits beside them.
        populator->slotsParent = scene.CreateObject("Slots", levelObject);
        populator->wallsParent = scene.CreateObject("Walls", levelObject);
        populator->charactersParent = scene.CreateObject("Characters", levelObject);
        populator->eggsParent = scene.CreateObject("Eggs", levelObject);
        populator->a = &assets;
    }

    // Immediate destruction is the default, so a second Build in a test does not leave the old
    // board in the containers.
    LevelPopulation Build(const LevelBlueprint& blueprint, DestroyStrategy strategy = DestroyStrategy::IMMEDIATE)
    {
        return populator->PopulateFromBlueprint(blueprint, theme, strategy);
    }
    // Bounds are checked by at(), so a wrong cell throws instead of reading past the grid. The
    // returned slot lasts only as long as the current board.
    Slot& At(int x, int z) { return *populator->Grid().at(x).at(z); }

    Engine::Scene scene;
    Game::Assets::SharedAssets assets;
    Game::Assets::Theme theme;
    Engine::SceneObject* levelObject = nullptr;
    LevelPopulator* populator = nullptr;
};

// Platforms at x 1..3 and z 1..2, a goal at (3, 2).
LevelBlueprint SixTiles()
{
    std::vector<PlatformBlueprint> platforms;
    for (int x = 1; x <= 3; ++x)
        for (int z = 1; z <= 2; ++z) platforms.push_back({x, z, x == 3 && z == 2});
    return LevelBlueprint(platforms, {}, {}, {}, {});
}

} // namespace

TEST_F(Board, GridSizeNamesPositionsAndNeighborsOnTheEdges)
{
    const LevelPopulation population = Build(SixTiles());
    // Platforms reach x 3 and z 2. With a border cell on both sides the grid runs over x 0 to 4
    // and z 0 to 3, giving 5 * 4 = 20 slots.
    ASSERT_EQ(population.slots.size(), 20u);
    ASSERT_EQ(populator->Grid().size(), 5u);
    ASSERT_EQ(populator->Grid()[0].size(), 4u);
    EXPECT_EQ(populator->slotsParent->ChildCount(), 20u);

    // Created x-major, z-minor.
    EXPECT_EQ(population.slots[0], &At(0, 0));
    // With four cells per column, cell (x, z) sits at index x * 4 + z, so index 4 is (1, 0).
    EXPECT_EQ(population.slots[1], &At(0, 1));
    EXPECT_EQ(population.slots[4], &At(1, 0));
    EXPECT_EQ(At(3, 1).GetSceneObject().Name(), "Slot 3-1");
    EXPECT_TRUE(Near(At(3, 1).GetSceneObject().GetTransform().Position(), {3, 0, 1}));
    EXPECT_EQ(At(3, 1).x, 3);
    EXPECT_EQ(At(3, 1).z, 1);
    EXPECT_TRUE(Near(At(3, 1).CopyPosition(), {3, 0, 1}));

    // The two opposite corners cover all four outer edges: outward neighbours are null, inward
    // ones are the adjacent cells.
    EXPECT_EQ(At(0, 0).GetNeighborInDirection(Direction::WEST), nullptr);
    EXPECT_EQ(At(0, 0).GetNeighborInDirection(Direction::SOUTH), nullptr);
    EXPECT_EQ(At(0, 0).GetNeighborInDirection(Direction::NORTH), &At(0, 1));
    EXPECT_EQ(At(0, 0).GetNeighborInDirection(Direction::EAST), &At(1, 0));
    EXPECT_EQ(At(4, 3).GetNeighborInDirection(Direction::EAST), nullptr);
    EXPECT_EQ(At(4, 3).GetNeighborInDirection(Direction::NORTH), nullptr);
    EXPECT_EQ(At(4, 3).GetNeighborInDirection(Direction::WEST), &At(3, 3));
    EXPECT_EQ(At(4, 3).GetNeighborInDirection(Direction::SOUTH), &At(4, 2));
    // Every platform cell has all four neighbours.
    int platforms = 0;
    for (Slot* slot : population.slots) {
        if (!slot->HasPlatform()) continue;
        ++platforms;
        for (const Direction* d : {&Direction::NORTH, &Direction::WEST, &Direction::EAST, &Direction::SOUTH}) {
            // The border guarantees a neighbour here even for platforms at the edge. The checks go
            // both ways: a direction leads to the cell one step away, and that cell leads back to
            // the same direction.
            Slot* n = slot->GetNeighborInDirection(*d);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->x, slot->x + d->x);
            EXPECT_EQ(n->z, slot->z + d->z);
            EXPECT_TRUE(slot->IsNeighbor(*n));
            EXPECT_TRUE(slot->GetDirectionToNeighbor(*n).Is(*d));
        }
    }
    // Confirms that the loop really examined the six platforms and did not skip them all.
    EXPECT_EQ(platforms, 6);
}

TEST_F(Board, OnlyPlatformCellsAreDrawnAndOnlyPlatformsAreGoals)
{
    const LevelPopulation population = Build(SixTiles());
    std::set<int> yaws;
    for (Slot* slot : population.slots) {
        const bool expected = slot->x >= 1 && slot->x <= 3 && slot->z >= 1 && slot->z <= 2;
        EXPECT_EQ(slot->HasPlatform(), expected) << slot->x << "-" << slot->z;
        const auto renderers = slot->GetSceneObject().GetComponentsInChildren<Engine::MeshRenderer>(true);
        // Holes have renderers too, but switched off. Without this check the loop below could pass
        // by having nothing to examine.
        ASSERT_FALSE(renderers.empty());
        for (auto* r : renderers) EXPECT_EQ(r->IsEnabled(), expected);
        EXPECT_EQ(slot->HasGoal(), slot->x == 3 && slot->z == 2);
        // The tile must be the slot's first child.
        EXPECT_EQ(slot->GetThePlatform(), slot->GetSceneObject().Child(0));
        // The goal is left out because turning it upside down also changes its Euler angles.
        if (!slot->HasGoal()) {
            const float yaw = Yaw(slot->GetThePlatform()->GetTransform());
            const float quarter = std::round(yaw / 90.0f);
            EXPECT_NEAR(yaw, quarter * 90.0f, 1e-3f);
            // Brings the quarter turn into 0 to 3 so that equal facings count once: -90 degrees
            // gives -1, then -1 + 4 = 3, the same as 270 degrees.
            yaws.insert((static_cast<int>(quarter) % 4 + 4) % 4);
        }
    }
    EXPECT_GT(yaws.size(), 1u) << "tiles should not all face the same way";

    // A goal tile is turned upside down; a plain one faces up.
    EXPECT_NEAR(At(3, 2).GetThePlatform()->GetTransform().Up().y, -1.0f, 1e-4f);
    EXPECT_NEAR(At(3, 1).GetThePlatform()->GetTransform().Up().y, 1.0f, 1e-4f);

    // A hole never becomes a goal and its tile is not turned.
    const glm::quat before = At(0, 0).GetThePlatform()->GetTransform().LocalRotation();
    // The request is ignored on a cell without a platform, so neither the flag nor the rotation
    // may change.
    At(0, 0).SetGoalStatusAndVisuals(true);
    EXPECT_FALSE(At(0, 0).HasGoal());
    EXPECT_EQ(At(0, 0).GetThePlatform()->GetTransform().LocalRotation(), before);
}

TEST_F(Board, GoalFlipsOnceAndBackAndUndoRestoresTheGoalFace)
{
    Build(SixTiles());
    Slot& slot = At(1, 1);
    Engine::Transform& tile = slot.GetThePlatform()->GetTransform();
    // A copy of the rotation, since tile is a live reference that the calls below change.
    const glm::quat plain = tile.LocalRotation();

    slot.SetGoalStatusAndVisuals(true);
    const glm::quat asGoal = tile.LocalRotation();
    EXPECT_NEAR(tile.Up().y, -1.0f, 1e-4f);
    // Setting the same status twice must not flip the tile again, or it would face up while still
    // being a goal. originalRotation now holds the goal face that undo relies on.
    slot.SetGoalStatusAndVisuals(true);
    EXPECT_EQ(tile.LocalRotation(), asGoal);
    EXPECT_EQ(slot.originalRotation, asGoal);

    // The goal-reached animation turns the tile however it likes; undo puts the goal face back up.
    slot.GoalReached();
    EXPECT_FALSE(slot.HasGoal());
    // An arbitrary tilt that is neither face up nor face down. Undo can't reverse it step by step
    // and has to return to the stored rotation.
    tile.Rotate(glm::vec3(1, 0, 0), 75.0f, Engine::Space::WORLD);
    slot.UndoGoalReached();
    EXPECT_TRUE(slot.HasGoal());
    EXPECT_EQ(tile.LocalRotation(), asGoal);

    slot.SetGoalStatusAndVisuals(false);
    EXPECT_FALSE(slot.HasGoal());
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the components.
    EXPECT_NEAR(std::abs(glm::dot(tile.LocalRotation(), plain)), 1.0f, 1e-5f);
    // The tile is plain at this point, so the toggle makes it a goal again and flips it.
    slot.ToggleGoalStatusAndVisuals();
    EXPECT_TRUE(slot.HasGoal());
    EXPECT_NEAR(tile.Up().y, -1.0f, 1e-4f);
}

TEST_F(Board, DuplicatePlatformRecordsOnlyTheFirstCounts)
{
    // Cell (1, 1) is listed as plain first and (2, 1) as goal first, so both orders are tried.
    // Repeats add no cells: the largest platform is (2, 1), giving 4 columns of 3.
    Build(LevelBlueprint({{1, 1, false}, {1, 1, true}, {2, 1, true}, {2, 1, false}}, {}, {}, {}, {}));
    EXPECT_FALSE(At(1, 1).HasGoal());
    EXPECT_TRUE(At(2, 1).HasGoal());
    EXPECT_EQ(populator->slotsParent->ChildCount(), 4u * 3u);
}

TEST_F(Board, WallsArePlacedTurnedAndStoredInBothCells)
{
    LevelBlueprint blueprint = SixTiles();
    // The second wall is listed from the higher x to the lower, so the order of its ends must not
    // matter.
    blueprint.walls = {{2, 1, 2, 2}, {2, 1, 1, 1}};
    const LevelPopulation population = Build(blueprint);
    ASSERT_EQ(population.walls.size(), 2u);
    Engine::SceneObject* northSouth = population.walls[0];
    Engine::SceneObject* eastWest = population.walls[1];
    EXPECT_EQ(northSouth->Parent(), populator->wallsParent.Get());
    // A wall stands midway between its two cells: z (1 + 2) / 2 = 1.5 here. It is unturned between
    // cells along z and turned 90 degrees between cells along x.
    EXPECT_TRUE(Near(northSouth->GetTransform().Position(), {2, 0, 1.5f}));
    EXPECT_NEAR(northSouth->GetTransform().EulerAngles().y, 0.0f, 1e-3f);
    EXPECT_TRUE(Near(eastWest->GetTransform().Position(), {1.5f, 0, 1}));
    EXPECT_NEAR(eastWest->GetTransform().EulerAngles().y, 90.0f, 1e-3f);

    // Both cells hold the same wall object, filed under opposite directions, so a wall blocks from
    // either side.
    EXPECT_EQ(At(2, 1).GetWallInDirectionOrNull(Direction::NORTH), northSouth);
    EXPECT_EQ(At(2, 2).GetWallInDirectionOrNull(Direction::SOUTH), northSouth);
    EXPECT_EQ(At(2, 1).GetWallInDirectionOrNull(Direction::WEST), eastWest);
    EXPECT_EQ(At(1, 1).GetWallInDirectionOrNull(Direction::EAST), eastWest);
    EXPECT_TRUE(At(2, 1).HasWallInDirection(Direction::NORTH));
    EXPECT_FALSE(At(2, 1).HasWallInDirection(Direction::EAST));
    EXPECT_FALSE(At(2, 1).HasWallInDirection(Direction::SOUTH));
    // The reverse lookup gives the direction as seen from the asking cell. It returns null for a
    // wall that does not touch the cell and for a null wall.
    EXPECT_EQ(At(2, 1).GetDirectionOfWallOrNull(northSouth), &Direction::NORTH);
    EXPECT_EQ(At(2, 2).GetDirectionOfWallOrNull(northSouth), &Direction::SOUTH);
    EXPECT_EQ(At(2, 2).GetDirectionOfWallOrNull(eastWest), nullptr);
    EXPECT_EQ(At(3, 1).GetDirectionOfWallOrNull(nullptr), nullptr);
    EXPECT_NE(northSouth->GetComponent<Game::Slots::Wall>()->mainWallObject.Get(), nullptr);
}

TEST_F(Board, AWallBetweenCellsThatAreNotNeighboursFails)
{
    LevelBlueprint blueprint = SixTiles();
    // A diagonal pair: the step from (1, 1) to (2, 2) is (1, 1), which is no valid direction, and
    // the message shows that step.
    blueprint.walls = {{1, 1, 2, 2}};
    try {
        Build(blueprint);
        ADD_FAILURE();
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Invalid values for Direction: (1, 1)"));
    }
    // Cell (3, 9) lies outside a grid whose z ends at 3. The same error type is expected, on a
    // populator whose last build was cut short by an exception.
    blueprint.walls = {{3, 2, 3, 9}};
    EXPECT_THROW(Build(blueprint), Engine::ProgrammingError);
}

TEST_F(Board, CharactersAndEggsAreCreatedAndACellMayHoldBoth)
{
    LevelBlueprint blueprint = SixTiles();
    blueprint.characters = {{1, 1, CharacterType::LADYBUG}, {2, 2, CharacterType::SNAIL}};
    // The egg at (2, 2) shares its cell with the snail, while the one at (3, 1) is alone;
    // GetCreature is checked on both.
    blueprint.eggs = {{2, 2, CharacterType::BUMBLEBEE}, {3, 1, CharacterType::SPIDER}};
    Build(blueprint);

    ASSERT_EQ(populator->charactersParent->ChildCount(), 2u);
    ASSERT_EQ(populator->eggsParent->ChildCount(), 2u);
    auto* ladybug = At(1, 1).GetCharacter();
    ASSERT_NE(ladybug, nullptr);
    EXPECT_EQ(ladybug->type, CharacterType::LADYBUG);
    EXPECT_EQ(ladybug->GetSceneObject().Parent(), populator->charactersParent.Get());
    EXPECT_EQ(ladybug->GetSceneObject().Name(), assets.GetCharacterTemplate(CharacterType::LADYBUG).name);
    EXPECT_TRUE(Near(ladybug->GetSceneObject().GetTransform().LocalPosition(), {1, 0, 1}));
    // The facing is random, so the model's forward vector is compared with the character's own
    // direction and not with a fixed one.
    const Direction& facing = ladybug->GetDirection();
    EXPECT_TRUE(Near(ladybug->GetSceneObject().GetTransform().Forward(),
                     {static_cast<float>(facing.x), 0.0f, static_cast<float>(facing.z)}));

    Slot& shared = At(2, 2);
    EXPECT_TRUE(shared.HasCharacter());
    EXPECT_TRUE(shared.HasEgg());
    // When a cell holds both, the character comes before the egg.
    EXPECT_EQ(shared.GetCreature(), shared.GetCharacter());
    auto* egg = At(3, 1).GetEgg();
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(At(3, 1).GetCreature(), egg);
    EXPECT_EQ(egg->characterType, CharacterType::SPIDER);
    // The egg sits under the eggs container but also keeps a reference to the characters
    // container.
    EXPECT_EQ(egg->charactersParent.Get(), populator->charactersParent.Get());
    EXPECT_EQ(egg->a, &assets);
    EXPECT_EQ(egg->GetSceneObject().Parent(), populator->eggsParent.Get());
    EXPECT_TRUE(Near(egg->GetSceneObject().GetTransform().LocalPosition(), {3, 0, 1}));
    EXPECT_EQ(shared.GetEgg()->characterType, CharacterType::BUMBLEBEE);

    // Creatures that are destroyed count as gone.
    scene.Destroy(&ladybug->GetSceneObject(), Engine::DestroyMode::IMMEDIATE);
    EXPECT_FALSE(At(1, 1).HasCharacter());
    EXPECT_FALSE(At(1, 1).HasCreature());
    try {
        // GetCreature requires a creature and throws on an empty cell, so callers must ask
        // HasCreature first.
        At(1, 1).GetCreature();
        ADD_FAILURE();
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Slot has no Creature");
    }
    At(3, 1).ClearEgg();
    EXPECT_FALSE(At(3, 1).HasEgg());
}

TEST_F(Board, FacingsAreRandomAndMatchTheDirection)
{
    // Six beetles give enough draws, with the fixed seed, for at least two different facings.
    LevelBlueprint blueprint = SixTiles();
    for (int x = 1; x <= 3; ++x)
        for (int z = 1; z <= 2; ++z) blueprint.characters.push_back({x, z, CharacterType::BEETLE});
    Build(blueprint);
    std::set<std::string> names;
    for (Engine::SceneObject* o : populator->charactersParent->Children())
        names.insert(o->GetComponent<Game::Characters::Character>()->GetDirection().name);
    EXPECT_GT(names.size(), 1u);
}

TEST_F(Board, NotANeighbourNamesTheOtherCell)
{
    Build(SixTiles());
    try {
        // The cells are two steps apart. The error names the cell passed in, not the one asked.
        At(1, 1).GetDirectionToNeighbor(At(3, 1));
        ADD_FAILURE();
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Not a neighbor: Slot 3-1");
    }
    // Diagonal cells do not count as neighbours, and neither does the cell itself.
    EXPECT_FALSE(At(1, 1).IsNeighbor(At(2, 2)));
    EXPECT_FALSE(At(1, 1).IsNeighbor(At(1, 1)));
}

TEST_F(Board, ClearImmediatelyRemovesTheBoardButKeepsTheContainers)
{
    LevelBlueprint blueprint = SixTiles();
    blueprint.walls = {{2, 1, 2, 2}};
    blueprint.characters = {{1, 1, CharacterType::SNAIL}};
    blueprint.eggs = {{2, 1, CharacterType::SNAIL}};
    Build(blueprint);
    // A child of the level object that is not one of the containers. Both Refs turn false once
    // their target is destroyed, which is how the test sees what has gone.
    Engine::Ref<Engine::SceneObject> extra = scene.CreateObject("Environment", levelObject);
    Engine::Ref<Slot> oldSlot = &At(1, 1);

    populator->Clear(DestroyStrategy::IMMEDIATE);
    EXPECT_FALSE(extra);
    EXPECT_FALSE(oldSlot);
    for (auto* c : {populator->slotsParent.Get(), populator->wallsParent.Get(), populator->charactersParent.Get(),
                    populator->eggsParent.Get()}) {
        // The containers must be the same objects as before, still attached to the level but
        // emptied, because the populator keeps using them for the next board.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->ChildCount(), 0u) << c->Name();
        EXPECT_EQ(c->Parent(), levelObject);
    }
    // The four containers remain, and the extra object does not.
    EXPECT_EQ(levelObject->ChildCount(), 4u);
}

TEST_F(Board, SafeClearLeavesTheOldBoardUntilTheEndOfTheFrame)
{
    LevelBlueprint blueprint = SixTiles();
    blueprint.characters = {{1, 1, CharacterType::SNAIL}};
    Build(blueprint);
    // These Refs are taken before the rebuild, as At leads to the new board afterwards.
    Engine::Ref<Slot> oldSlot = &At(1, 1);
    Engine::Ref<Game::Characters::Character> oldCharacter = At(1, 1).GetCharacter();

    // Rebuilding with SAFE: the new board exists at once, the old one goes when the frame ends.
    Build(blueprint, DestroyStrategy::SAFE);
    EXPECT_TRUE(oldSlot);
    EXPECT_TRUE(oldCharacter);
    // The grid already points to the new slots while the old ones are still alive, so code holding
    // an old slot can finish its frame.
    EXPECT_NE(&At(1, 1), oldSlot.Get());
    // One update ends the frame and carries out the delayed destruction.
    scene.Update(0.016f);
    EXPECT_FALSE(oldSlot);
    EXPECT_FALSE(oldCharacter);
    // Back to 20 slots and one character: the old set is gone and the new one is untouched.
    EXPECT_EQ(populator->slotsParent->ChildCount(), 20u);
    EXPECT_EQ(populator->charactersParent->ChildCount(), 1u);
    EXPECT_TRUE(At(1, 1).HasCharacter());
}

TEST_F(Board, TheNewGridIsHandedToInput)
{
    int calls = 0;
    std::size_t columns = 0;
    // The callback has to be set before Build. It runs during that call, with the creatures
    // already in their slots, so a receiver gets a finished grid.
    populator->onGridCreated = [&](const Game::Slots::SlotGrid& grid) {
        ++calls;
        columns = grid.size();
        EXPECT_TRUE(grid[1][1]->HasCharacter());
    };
    LevelBlueprint blueprint = SixTiles();
    blueprint.characters = {{1, 1, CharacterType::SNAIL}};
    Build(blueprint);
    // One build hands over the grid once, with its 5 columns including the border.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(columns, 5u);
}
