/*
 * Checks how a character template is found among the shared assets: the kind is used as an index
 * into the per-kind array, and an empty entry or a kind outside the array raises a
 * ProgrammingError whose text carries the number.
 */
#include "engine/Error.h"
#include "game/assets/PlaceholderTemplates.h"
#include "game/assets/SharedAssets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Game::Assets;
using Game::Characters::CharacterType;
using ::testing::HasSubstr;

TEST(SharedAssets, CharacterTemplatesAreLookedUpByKind)
{
    const SharedAssets assets = PlaceholderTemplates::MakeSharedAssets();
    // Comparing addresses shows that the lookup hands out the stored element itself, not a copy.
    for (int t = 0; t < Game::Characters::CHARACTER_TYPE_COUNT; ++t)
        EXPECT_EQ(&assets.GetCharacterTemplate(static_cast<CharacterType>(t)), &assets.characterTemplatesPerType[t]);
    EXPECT_NE(assets.GetCharacterTemplate(CharacterType::SNAIL).name,
              assets.GetCharacterTemplate(CharacterType::COCKROACH).name);
}

TEST(SharedAssets, UnknownKindsAndEmptyTemplatesAreConfigurationFaults)
{
    SharedAssets assets = PlaceholderTemplates::MakeSharedAssets();
    assets.characterTemplatesPerType[3] = {};
    try {
        assets.GetCharacterTemplate(CharacterType::LADYBUG);
        // Reached only if nothing was thrown; without it a silent lookup would pass.
        ADD_FAILURE();
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "No character template for CharacterType: 3");
    }
    try {
        assets.GetCharacterTemplate(static_cast<CharacterType>(9));
        ADD_FAILURE();
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Invalid CharacterType: 9");
    }
}
