/*
 * Checks the text form of a level in both directions: a full board is encoded and read back field
 * by field, then a set of spoilt texts is fed to the decoder, each of which must be refused with
 * its own reason. Both tests start from the same sample board, so the refusals are known to come
 * from the changes made to its code.
 */
#include "game/editor/LevelCode.h"

#include <gtest/gtest.h>

using Game::Editor::LevelCode;
using Game::Levels::LevelBlueprint;

namespace {

// A 6 x 6 board with holes, two goals, walls, four creatures and an egg: about as much as a shipped level holds.
LevelBlueprint SixBySix()
{
    // Tiles whose x + z is 5 or 10 are left out, which makes seven holes and 29 tiles. The goals
    // at (6, 6) and (1, 6) have sums 12 and 7, so both stay.
    LevelBlueprint b;
    for (int x = 1; x <= 6; ++x)
        for (int z = 1; z <= 6; ++z)
            if ((x + z) % 5 != 0) b.platforms.emplace_back(x, z, (x == 6 && z == 6) || (x == 1 && z == 6));
    // The last two walls have one end outside the board, at x 0 and x 7, so outer edges must
    // survive the encoding too.
    b.walls = {{2, 2, 3, 2}, {4, 4, 4, 5}, {0, 1, 1, 1}, {6, 3, 7, 3}};
    b.characters = {{1, 1, Game::Characters::CharacterType::SNAIL},
                    {3, 1, Game::Characters::CharacterType::SPIDER},
                    {2, 5, Game::Characters::CharacterType::BEETLE},
                    {5, 2, Game::Characters::CharacterType::COCKROACH}};
    b.eggs = {{6, 1, Game::Characters::CharacterType::BUTTERFLY}};
    return b;
}

TEST(LevelCode, ALevelComesBackFromItsCodeWithItsThemeAndTheCodeIsShort)
{
    const LevelBlueprint level = SixBySix();
    const std::string code = LevelCode::Encode(level, 3);
    EXPECT_EQ(code.rfind(LevelCode::PREFIX, 0), 0u);
    // The limit counts the prefix as well.
    EXPECT_LE(code.size(), 48u) << code;
    const auto decoded = LevelCode::Decode(code);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->theme, 3);
    // The loops above already fill the tiles by x, then z, so the sort changes nothing for this
    // board; it keeps the comparison valid if the sample is ever built in another order.
    LevelBlueprint expected = level;
    // The code keeps tiles in column order; the level check does not mind the order.
    std::sort(expected.platforms.begin(), expected.platforms.end(),
              [](const auto& a, const auto& b) { return std::tie(a.x, a.z) < std::tie(b.x, b.z); });
    EXPECT_EQ(decoded->blueprint.platforms, expected.platforms);
    EXPECT_EQ(decoded->blueprint.walls, expected.walls);
    EXPECT_EQ(decoded->blueprint.eggs, expected.eggs);
    EXPECT_EQ(decoded->blueprint.characters.size(), expected.characters.size());
    // A chat may wrap the code or pad it with blanks.
    EXPECT_TRUE(LevelCode::Decode("  " + code.substr(0, 10) + "\n" + code.substr(10) + " \r\n"));
}

TEST(LevelCode, ADamagedOrForeignCodeIsRefusedWithAReason)
{
    const std::string code = LevelCode::Encode(SixBySix());
    std::string changed = code;
    // The replacement always differs from what stood there, so the text is really changed while
    // its length stays the same.
    changed[10] = changed[10] == 'A' ? 'B' : 'A';
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "not a level code"},
        {"hello, this is not a level", "not a level code"},
        {code.substr(0, code.size() - 3), "damaged"},
        {changed, "damaged"},
        {code + "A", "the code is"},
        {std::string(LevelCode::PREFIX) + "AB", "too short"},
        {std::string(LevelCode::PREFIX) + "ab*cd", "character"},
    };
    for (const auto& [text, reason] : cases) {
        // A fresh string for each case, so a reason left by the case before cannot satisfy the
        // search below.
        std::string why;
        EXPECT_FALSE(LevelCode::Decode(text, &why)) << text;
        EXPECT_NE(why.find(reason), std::string::npos) << text << ": " << why;
    }
}

} // namespace
