#include "game/levels/InputSettings.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"

namespace Game::Levels {

namespace {

float ReadPositive(const Engine::Json& json, const char* member, const std::string& sourceName)
{
    const auto found = json.find(member);
    if (found == json.end() || !found->is_number() || !(found->get<float>() > 0.0f))
        throw Engine::DataError(sourceName + ": \"" + member + "\" must be a positive number");
    return found->get<float>();
}

} // namespace

InputSettings InputSettings::FromText(const std::string& text, const std::string& sourceName)
{
    const Engine::Json json = Engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw Engine::DataError(sourceName + ": not a JSON object");
    InputSettings settings;
    settings.downDistanceThreshold = ReadPositive(json, "downDistanceThreshold", sourceName);
    settings.moveDistanceThreshold = ReadPositive(json, "moveDistanceThreshold", sourceName);
    settings.upDistanceThreshold = ReadPositive(json, "upDistanceThreshold", sourceName);
    settings.movesLeftAnimationDuration = ReadPositive(json, "movesLeftAnimationDuration", sourceName);
    return settings;
}

InputSettings InputSettings::Load() { return FromText(Engine::Resources::LoadTextOrFail(RESOURCE), RESOURCE); }

} // namespace Game::Levels
