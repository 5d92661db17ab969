/*
 * Pins down the plain data types behind a level: how a blueprint is shifted so that its lowest
 * tile coordinates become 1, how its extents and goals are found, and how level ids compare, hash
 * and count. No scene or harness is needed, as each test builds its values, calls one or two
 * methods and compares the result. Tiles alone decide the shift and the extents, while the other
 * records only follow along.
 */
#include "engine/Error.h"
#include "engine/Json.h"
#include "framework/levels/LevelId.h"
#include "game/levels/LevelBlueprint.h"

#include <gtest/gtest.h>
#include <unordered_set>

using namespace Game::Levels;
using Game::Characters::CharacterType;
using Quillon::Levels::Core::LevelId;

namespace {
LevelBlueprint ShiftedLevel()
{
    // Platforms at x 3..5 and z 0..2, one record of every kind.
    return LevelBlueprint({{3, 0, false}, {5, 2, true}, {4, 1, false}}, {{3, 0, 3, 1}},
                          {{4, 2, CharacterType::BEETLE}}, {{5, 1, CharacterType::SPIDER}}, {"3-0N", 2});
}
} // namespace

TEST(LevelBlueprint, StandardizeShiftsEveryKindOfRecordButNotTheMetadata)
{
    // The lowest tile coordinates are x 3 and z 0, so every record moves by -2 in x and +1 in z.
    // The beetle goes from (4, 2) to (2, 3), and both ends of the wall move together. The order of
    // the tiles is kept, which the vector comparison relies on.
    LevelBlueprint b = ShiftedLevel();
    b.Standardize();
    EXPECT_EQ(b.platforms, (std::vector<PlatformBlueprint>{{1, 1, false}, {3, 3, true}, {2, 2, false}}));
    EXPECT_EQ(b.walls, (std::vector<WallBlueprint>{{1, 1, 1, 2}}));
    EXPECT_EQ(b.characters, (std::vector<CharacterBlueprint>{{2, 3, CharacterType::BEETLE}}));
    EXPECT_EQ(b.eggs, (std::vector<EggBlueprint>{{3, 2, CharacterType::SPIDER}}));
    // The solution text holds coordinates from before the shift and is not rewritten.
    EXPECT_EQ(b.metadata, LevelMetadata("3-0N", 2));
    EXPECT_EQ(b.GetPlatformMinX(), 1);
    EXPECT_EQ(b.GetPlatformMinZ(), 1);
    EXPECT_EQ(b.GetPlatformMaxX(), 3);
    EXPECT_EQ(b.GetPlatformMaxZ(), 3);

    EXPECT_EQ(LevelBlueprint::Standardized(ShiftedLevel().platforms, ShiftedLevel().walls, ShiftedLevel().characters,
                                           ShiftedLevel().eggs, ShiftedLevel().metadata),
              b);
}

TEST(LevelBlueprint, StandardizeLeavesAStandardBlueprintAloneEvenWithRecordsAtZero)
{
    // The tiles already start at (1, 1), so nothing may move although a wall, a creature and an
    // egg have a coordinate of 0. Taking those into the minimum would shift the whole level by
    // one.
    LevelBlueprint b({{1, 1, true}, {2, 1, false}}, {{0, 1, 1, 1}}, {{0, 0, CharacterType::SNAIL}},
                     {{2, 0, CharacterType::COCKROACH}}, {});
    const LevelBlueprint before = b;
    b.Standardize();
    EXPECT_EQ(b, before);
}

TEST(LevelBlueprint, StandardizeMovesUpWhenOnlyOneAxisIsOff)
{
    // Here x is already right and z starts at 4, so only z changes, by -3: the snail goes from (2,
    // 5) to (2, 2).
    LevelBlueprint b({{1, 4, false}, {2, 5, false}}, {}, {{2, 5, CharacterType::SNAIL}}, {}, {});
    b.Standardize();
    EXPECT_EQ(b.platforms, (std::vector<PlatformBlueprint>{{1, 1, false}, {2, 2, false}}));
    EXPECT_EQ(b.characters[0].z, 2);
    EXPECT_EQ(b.characters[0].x, 2);
}

TEST(LevelBlueprint, ExtremesGoalsAndComparisons)
{
    const LevelBlueprint b = ShiftedLevel();
    EXPECT_EQ(b.CountGoals(), 1);
    EXPECT_EQ(LevelBlueprint({{1, 1, false}}, {}, {}, {}, {}).CountGoals(), 0);

    // Dropping the creatures must not count as a difference, because the tiles are the same.
    LevelBlueprint same = b;
    same.characters.clear();
    EXPECT_FALSE(b.HasDifferentPlatformExtremesThan(same));
    // The tiles span x 3 to 5 and z 0 to 2. Each added tile goes one step past a single side, so a
    // comparison that forgot one of the four sides would fail for that tile.
    for (auto change : {PlatformBlueprint{2, 1, false}, PlatformBlueprint{6, 1, false}, PlatformBlueprint{4, -1, false},
                        PlatformBlueprint{4, 3, false}}) {
        LevelBlueprint other = b;
        other.platforms.push_back(change);
        EXPECT_TRUE(b.HasDifferentPlatformExtremesThan(other)) << change.x << "," << change.z;
    }
    // Only platforms count towards the extremes.
    LevelBlueprint withFarCharacter = b;
    withFarCharacter.characters.push_back({9, 9, CharacterType::SNAIL});
    EXPECT_EQ(withFarCharacter.GetPlatformMaxX(), 5);

    // Without tiles there is no minimum to return or to shift by, so both calls throw instead of
    // making one up.
    EXPECT_THROW(LevelBlueprint().GetPlatformMinX(), Engine::ProgrammingError);
    EXPECT_THROW(LevelBlueprint().Standardize(), Engine::ProgrammingError);
}

TEST(LevelBlueprint, MetadataClear)
{
    LevelMetadata m("1-1N", 3);
    m.Clear();
    EXPECT_EQ(m, LevelMetadata("", 0));
}

TEST(LevelId, ValueEqualityAndHashing)
{
    const LevelId a(2, 15);
    const LevelId b = LevelId::Of(2, 15);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // The first number times 397, combined by exclusive or with the second: 794 xor 15 is 789. For
    // 0x7fffffff and 0 the product is cut to 32 bits, which leaves 2147483251.
    EXPECT_EQ(a.GetHashCode(), (2 * 397) ^ 15);
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_TRUE(a.Equals(&b));
    // The cast picks the pointer overload; a null pointer is simply unequal.
    EXPECT_FALSE(a.Equals(static_cast<const LevelId*>(nullptr)));
    EXPECT_FALSE(a == LevelId(15, 2));
    EXPECT_FALSE(a == LevelId(2, 16));

    const LevelId copy = a.Copy();
    // The copy is a separate object, yet equal by value.
    EXPECT_NE(&copy, &a);
    EXPECT_EQ(copy, a);

    std::unordered_set<LevelId> set{a, b, LevelId(1, 1), LevelId::FirstLevel()};
    // Four ids go in but a equals b, and FirstLevel equals (1, 1), so two remain. This needs
    // equality and hash to agree.
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(set.count(LevelId(2, 15)));

    // Wraps instead of overflowing.
    EXPECT_EQ(LevelId(0x7fffffff, 0).GetHashCode(), static_cast<std::int32_t>(0x7fffffffu * 397u));
}

TEST(LevelId, NumbersAndText)
{
    // In the first group the index is the level number alone; from the second on, the group number
    // counts thousands, so (2, 5) gives 2005.
    EXPECT_EQ(LevelId(1, 1).AnalyticsIndex(), 1);
    EXPECT_EQ(LevelId(1, 37).AnalyticsIndex(), 37);
    EXPECT_EQ(LevelId(2, 5).AnalyticsIndex(), 2005);
    EXPECT_EQ(LevelId(3, 12).AnalyticsIndex(), 3012);
    EXPECT_EQ(LevelId(1, 7).DebugOutput(), "1-7");
    // Previous and Next change the second number only. Stepping back from 1 gives 0 and does not
    // move into the group before.
    EXPECT_EQ(LevelId(2, 1).Previous(), LevelId(2, 0));
    EXPECT_EQ(LevelId(2, 9).Next(), LevelId(2, 10));
    EXPECT_EQ(LevelId::FirstLevel(), LevelId(1, 1));
}
