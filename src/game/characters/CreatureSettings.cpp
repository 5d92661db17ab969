#include "game/characters/CreatureSettings.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "game/characters/CrawlMovement.h"
#include "game/characters/FlyingMovement.h"
#include "game/characters/GroundMovement.h"
#include "game/characters/JumpingMovement.h"
#include "game/characters/PushMovement.h"
#include "game/moves/configuration/LegConfiguration.h"

#include <cmath>
#include <vector>

namespace Game::Characters {

namespace {

constexpr std::array<std::string_view, CHARACTER_TYPE_COUNT> TYPE_NAMES = {
    "SNAIL", "SPIDER", "GRASSHOPPER", "LADYBUG", "BUTTERFLY", "BUMBLEBEE", "CATERPILLAR", "BEETLE", "COCKROACH"};

constexpr std::array<std::string_view, 5> KIND_NAMES = {"GroundMovement", "JumpingMovement", "FlyingMovement",
                                                        "CrawlMovement", "PushMovement"};

constexpr const char* RETREAT_TRAVEL_DISTANCE = "retreatTravelDistance";
constexpr int MAX_TRAVEL_DISTANCE = 1000;
// The longest leg the game can live with: a minute; anything longer is a move that never ends for the player.
constexpr double MAX_LEG_SECONDS = 60.0;

struct FloatField {
    const char* name;
    float MovementSettings::*member;
};

// The duration fields of each movement kind, as its component names them.
std::vector<FloatField> DurationFields(MovementKind kind)
{
    using S = MovementSettings;
    switch (kind) {
    case MovementKind::GROUND:
        return {{"walkDuration", &S::walkDuration}, {"stopDuration", &S::stopDuration}};
    case MovementKind::JUMPING:
        return {{"jumpDuration", &S::jumpDuration},
                {"jumpToBounceDuration", &S::jumpToBounceDuration},
                {"jumpToFallDuration", &S::jumpToFallDuration},
                {"bounceToBounceDuration", &S::bounceToBounceDuration},
                {"bounceToGroundDuration", &S::bounceToGroundDuration},
                {"bounceToFallDuration", &S::bounceToFallDuration}};
    case MovementKind::FLYING:
        return {{"takeOffDuration", &S::takeOffDuration},
                {"flyDuration", &S::flyDuration},
                {"landDuration", &S::landDuration},
                {"flyToBounceDuration", &S::flyToBounceDuration},
                {"bounceToBounceDuration", &S::bounceToBounceDuration},
                {"bounceToGroundDuration", &S::bounceToGroundDuration},
                {"bounceToFallDuration", &S::bounceToFallDuration}};
    case MovementKind::CRAWL:
        return {{"walkDuration", &S::walkDuration},
                {"stopDuration", &S::stopDuration},
                {"crawlDuration", &S::crawlDuration},
                {"crawlToStopDuration", &S::crawlToStopDuration}};
    case MovementKind::PUSH:
        return {{"walkDuration", &S::walkDuration},
                {"stopDuration", &S::stopDuration},
                {"pushedDelay", &S::pushedDelay},
                {"pushedDuration", &S::pushedDuration}};
    }
    return {};
}

bool UsesTravelDistance(MovementKind kind)
{
    return kind == MovementKind::GROUND || kind == MovementKind::FLYING || kind == MovementKind::CRAWL;
}

[[noreturn]] void Bad(const std::string& source, const std::string& where, const std::string& what)
{
    throw Engine::DataError(source + ": " + where + " " + what);
}

int ReadTravelDistance(const Engine::Json& value, const std::string& source, const std::string& where)
{
    if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > MAX_TRAVEL_DISTANCE)
        Bad(source, where, "must be a whole number from 1 to " + std::to_string(MAX_TRAVEL_DISTANCE));
    return value.get<int>();
}

// Reads one kind's entry over a base (the kind's earlier settings or the defaults).
MovementSettings ReadKind(const Engine::Json& entry, const MovementSettings* previous, const std::string& source,
                          const std::string& typeName)
{
    if (!entry.is_object()) Bad(source, typeName, "must be an object");
    auto movementIt = entry.find("movement");
    if (movementIt == entry.end()) Bad(source, typeName + ".movement", "is missing");
    if (!movementIt->is_string()) Bad(source, typeName + ".movement", "must be a text");
    const std::string movementName = movementIt->get<std::string>();
    std::optional<MovementKind> kind;
    for (std::size_t i = 0; i < KIND_NAMES.size(); ++i)
        if (KIND_NAMES[i] == movementName) kind = static_cast<MovementKind>(i);
    if (!kind)
        Bad(source, typeName + ".movement",
            "must be one of GroundMovement, JumpingMovement, FlyingMovement, CrawlMovement, PushMovement (was \"" +
                movementName + "\")");

    MovementSettings settings = (previous && previous->movement == *kind) ? *previous : MovementSettings{};
    settings.movement = *kind;
    auto fields = DurationFields(*kind);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        const std::string where = typeName + "." + key;
        if (key == "movement") continue;
        if (key == "travelDistance" && UsesTravelDistance(*kind)) {
            settings.travelDistance = ReadTravelDistance(it.value(), source, where);
            continue;
        }
        bool known = false;
        for (const FloatField& field : fields)
            if (key == field.name) {
                const Engine::Json& v = it.value();
                if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() <= 0.0 ||
                    v.get<double>() > MAX_LEG_SECONDS)
                    Bad(source, where, "must be a number of seconds greater than 0 and at most 60");
                settings.*field.member = v.get<float>();
                known = true;
            }
        if (!known) Bad(source, where, "is not a field of " + movementName);
    }
    return settings;
}

void ReadInto(CreatureSettings& settings, const Engine::Json& json, const std::string& source, bool requireAll,
              bool keepPrevious)
{
    if (!json.is_object()) Bad(source, "the creature settings", "must be an object");
    std::array<bool, CHARACTER_TYPE_COUNT> seen{};
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (key == RETREAT_TRAVEL_DISTANCE) {
            settings.retreatTravelDistance = ReadTravelDistance(it.value(), source, key);
            continue;
        }
        CharacterType type{};
        if (!CharacterTypeForName(key, type))
            Bad(source, "\"" + key + "\"", "is neither a creature kind nor retreatTravelDistance");
        auto index = static_cast<std::size_t>(type);
        settings.perType[index] =
            ReadKind(it.value(), keepPrevious ? &settings.perType[index] : nullptr, source, key);
        seen[index] = true;
    }
    if (requireAll)
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (!seen[i]) Bad(source, std::string(TYPE_NAMES[i]), "is missing");
}

} // namespace

std::string_view MovementKindName(MovementKind kind) { return KIND_NAMES[static_cast<std::size_t>(kind)]; }

std::string_view CharacterTypeName(CharacterType type)
{
    auto index = static_cast<int>(type);
    if (index < 0 || index >= CHARACTER_TYPE_COUNT) return "?";
    return TYPE_NAMES[static_cast<std::size_t>(index)];
}

bool CharacterTypeForName(std::string_view name, CharacterType& type)
{
    for (std::size_t i = 0; i < TYPE_NAMES.size(); ++i)
        if (TYPE_NAMES[i] == name) {
            type = static_cast<CharacterType>(i);
            return true;
        }
    return false;
}

CreatureSettings CreatureSettings::FromJson(const Engine::Json& json, const std::string& sourceName)
{
    CreatureSettings settings;
    ReadInto(settings, json, sourceName, true, false);
    return settings;
}

CreatureSettings CreatureSettings::FromText(const std::string& text, const std::string& sourceName)
{
    return FromJson(Engine::JsonText::Parse(text, sourceName), sourceName);
}

CreatureSettings CreatureSettings::Load() { return FromText(Engine::Resources::LoadTextOrFail(RESOURCE), RESOURCE); }

CreatureSettings CreatureSettings::WithOverrides(const Engine::Json& json, const std::string& sourceName) const
{
    CreatureSettings settings = *this;
    ReadInto(settings, json, sourceName, false, true);
    return settings;
}

void CreatureSettings::ApplyTo(Assets::LegConfiguration& lc) const
{
    if (retreatTravelDistance) lc.retreatTravelDistance = *retreatTravelDistance;
}

CharacterMovement* AddMovement(Engine::SceneObject& object, const MovementSettings& s, const Assets::SharedAssets* a)
{
    CharacterMovement* movement = nullptr;
    switch (s.movement) {
    case MovementKind::GROUND: {
        auto* m = object.AddComponent<GroundMovement>();
        m->travelDistance = s.travelDistance;
        m->walkDuration = s.walkDuration;
        m->stopDuration = s.stopDuration;
        movement = m;
        break;
    }
    case MovementKind::JUMPING: {
        auto* m = object.AddComponent<JumpingMovement>();
        m->jumpDuration = s.jumpDuration;
        m->jumpToBounceDuration = s.jumpToBounceDuration;
        m->jumpToFallDuration = s.jumpToFallDuration;
        m->bounceToBounceDuration = s.bounceToBounceDuration;
        m->bounceToGroundDuration = s.bounceToGroundDuration;
        m->bounceToFallDuration = s.bounceToFallDuration;
        movement = m;
        break;
    }
    case MovementKind::FLYING: {
        auto* m = object.AddComponent<FlyingMovement>(s.travelDistance);
        m->takeOffDuration = s.takeOffDuration;
        m->flyDuration = s.flyDuration;
        m->landDuration = s.landDuration;
        m->flyToBounceDuration = s.flyToBounceDuration;
        m->bounceToBounceDuration = s.bounceToBounceDuration;
        m->bounceToGroundDuration = s.bounceToGroundDuration;
        m->bounceToFallDuration = s.bounceToFallDuration;
        movement = m;
        break;
    }
    case MovementKind::CRAWL: {
        auto* m = object.AddComponent<CrawlMovement>();
        m->travelDistance = s.travelDistance;
        m->walkDuration = s.walkDuration;
        m->stopDuration = s.stopDuration;
        m->crawlDuration = s.crawlDuration;
        m->crawlToStopDuration = s.crawlToStopDuration;
        movement = m;
        break;
    }
    case MovementKind::PUSH: {
        auto* m = object.AddComponent<PushMovement>();
        m->walkDuration = s.walkDuration;
        m->stopDuration = s.stopDuration;
        m->pushedDelay = s.pushedDelay;
        m->pushedDuration = s.pushedDuration;
        movement = m;
        break;
    }
    }
    movement->a = a;
    return movement;
}

} // namespace Game::Characters
