/*
 * Parses the settings text through a checking reader, so the defaults in the struct never fill in
 * for a member the text leaves out.
 */
#include "game/levels/InputSettings.h"

#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"

namespace Game::Levels {

InputSettings InputSettings::FromText(const std::string& text, const std::string& sourceName)
{
    const Engine::Json json = Engine::ConfigReader::ParseObject(text, sourceName);
    const Engine::ConfigReader config(json, sourceName);
    InputSettings settings;
    settings.downDistanceThreshold = config.Positive("downDistanceThreshold");
    settings.moveDistanceThreshold = config.Positive("moveDistanceThreshold");
    settings.upDistanceThreshold = config.Positive("upDistanceThreshold");
    settings.movesLeftAnimationDuration = config.Positive("movesLeftAnimationDuration");
    // Must follow the reads above, as the reader can tell unknown members only once the known ones
    // have been asked for.
    config.RefuseUnknown();
    return settings;
}

InputSettings InputSettings::Load() { return FromText(Engine::Resources::LoadTextOrFail(RESOURCE), RESOURCE); }

} // namespace Game::Levels
