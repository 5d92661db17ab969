/*
 * Finds the name of a system language by using its numeric value as an index into a fixed table.
 */
#include "framework/device/SystemLanguage.h"

#include <array>

namespace Quillon::Device {

std::string_view SystemLanguageName(SystemLanguage language)
{
    // Position is the only link to the enumeration, so both must keep the same order and length:
    // AFRIKAANS = 0 reads the first entry, UNKNOWN = 42 the last.
    static constexpr std::array<std::string_view, 43> NAMES = {
        "AFRIKAANS", "ARABIC",    "BASQUE",     "BELARUSIAN", "BULGARIAN",      "CATALAN",   "CHINESE",
        "CZECH",     "DANISH",    "DUTCH",      "ENGLISH",    "ESTONIAN",       "FAROESE",   "FINNISH",
        "FRENCH",    "GERMAN",    "GREEK",      "HEBREW",     "HUNGARIAN",      "ICELANDIC", "INDONESIAN",
        "ITALIAN",   "JAPANESE",  "KOREAN",     "LATVIAN",    "LITHUANIAN",     "NORWEGIAN", "POLISH",
        "PORTUGUESE", "ROMANIAN", "RUSSIAN",    "SERBO_CROATIAN", "SLOVAK",     "SLOVENIAN", "SPANISH",
        "SWEDISH",   "THAI",      "TURKISH",    "UKRAINIAN",  "VIETNAMESE",     "CHINESE_SIMPLIFIED",
        "CHINESE_TRADITIONAL", "UNKNOWN"};
    // A negative value turns into a huge unsigned index, so the single upper bound check catches
    // it too.
    auto index = static_cast<std::size_t>(language);
    return index < NAMES.size() ? NAMES[index] : std::string_view("UNKNOWN");
}

} // namespace Quillon::Device
