#pragma once
#include "engine/JsonFwd.h"
#include "game/characters/CharacterType.h"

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

enum class MovementKind { GROUND, JUMPING, FLYING, CRAWL, PUSH };

// "GroundMovement", "JumpingMovement", "FlyingMovement", "CrawlMovement", "PushMovement".
std::string_view MovementKindName(MovementKind kind);
std::string_view CharacterTypeName(CharacterType type);
// False when the name is none of the nine kinds (exact, upper case).
bool CharacterTypeForName(std::string_view name, CharacterType& type);

// The movement of one creature kind with the fields of that movement; fields a kind does not use are ignored.
struct MovementSettings {
    MovementKind movement = MovementKind::GROUND;
    int travelDistance = 1;
    float walkDuration = 0.25f;
    float stopDuration = 0.3f;
    float jumpDuration = 0.4f;
    float jumpToBounceDuration = 0.4f;
    float jumpToFallDuration = 0.6f;
    float takeOffDuration = 0.25f;
    float flyDuration = 0.3f;
    float landDuration = 0.25f;
    float flyToBounceDuration = 0.35f;
    float bounceToBounceDuration = 0.4f;
    float bounceToGroundDuration = 0.4f;
    float bounceToFallDuration = 0.6f;
    float crawlDuration = 0.45f;
    float crawlToStopDuration = 0.5f;
    float pushedDelay = 0.08f;
    float pushedDuration = 0.3f;
};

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
