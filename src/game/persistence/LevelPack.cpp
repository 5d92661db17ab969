#include "game/persistence/LevelPack.h"

#include "engine/ConfigReader.h"

namespace Game::Persistence {

void from_json(const Engine::Json& json, LevelPack& pack)
{
    const Engine::ConfigReader config(json, "config/packs.json", "packs[]");
    // Pack numbers and sizes bound every sum over the packs; a million levels is far beyond any pack.
    pack.number = config.Int("number", 1, 1000);
    pack.levelCount = config.Int("levelCount", 1, 1000000);
    pack.starsToUnlock = config.Int("starsToUnlock", 0, 1000000000);
    // Colours travel as [r, g, b, a], alpha included.
    const auto color = config.Floats("color", 4, 0.0f, 1.0f);
    const auto inactive = config.Floats("inactiveColor", 4, 0.0f, 1.0f);
    pack.color = {color[0], color[1], color[2], color[3]};
    pack.inactiveColor = {inactive[0], inactive[1], inactive[2], inactive[3]};
    config.RefuseUnknown();
}

} // namespace Game::Persistence
