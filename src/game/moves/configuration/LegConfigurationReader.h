#pragma once
#include "engine/JsonFwd.h"
#include "game/moves/configuration/LegConfiguration.h"

#include <memory>
#include <string>

namespace Game::Moves::Configuration {

// Reads the leg timings and curves (data/config/legs.json). Every member of LegConfiguration must be present;
// each leg configuration's type is that of its name (a "type" given in the data must agree).
struct LegConfigurationReader {
    static constexpr const char* RESOURCE = "config/legs.json";

    // Bad data is a DataError naming the source and the member.
    static Assets::LegConfiguration FromJson(const Engine::Json& json, const std::string& sourceName);
    static Assets::LegConfiguration FromText(const std::string& text, const std::string& sourceName);
    static std::shared_ptr<const Assets::LegConfiguration> Load();
};

} // namespace Game::Moves::Configuration
