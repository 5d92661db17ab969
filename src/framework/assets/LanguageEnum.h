#pragma once
#include <cstdint>
#include <string_view>

namespace Quillon::Assets {

// The thirteen languages of the game, as stored in scene configuration (integer values).
enum class LanguageEnum : std::int32_t {
    en = 0,
    sv = 1,
    de = 2,
    fr = 3,
    es = 4,
    pt = 5,
    it = 6,
    ru = 7,
    th = 8,
    id = 9,
    zh = 10,
    ja = 11,
    ko = 12,
};

inline constexpr int LANGUAGE_COUNT = 13;

// "en", "sv", ...; "?" for a value outside the enumeration.
std::string_view LanguageEnumName(LanguageEnum value);

} // namespace Quillon::Assets
