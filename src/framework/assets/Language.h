#pragma once
#include "framework/assets/LanguageEnum.h"
#include "framework/device/SystemLanguage.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Quillon::Assets {

// One of the game's languages. Instances exist only in the static table, so comparing addresses is equality.
class Language {
public:
    using SystemLanguage = Device::SystemLanguage;

    Language(std::string isoCode, LanguageEnum enumValue, int toggleKeyCode, std::vector<SystemLanguage> systemLanguages);
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // The two-letter code, also the value stored as the player's choice.
    const std::string isoCode;
    const LanguageEnum enumValue;
    // The key of the developer language toggle, as the character it types ('1', 'q').
    const int toggleKeyCode;
    // The device languages that select this language; never empty.
    const std::vector<SystemLanguage> systemLanguages;

    static const Language EN, SV, DE, FR, ES, PT, IT, RU, TH, ID, ZH, JA, KO;
    static const std::array<const Language*, LANGUAGE_COUNT> ALL;
    // Grows when an unmapped device language is looked up (it is added, mapped to EN).
    static std::map<SystemLanguage, const Language*> PER_SYSTEM_LANGUAGE;
    static const std::map<LanguageEnum, const Language*> PER_ENUM;

    static const Language& ForSystemLanguage(SystemLanguage systemLanguage);
    static const Language& ForEnum(LanguageEnum langEnum);

    // Builds both lookup maps from a table, failing on an enumeration value or device language claimed twice.
    static void BuildMaps(const std::vector<const Language*>& languages, std::map<LanguageEnum, const Language*>& perEnum,
                          std::map<SystemLanguage, const Language*>& perSystemLanguage);

    friend bool operator==(const Language& a, const Language& b) { return &a == &b; }
};

} // namespace Quillon::Assets
