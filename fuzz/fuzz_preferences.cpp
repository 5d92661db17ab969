// The stored preferences file.
#include "FuzzInput.h"

#include "engine/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    Engine::Preferences preferences{std::filesystem::path()};
    // The same name is then read as a number and as text, so both readers meet whatever type the
    // input stored.
    preferences.LoadFromText(Fuzz::Text(data, size));
    (void)preferences.GetInt("language");
    (void)preferences.GetString("language");
    return 0;
}
