// The creature kinds and the leg timings and curves. The first byte chooses the reader.
#include "FuzzInput.h"

#include "engine/Error.h"
#include "game/characters/CreatureSettings.h"
#include "game/moves/configuration/LegConfigurationReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    if (size == 0) return 0;
    const std::string text = Fuzz::Text(data + 1, size - 1);
    try {
        if (data[0] & 1) {
            (void)Game::Characters::CreatureSettings::FromText(text, "creatures");
        } else {
            (void)Game::Moves::Configuration::LegConfigurationReader::FromText(text, "legs");
        }
    } catch (const Engine::DataError&) {
    }
    return 0;
}
