/*
 * Looks up a character's template by type, failing with the number instead of returning an
 * unusable one.
 */
#include "game/assets/SharedAssets.h"

#include "engine/Error.h"

namespace Game::Assets {

const Engine::Template& SharedAssets::GetCharacterTemplate(Characters::CharacterType type) const
{
    const auto number = static_cast<long long>(type);
    // Must precede the array access, which has no bounds check.
    if (!Characters::IsCharacterTypeNumber(number)) Engine::Fail("Invalid CharacterType: ", number);
    const Engine::Template& found = characterTemplatesPerType[static_cast<std::size_t>(number)];
    // Catches a valid type whose entry was never filled.
    if (found.IsEmpty()) Engine::Fail("No character template for CharacterType: ", number);
    return found;
}

} // namespace Game::Assets
