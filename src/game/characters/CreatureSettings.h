#pragma once
#include "engine/JsonFwd.h"
#include "game/characters/CharacterType.h"
#include "game/characters/MovementSettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
}
namespace Game::Assets {
struct SharedAssets;
struct LegConfiguration;
}

namespace Game::Characters {

class CharacterMovement;

// "GRASSHOPPER": the kind as level recipes, the settings files and the tools spell it.
std::string_view CharacterTypeName(CharacterType type);
// "Grasshopper": the name of the kind's scene objects and buttons.
std::string CharacterTypeTitle(CharacterType type);
// False when the name is none of the nine kinds (exact, upper case).
bool CharacterTypeForName(std::string_view name, CharacterType& type);

// Which movement each creature kind carries, and its fields (data/config/creatures.json):
//   {"retreatTravelDistance": 1,
//    "SNAIL": {"movement": "GroundMovement", "travelDistance": 1, "walkDuration": 0.25}, ...}
// A kind's members are "movement" and the fields of that movement; anything else is a DataError.
class CreatureSettings {
public:
    static constexpr const char* RESOURCE = "config/creatures.json";

    std::array<MovementSettings, CHARACTER_TYPE_COUNT> perType{};
    // Cells a retreating caterpillar walks at most; overrides the leg configuration's value when given.
    std::optional<int> retreatTravelDistance;

    const MovementSettings& For(CharacterType type) const { return perType[static_cast<std::size_t>(type)]; }

    // The game's settings: every kind must be given.
    static CreatureSettings FromJson(const Engine::Json& json, const std::string& sourceName);
    static CreatureSettings FromText(const std::string& text, const std::string& sourceName);
    static CreatureSettings Load();

    // These settings with the kinds of an override file replaced. A kind's fields that the override leaves out
    // keep this setting's values when the movement stays the same, else that movement's defaults.
    CreatureSettings WithOverrides(const Engine::Json& json, const std::string& sourceName) const;

    // Puts retreatTravelDistance, when given, into the leg configuration.
    void ApplyTo(Assets::LegConfiguration& lc) const;
};

// Adds the movement component of the settings, with its fields, to a creature's scene object.
CharacterMovement* AddMovement(Engine::SceneObject& object, const MovementSettings& settings,
                               const Assets::SharedAssets* a);

} // namespace Game::Characters
