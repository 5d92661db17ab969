/*
 * Turns level text into a LevelBlueprint and back into JSON, refusing text that breaks the format
 * or the level rules. Both read entry points fetch the bytes and hand them to Parse, which runs
 * FromJson and then Check. FromJson does the structural work through a local helper that throws an
 * Engine::DataError at the first fault, so a blueprint is returned whole or not at all. Code that
 * calls FromJson directly must call Check itself if it needs the level rules applied.
 */
#include "game/levels/LevelReader.h"

#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "game/levels/LevelCheck.h"

#include <limits>

namespace Game::Levels {

using Engine::Json;
using Quillon::Levels::Core::LevelId;

namespace {

// Checks a level text member by member so that a broken file says where it is broken.
class Checker {
public:
    explicit Checker(const std::string& source) : source_(source) {}

    // Because this does not return, the checks below can go straight on to use the value after
    // their test. A full message reads: Levels/1/8: member "walls[2].x1" is missing.
    [[noreturn]] void Fault(const std::string& where, const std::string& what) const
    {
        throw Engine::DataError(source_ + ": " + where + " " + what);
    }

    static std::string Member(const std::string& name) { return "member \"" + name + "\""; }
    static std::string Element(const std::string& list, std::size_t index, const std::string& name)
    {
        return "member \"" + list + "[" + std::to_string(index) + "]." + name + "\"";
    }

    // The pointer refers into the object, so it is valid only while that JSON lives unchanged. A
    // member present with the value null is not treated as absent; the type check that follows
    // refuses it.
    const Json* Optional(const Json& object, const char* name) const
    {
        auto it = object.find(name);
        return it == object.end() ? nullptr : &*it;
    }
    const Json& Required(const Json& object, const std::string& where, const char* name) const
    {
        auto it = object.find(name);
        if (it == object.end()) Fault(where, "is missing");
        return *it;
    }

    // Takes numbers stored as integers only, so 3.0 is refused although its value is whole.
    std::int32_t Int(const Json& value, const std::string& where) const
    {
        if (!value.is_number_integer()) Fault(where, "is not an integer");
        // Unsigned values are compared as unsigned. Converted to signed 64 bits first,
        // 18446744073709551615 would become -1 and pass the range test.
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                Fault(where, "is out of range");
        } else {
            const auto n = value.get<std::int64_t>();
            if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
                Fault(where, "is out of range");
        }
        return static_cast<std::int32_t>(value.get<std::int64_t>());
    }
    bool Bool(const Json& value, const std::string& where) const
    {
        if (!value.is_boolean()) Fault(where, "is not a boolean");
        return value.get<bool>();
    }
    std::string String(const Json& value, const std::string& where) const
    {
        if (!value.is_string()) Fault(where, "is not a string");
        return value.get<std::string>();
    }
    Characters::CharacterType Type(const Json& value, const std::string& where) const
    {
        const std::int32_t n = Int(value, where);
        // Tested before the cast, so no enum value outside the known kinds gets into a blueprint.
        if (!Characters::IsCharacterTypeNumber(n))
            Fault(where, "is not a creature kind (0.." + std::to_string(Characters::CHARACTER_TYPE_COUNT - 1) +
                             "): " + std::to_string(n));
        return static_cast<Characters::CharacterType>(n);
    }

    // Calls read(element, index) for each object of an optional list member.
    template <typename Read> void List(const Json& root, const char* name, Read read) const
    {
        const Json* list = Optional(root, name);
        if (!list) return;
        if (!list->is_array()) Fault(Member(name), "is not an array");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& element = (*list)[i];
            // Checked here so that the read callbacks can look up members by name without testing
            // the element first.
            if (!element.is_object()) Fault("member \"" + std::string(name) + "[" + std::to_string(i) + "]\"", "is not an object");
            read(element, i);
        }
    }

private:
    // A reference, not a copy: the source name must outlive the checker. FromJson meets this by
    // passing its own parameter.
    const std::string& source_;
};

// The member's path is built once and serves both failures, a missing member and one of the wrong
// type or range.
std::int32_t ElementInt(const Checker& c, const Json& e, const char* list, std::size_t i, const char* name)
{
    const std::string where = Checker::Element(list, i, name);
    return c.Int(c.Required(e, where, name), where);
}

} // namespace

// Pack 2, level 13 gives "Levels/2/13", with no file extension added.
std::string LevelReader::ResourcePath(const LevelId& levelId)
{
    return std::string(LEVELS_DIRECTORY) + std::to_string(levelId.packNo) + "/" + std::to_string(levelId.levelNo);
}

Level LevelReader::ReadFromResources(const LevelId& levelId)
{
    const std::string path = ResourcePath(levelId);
    const Engine::FileSystem::ReadOutcome read = Engine::Resources::ReadResource(path);
    // Tested before the bytes, so that an absent file gets its own message instead of the general
    // read failure.
    if (read.missing) throw Engine::DataError(path + ": level file not found");
    if (!read.bytes) throw Engine::DataError(path + ": cannot read level file (" + read.error + ")");
    return Level{levelId, Parse(*read.bytes, path)};
}

// A file system path gives no pack or level number, so the result is a bare blueprint without a
// LevelId.
LevelBlueprint LevelReader::ReadFromFileSystem(const std::filesystem::path& path)
{
    const Engine::FileSystem::ReadOutcome read = Engine::FileSystem::ReadRegularFile(path);
    if (!read.bytes) throw Engine::DataError(path.string() + ": cannot read level file (" + read.error + ")");
    return Parse(*read.bytes, path.string());
}

LevelBlueprint LevelReader::Parse(const std::string& text, const std::string& sourceName)
{
    LevelBlueprint blueprint = FromJson(Engine::JsonText::Parse(text, sourceName), sourceName);
    Check(blueprint, sourceName);
    return blueprint;
}

void LevelReader::Check(const LevelBlueprint& blueprint, const std::string& sourceName)
{
    const std::vector<std::string> problems = LevelProblems(blueprint);
    if (problems.empty()) return;
    // Only the first problem is spelled out and the rest are counted: with three problems the
    // message ends in "(and 2 more problems)".
    std::string message = sourceName + ": " + problems.front();
    if (problems.size() > 1) message += " (and " + std::to_string(problems.size() - 1) + " more problems)";
    throw Engine::DataError(message);
}

// Works in two passes: the lists and metadata are read with their types, then positions are
// checked against the board. The second pass needs the complete platform list, because the board's
// size follows from it. Members with other names are ignored.
LevelBlueprint LevelReader::FromJson(const Json& root, const std::string& sourceName)
{
    const Checker c(sourceName);
    if (!root.is_object()) c.Fault("the level", "is not a JSON object");
    LevelBlueprint b;
    c.List(root, "platforms", [&](const Json& e, std::size_t i) {
        const std::string where = Checker::Element("platforms", i, "goal");
        b.platforms.emplace_back(ElementInt(c, e, "platforms", i, "x"), ElementInt(c, e, "platforms", i, "z"),
                                 c.Bool(c.Required(e, where, "goal"), where));
    });
    c.List(root, "walls", [&](const Json& e, std::size_t i) {
        b.walls.emplace_back(ElementInt(c, e, "walls", i, "x1"), ElementInt(c, e, "walls", i, "z1"),
                             ElementInt(c, e, "walls", i, "x2"), ElementInt(c, e, "walls", i, "z2"));
    });
    c.List(root, "characters", [&](const Json& e, std::size_t i) {
        const std::string where = Checker::Element("characters", i, "type");
        b.characters.emplace_back(ElementInt(c, e, "characters", i, "x"), ElementInt(c, e, "characters", i, "z"),
                                  c.Type(c.Required(e, where, "type"), where));
    });
    c.List(root, "eggs", [&](const Json& e, std::size_t i) {
        const std::string where = Checker::Element("eggs", i, "characterType");
        b.eggs.emplace_back(ElementInt(c, e, "eggs", i, "x"), ElementInt(c, e, "eggs", i, "z"),
                            c.Type(c.Required(e, where, "characterType"), where));
    });
    // The metadata object and both its members are optional; whatever is absent keeps the value
    // the blueprint was constructed with.
    if (const Json* metadata = c.Optional(root, "metadata")) {
        if (!metadata->is_object()) c.Fault(Checker::Member("metadata"), "is not an object");
        if (const Json* s = c.Optional(*metadata, "solutionString"))
            b.metadata.solutionString = c.String(*s, Checker::Member("metadata.solutionString"));
        if (const Json* p = c.Optional(*metadata, "pointerCount"))
            b.metadata.pointerCount = c.Int(*p, Checker::Member("metadata.pointerCount"));
    }

    // The board is sized from the platforms and indexed from 0; anything outside it cannot be built.
    if (b.platforms.empty()) c.Fault(Checker::Member("platforms"), "is empty: a level needs at least one platform");
    // Checked before the board's size is computed from them, so that neither the sum nor the grid can overflow.
    for (std::size_t i = 0; i < b.platforms.size(); ++i) {
        if (b.platforms[i].x < 0 || b.platforms[i].z < 0)
            c.Fault("member \"platforms[" + std::to_string(i) + "]\"", "has a negative coordinate");
        if (b.platforms[i].x > MAX_PLATFORM_COORDINATE || b.platforms[i].z > MAX_PLATFORM_COORDINATE)
            c.Fault("member \"platforms[" + std::to_string(i) + "]\"",
                    "lies beyond the largest board (coordinates up to " + std::to_string(MAX_PLATFORM_COORDINATE) + ")");
    }
    // The limits lie one cell past the furthest platform on each axis. If the largest platform x
    // is 4, maxX is 5, and since both ends count as inside, x from 0 to 5 passes and 6 is refused.
    const std::int32_t maxX = b.GetPlatformMaxX() + 1;
    const std::int32_t maxZ = b.GetPlatformMaxZ() + 1;
    auto inside = [&](std::int32_t x, std::int32_t z) { return x >= 0 && z >= 0 && x <= maxX && z <= maxZ; };
    // Fault throws, so the loops below stop at the first entry outside the board.
    auto outside = [&](const char* list, std::size_t i) {
        c.Fault("member \"" + std::string(list) + "[" + std::to_string(i) + "]\"",
                "lies outside the board (0.." + std::to_string(maxX) + ", 0.." + std::to_string(maxZ) + ")");
    };
    for (std::size_t i = 0; i < b.characters.size(); ++i)
        if (!inside(b.characters[i].x, b.characters[i].z)) outside("characters", i);
    for (std::size_t i = 0; i < b.eggs.size(); ++i)
        if (!inside(b.eggs[i].x, b.eggs[i].z)) outside("eggs", i);
    // Both cells of a wall must be inside, and the extra cell exists on the high side only. With
    // maxX 5, a wall between (4,0) and (5,0) passes, but one between (0,0) and (-1,0) does not.
    for (std::size_t i = 0; i < b.walls.size(); ++i)
        if (!inside(b.walls[i].x1, b.walls[i].z1) || !inside(b.walls[i].x2, b.walls[i].z2)) outside("walls", i);
    return b;
}

// The counterpart of FromJson: member names and the numeric creature kinds must stay in step with
// what is read there. Nothing is checked, so a blueprint that Check would refuse is still written.
Json LevelReader::ToJson(const LevelBlueprint& b)
{
    Json root = Json::object();
    // Assigned before the loop so that an empty list is still written, as []. The other lists do
    // the same.
    root["platforms"] = Json::array();
    for (const auto& p : b.platforms) root["platforms"].push_back({{"x", p.x}, {"z", p.z}, {"goal", p.goal}});
    root["walls"] = Json::array();
    for (const auto& w : b.walls) root["walls"].push_back({{"x1", w.x1}, {"z1", w.z1}, {"x2", w.x2}, {"z2", w.z2}});
    root["characters"] = Json::array();
    for (const auto& ch : b.characters)
        root["characters"].push_back({{"x", ch.x}, {"z", ch.z}, {"type", static_cast<std::int32_t>(ch.type)}});
    root["eggs"] = Json::array();
    for (const auto& e : b.eggs)
        root["eggs"].push_back({{"x", e.x}, {"z", e.z}, {"characterType", static_cast<std::int32_t>(e.characterType)}});
    root["metadata"] = {{"solutionString", b.metadata.solutionString}, {"pointerCount", b.metadata.pointerCount}};
    return root;
}

} // namespace Game::Levels
