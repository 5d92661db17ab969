/*
 * Builds the progress settings from two JSON texts and an optional key override, and throws
 * instead of returning values outside their limits. Load only fetches the texts and the
 * environment variable; FromJson does all parsing and checking on what it is given, so it also
 * works with texts from elsewhere.
 */
#include "game/persistence/ProgressSettings.h"

#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"

#include <cstdlib>
#include <set>

namespace Game::Persistence {
namespace {
// These names serve both to load the resources and to say in error messages where a fault lies.
constexpr const char* PROGRESS_RESOURCE = "config/progress.json";
constexpr const char* PACKS_RESOURCE = "config/packs.json";

Quillon::Cryptography::Key ParseKeyOrFail(const std::string& hex, const std::string& source)
{
    Quillon::Cryptography::Key key{};
    if (!Quillon::Cryptography::AesEncryptor::ParseKey(hex, key))
        throw Engine::DataError("Progress key from " + source + " must be 32 hexadecimal digits");
    return key;
}
} // namespace

ProgressSettings ProgressSettings::FromJson(const std::string& progressText, const std::string& packsText, const char* keyOverride)
{
    ProgressSettings settings;
    Engine::Json progress = Engine::JsonText::Parse(progressText, PROGRESS_RESOURCE);
    Engine::Json packs = Engine::JsonText::Parse(packsText, PACKS_RESOURCE);
    try {
        // An unset or empty variable means no override. A malformed override fails and does not
        // fall back to the configured key.
        if (keyOverride != nullptr && *keyOverride != '\0')
            settings.key = ParseKeyOrFail(keyOverride, KEY_VARIABLE);
        else
            settings.key = ParseKeyOrFail(progress.at("key").get<std::string>(), PROGRESS_RESOURCE);
        const Engine::ConfigReader config(progress, PROGRESS_RESOURCE);
        settings.earningsPerLevel = config.Int("earningsPerLevel", 0, 1000000);
        settings.earningsLastLevel = config.Int("earningsLastLevel", 0, 1000000);
        const Engine::ConfigReader hints = config.Object("videoHints");
        settings.videoHints = Quillon::Items::RegeneratingItem(hints.Int("capacity", 1, 1000),
                                                               hints.Int("regenerationIntervalSeconds", 1, 365 * 24 * 3600));
        // Has must name the key to the reader before RefuseUnknown, because the key was taken from
        // `progress` and not through `config`.
        config.Has("key"); // read above, from the text itself or overridden
        config.RefuseUnknown();
        hints.RefuseUnknown();
        // The order of the tests matters: operator[] throws on a JSON value such as a number and
        // would insert a null for a missing member.
        if (!packs.is_object() || !packs.contains("packs") || !packs["packs"].is_array())
            throw Engine::DataError(std::string(PACKS_RESOURCE) + ": member \"packs\" must be an array");
        settings.levelPacks = packs.at("packs").get<std::vector<LevelPack>>();
    } catch (const nlohmann::json::exception& e) {
        // Turns the library's errors, such as a missing key or a pack member of the wrong type,
        // into the DataError that callers expect.
        throw Engine::DataError(std::string("progress settings: ") + e.what());
    }
    if (settings.earningsPerLevel < 0 || settings.earningsLastLevel < 0)
        throw Engine::DataError(std::string(PROGRESS_RESOURCE) + ": earnings must not be negative");
    if (settings.videoHints.capacity < 1 || settings.videoHints.regenerationIntervalSeconds < 1)
        throw Engine::DataError(std::string(PROGRESS_RESOURCE) + ": video hints need a positive capacity and interval");
    std::set<int> numbers;
    for (const LevelPack& pack : settings.levelPacks) {
        // insert reports false for a number already seen, so packs 1, 2, 2 fail at the third
        // entry.
        if (pack.number < 1 || pack.levelCount < 1 || pack.starsToUnlock < 0 || !numbers.insert(pack.number).second)
            throw Engine::DataError(std::string(PACKS_RESOURCE) + ": bad entry for pack " + std::to_string(pack.number));
    }
    if (settings.levelPacks.empty()) throw Engine::DataError(std::string(PACKS_RESOURCE) + ": no packs");
    return settings;
}

ProgressSettings ProgressSettings::Load()
{
    // getenv gives a null pointer for an unset variable, which FromJson accepts.
    return FromJson(Engine::Resources::LoadTextOrFail(PROGRESS_RESOURCE), Engine::Resources::LoadTextOrFail(PACKS_RESOURCE),
                    std::getenv(KEY_VARIABLE));
}

} // namespace Game::Persistence
