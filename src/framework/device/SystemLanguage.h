#pragma once
#include <cstdint>
#include <string_view>

namespace Quillon::Device {

// The languages a device may report as its system language. The game shows thirteen of them; the others select
// English (see Language::ForSystemLanguage).
enum class SystemLanguage : std::int32_t {
    AFRIKAANS = 0,
    ARABIC,
    BASQUE,
    BELARUSIAN,
    BULGARIAN,
    CATALAN,
    CHINESE,
    CZECH,
    DANISH,
    DUTCH,
    ENGLISH,
    ESTONIAN,
    FAROESE,
    FINNISH,
    FRENCH,
    GERMAN,
    GREEK,
    HEBREW,
    HUNGARIAN,
    ICELANDIC,
    INDONESIAN,
    ITALIAN,
    JAPANESE,
    KOREAN,
    LATVIAN,
    LITHUANIAN,
    NORWEGIAN,
    POLISH,
    PORTUGUESE,
    ROMANIAN,
    RUSSIAN,
    SERBO_CROATIAN,
    SLOVAK,
    SLOVENIAN,
    SPANISH,
    SWEDISH,
    THAI,
    TURKISH,
    UKRAINIAN,
    VIETNAMESE,
    CHINESE_SIMPLIFIED,
    CHINESE_TRADITIONAL,
    UNKNOWN,
};

// The enumeration value's name ("SWEDISH", "CHINESE_TRADITIONAL"), for messages.
std::string_view SystemLanguageName(SystemLanguage language);

} // namespace Quillon::Device
