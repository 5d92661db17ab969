/*
 * Turns the creature settings JSON into CreatureSettings and puts those settings onto movement
 * components. Load, FromText and FromJson lead into ReadInto, which goes through the creature
 * kinds and lets ReadKind check each entry; WithOverrides takes the same path over a copy of
 * existing settings. The KINDS table drives both directions: it decides which fields an entry may
 * have, and AddMovement uses it to copy the same fields to the new component. A value that fails a
 * check here ends in a DataError thrown by Bad.
 */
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

#include <cctype>
#include <cmath>
#include <tuple>
#include <utility>

namespace Game::Characters {

namespace {

// The position is the CharacterType number, and the lookups cast between the two, so the order
// must follow the enum. Too few names would still compile and leave empty ones at the end.
constexpr std::array<std::string_view, CHARACTER_TYPE_COUNT> TYPE_NAMES = {
    "SNAIL", "SPIDER", "GRASSHOPPER", "LADYBUG", "BUTTERFLY", "BUMBLEBEE", "CATERPILLAR", "BEETLE", "COCKROACH"};

constexpr const char* RETREAT_TRAVEL_DISTANCE = "retreatTravelDistance";
// Limits both a movement's travelDistance and retreatTravelDistance, as both go through
// ReadTravelDistance.
constexpr int MAX_TRAVEL_DISTANCE = 1000;
// The longest leg the game can live with: a minute; anything longer is a move that never ends for the player.
constexpr double MAX_LEG_SECONDS = 60.0;

// One field of a movement kind: its name in the creature settings and on the component, where the settings keep
// it and where the component does.
template <class Movement, class Value>
struct Field {
    // Compared with the JSON key exactly, and the last part of the path in error messages.
    const char* name;
    Value MovementSettings::*settings;
    Value Movement::*component;
};

// Value is deduced from both member pointers, so pairing an int setting with a float component
// field does not compile.
template <class Movement, class Value>
constexpr Field<Movement, Value> F(const char* name, Value MovementSettings::*settings, Value Movement::*component)
{
    return {name, settings, component};
}

// A movement kind: its name, its component and its fields. What the settings file may give a kind and what a new
// creature's component is handed both come from here.
template <class Movement, class... Fields>
struct Kind {
    const char* name;
    std::tuple<Fields...> fields;
};

// Movement has to be written out at the call because it cannot be deduced from the fields. A field
// pointing into an unrelated component is caught when AddMovement is compiled, where it is applied
// to the new component.
template <class Movement, class... Fields>
constexpr Kind<Movement, Fields...> K(const char* name, Fields... fields)
{
    return {name, {fields...}};
}

using S = MovementSettings;

// In MovementKind's order.
constexpr auto KINDS = std::make_tuple(
    K<GroundMovement>("GroundMovement", F("travelDistance", &S::travelDistance, &GroundMovement::travelDistance),
                      F("walkDuration", &S::walkDuration, &GroundMovement::walkDuration),
                      F("stopDuration", &S::stopDuration, &GroundMovement::stopDuration)),
    K<JumpingMovement>("JumpingMovement", F("jumpDuration", &S::jumpDuration, &JumpingMovement::jumpDuration),
                       F("jumpToBounceDuration", &S::jumpToBounceDuration, &JumpingMovement::jumpToBounceDuration),
                       F("jumpToFallDuration", &S::jumpToFallDuration, &JumpingMovement::jumpToFallDuration),
                       F("bounceToBounceDuration", &S::bounceToBounceDuration,
                         &JumpingMovement::bounceToBounceDuration),
                       F("bounceToGroundDuration", &S::bounceToGroundDuration,
                         &JumpingMovement::bounceToGroundDuration),
                       F("bounceToFallDuration", &S::bounceToFallDuration, &JumpingMovement::bounceToFallDuration)),
    K<FlyingMovement>("FlyingMovement", F("travelDistance", &S::travelDistance, &FlyingMovement::travelDistance),
                      F("takeOffDuration", &S::takeOffDuration, &FlyingMovement::takeOffDuration),
                      F("flyDuration", &S::flyDuration, &FlyingMovement::flyDuration),
                      F("landDuration", &S::landDuration, &FlyingMovement::landDuration),
                      F("flyToBounceDuration", &S::flyToBounceDuration, &FlyingMovement::flyToBounceDuration),
                      F("bounceToBounceDuration", &S::bounceToBounceDuration,
                        &FlyingMovement::bounceToBounceDuration),
                      F("bounceToGroundDuration", &S::bounceToGroundDuration,
                        &FlyingMovement::bounceToGroundDuration),
                      F("bounceToFallDuration", &S::bounceToFallDuration, &FlyingMovement::bounceToFallDuration)),
    K<CrawlMovement>("CrawlMovement", F("travelDistance", &S::travelDistance, &CrawlMovement::travelDistance),
                     F("walkDuration", &S::walkDuration, &CrawlMovement::walkDuration),
                     F("stopDuration", &S::stopDuration, &CrawlMovement::stopDuration),
                     F("crawlDuration", &S::crawlDuration, &CrawlMovement::crawlDuration),
                     F("crawlToStopDuration", &S::crawlToStopDuration, &CrawlMovement::crawlToStopDuration)),
    K<PushMovement>("PushMovement", F("walkDuration", &S::walkDuration, &PushMovement::walkDuration),
                    F("stopDuration", &S::stopDuration, &PushMovement::stopDuration),
                    F("pushedDelay", &S::pushedDelay, &PushMovement::pushedDelay),
                    F("pushedDuration", &S::pushedDuration, &PushMovement::pushedDuration)));

// The assertion catches a kind added to the enum after PUSH or to the table alone, but it compares
// just the count. The order of the entries has to be kept by hand.
constexpr std::size_t KIND_COUNT = std::tuple_size_v<decltype(KINDS)>;
static_assert(KIND_COUNT == static_cast<std::size_t>(MovementKind::PUSH) + 1);

// Calls visit with the entry of the kind.
template <class Visit>
void WithKind(MovementKind kind, Visit&& visit)
{
    // Each entry has its own type, so the kind cannot simply index the tuple at run time. The fold
    // compares it with each position instead and visits the one that matches; visit must therefore
    // accept every entry type. A number outside the table visits nothing.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((static_cast<std::size_t>(kind) == I ? visit(std::get<I>(KINDS)) : void()), ...);
    }(std::make_index_sequence<KIND_COUNT>{});
}

// Calls visit with each field of a kind's entry, in order.
template <class Entry, class Visit>
void ForEachField(const Entry& entry, Visit&& visit)
{
    // The comma fold runs the visits from left to right, and each field keeps its own static type,
    // which is what lets Read be chosen by overload.
    std::apply([&](const auto&... fields) { (visit(fields), ...); }, entry.fields);
}

// Keeps the "?" when the kind has no entry in the table.
const char* KindName(MovementKind kind)
{
    const char* name = "?";
    WithKind(kind, [&](const auto& entry) { name = entry.name; });
    return name;
}

// Builds messages such as "config/creatures.json: SNAIL.walkDuration must be ...". Since it does
// not return, callers may use a value right after its check without an else branch.
[[noreturn]] void Bad(const std::string& source, const std::string& where, const std::string& what)
{
    throw Engine::DataError(source + ": " + where + " " + what);
}

int ReadTravelDistance(const Engine::Json& value, const std::string& source, const std::string& where)
{
    // The type test comes first so that the number is not read from a text or an object. The range
    // is tested as long long before narrowing: 5000000000 is refused here instead of being cut
    // down to some int. A value written as 2.0 is refused too, as it is not stored as an integer.
    if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > MAX_TRAVEL_DISTANCE)
        Bad(source, where, "must be a whole number from 1 to " + std::to_string(MAX_TRAVEL_DISTANCE));
    return value.get<int>();
}

// This overload and the one for float share a name so that ReadKind can pass any field of the
// table and get the check that suits its type.
void Read(const Engine::Json& value, int& distance, const std::string& source, const std::string& where)
{
    distance = ReadTravelDistance(value, source, where);
}

void Read(const Engine::Json& value, float& seconds, const std::string& source, const std::string& where)
{
    // Whole numbers are fine here, so 1 is read as one second, while 0 and negative values are
    // refused. The limit in the text is written out and has to be changed together with
    // MAX_LEG_SECONDS.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0.0 ||
        value.get<double>() > MAX_LEG_SECONDS)
        Bad(source, where, "must be a number of seconds greater than 0 and at most 60");
    seconds = value.get<float>();
}

// Reads one kind's entry over a base (the kind's earlier settings or the defaults).
MovementSettings ReadKind(const Engine::Json& entry, const MovementSettings* previous, const std::string& source,
                          const std::string& typeName)
{
    if (!entry.is_object()) Bad(source, typeName, "must be an object");
    // Looked up before the other members because it decides both the base values and the allowed
    // fields, wherever it stands in the object. An override has to name it as well, even when the
    // movement stays the same.
    auto movementIt = entry.find("movement");
    if (movementIt == entry.end()) Bad(source, typeName + ".movement", "is missing");
    if (!movementIt->is_string()) Bad(source, typeName + ".movement", "must be a text");
    const std::string movementName = movementIt->get<std::string>();
    std::optional<MovementKind> kind;
    std::string names;
    // Goes through the whole table without stopping at a match, so that names holds the full list
    // for the error message.
    for (std::size_t i = 0; i < KIND_COUNT; ++i) {
        const char* name = KindName(static_cast<MovementKind>(i));
        if (movementName == name) kind = static_cast<MovementKind>(i);
        names += (i ? ", " : "") + std::string(name);
    }
    if (!kind) Bad(source, typeName + ".movement", "must be one of " + names + " (was \"" + movementName + "\")");

    // For a snail with GroundMovement and walkDuration 0.25, an override with GroundMovement and
    // travelDistance 2 starts from the copy and keeps 0.25. An override with FlyingMovement starts
    // from fresh defaults, so nothing of the walking setup is carried over.
    MovementSettings settings = (previous && previous->movement == *kind) ? *previous : MovementSettings{};
    settings.movement = *kind;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        const std::string where = typeName + "." + key;
        if (key == "movement") continue;
        // Set when the key matches a field of this kind. MovementSettings has the fields of all
        // the kinds, so without this check a jumpDuration given to a GroundMovement would be
        // accepted and have no effect.
        bool known = false;
        WithKind(*kind, [&](const auto& kindEntry) {
            ForEachField(kindEntry, [&](const auto& field) {
                if (key != field.name) return;
                Read(it.value(), settings.*field.settings, source, where);
                known = true;
            });
        });
        if (!known) Bad(source, where, "is not a field of " + movementName);
    }
    return settings;
}

// Writes straight into settings, so a failure halfway leaves it partly changed. Both callers pass
// a local object that is dropped when the exception passes through. requireAll demands an entry
// for every kind; keepPrevious lets an entry build on what settings already holds.
void ReadInto(CreatureSettings& settings, const Engine::Json& json, const std::string& source, bool requireAll,
              bool keepPrevious)
{
    if (!json.is_object()) Bad(source, "the creature settings", "must be an object");
    std::array<bool, CHARACTER_TYPE_COUNT> seen{};
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        // Not a creature kind, so it is handled before the name lookup and is not recorded in
        // seen; it stays optional even with requireAll.
        if (key == RETREAT_TRAVEL_DISTANCE) {
            settings.retreatTravelDistance = ReadTravelDistance(it.value(), source, key);
            continue;
        }
        CharacterType type{};
        if (!CharacterTypeForName(key, type))
            Bad(source, "\"" + key + "\"", "is neither a creature kind nor retreatTravelDistance");
        auto index = static_cast<std::size_t>(type);
        // ReadKind works on its own copy and the slot is assigned after it returns, so reading
        // from the same slot that is being replaced causes no conflict.
        settings.perType[index] =
            ReadKind(it.value(), keepPrevious ? &settings.perType[index] : nullptr, source, key);
        seen[index] = true;
    }
    // Runs after the whole object has been read, and reports the first missing kind in enum order.
    if (requireAll)
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (!seen[i]) Bad(source, std::string(TYPE_NAMES[i]), "is missing");
}

} // namespace

std::string_view CharacterTypeName(CharacterType type)
{
    // A number outside the enum gives "?" instead of reading past the table.
    auto index = static_cast<int>(type);
    if (index < 0 || index >= CHARACTER_TYPE_COUNT) return "?";
    return TYPE_NAMES[static_cast<std::size_t>(index)];
}

std::string CharacterTypeTitle(CharacterType type)
{
    std::string name(CharacterTypeName(type));
    // Starts at 1 to keep the first letter: "GRASSHOPPER" becomes "Grasshopper", and "?" stays as
    // it is.
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(std::tolower(name[i]));
    return name;
}

// Leaves type untouched when it returns false, so callers must check the result before using it.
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
    // Every kind must be present, but a field left out of an entry takes its default, because no
    // earlier settings are passed on.
    ReadInto(settings, json, sourceName, true, false);
    return settings;
}

CreatureSettings CreatureSettings::FromText(const std::string& text, const std::string& sourceName)
{
    return FromJson(Engine::JsonText::Parse(text, sourceName), sourceName);
}

// The resource path is also the source name, so error messages point at the file.
CreatureSettings CreatureSettings::Load() { return FromText(Engine::Resources::LoadTextOrFail(RESOURCE), RESOURCE); }

CreatureSettings CreatureSettings::WithOverrides(const Engine::Json& json, const std::string& sourceName) const
{
    // The work is done on a copy, so these settings stay unchanged even when the override is
    // refused.
    CreatureSettings settings = *this;
    ReadInto(settings, json, sourceName, false, true);
    return settings;
}

void CreatureSettings::ApplyTo(Assets::LegConfiguration& lc) const
{
    // Without a value the leg configuration keeps its own number. GroundMovement reads it each
    // time it plans a retreat, so retreats planned afterwards use the new distance.
    if (retreatTravelDistance) lc.retreatTravelDistance = *retreatTravelDistance;
}

CharacterMovement* AddMovement(Engine::SceneObject& object, const MovementSettings& s, const Assets::SharedAssets* a)
{
    CharacterMovement* movement = nullptr;
    // The component type is deduced from the matching entry, so no switch over the kinds is needed
    // here. A field missing from the table would keep the component's own default, whatever the
    // settings say.
    WithKind(s.movement, [&]<class Movement, class... Fields>(const Kind<Movement, Fields...>& entry) {
        auto* m = object.AddComponent<Movement>();
        ForEachField(entry, [&](const auto& field) { m->*field.component = s.*field.settings; });
        movement = m;
    });
    movement->a = a;
    return movement;
}

} // namespace Game::Characters
