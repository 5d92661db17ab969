/*
 * Defines the fixed table of languages and two lookup maps over it, one by enumeration value and
 * one by device language. BuildMaps fills both during static initialisation and fails if two
 * languages claim the same key, so a lookup has a single answer. ForEnum treats a missing key as
 * an error, whereas ForSystemLanguage falls back to English and records that in its map, so it is
 * not a pure read.
 */
#include "framework/assets/Language.h"

#include "engine/Error.h"

namespace Quillon::Assets {

using Device::SystemLanguage;

std::string_view LanguageEnumName(LanguageEnum value)
{
    // The order must follow the numeric values of LanguageEnum, which serve as the index.
    static constexpr std::array<std::string_view, LANGUAGE_COUNT> NAMES = {"en", "sv", "de", "fr", "es", "pt", "it",
                                                                         "ru", "th", "id", "zh", "ja", "ko"};
    auto index = static_cast<std::size_t>(value);
    // A value outside the table gives "?" instead of reading past the end, so error messages can
    // still be built from it.
    return index < NAMES.size() ? NAMES[index] : std::string_view("?");
}

Language::Language(std::string code, LanguageEnum value, int keyCode, std::vector<SystemLanguage> languages)
    : isoCode(std::move(code)), enumValue(value), toggleKeyCode(keyCode), systemLanguages(std::move(languages))
{
    // The member is tested, not the parameter, which has been moved from by now. For the static
    // languages below, an exception here leaves static initialisation and so terminates the
    // program.
    if (systemLanguages.empty()) throw Engine::ProgrammingError("At least one SystemLanguage needs to be specified");
}

// Definition order is initialisation order within this file: the languages, then ALL, then the maps.
const Language Language::EN("en", LanguageEnum::en, '1', {SystemLanguage::ENGLISH});
const Language Language::SV("sv", LanguageEnum::sv, '2', {SystemLanguage::SWEDISH});
const Language Language::DE("de", LanguageEnum::de, '3', {SystemLanguage::GERMAN});
const Language Language::FR("fr", LanguageEnum::fr, '4', {SystemLanguage::FRENCH});
const Language Language::ES("es", LanguageEnum::es, '5', {SystemLanguage::SPANISH});
const Language Language::PT("pt", LanguageEnum::pt, '6', {SystemLanguage::PORTUGUESE});
const Language Language::IT("it", LanguageEnum::it, '7', {SystemLanguage::ITALIAN});
const Language Language::RU("ru", LanguageEnum::ru, '8', {SystemLanguage::RUSSIAN});
const Language Language::TH("th", LanguageEnum::th, '9', {SystemLanguage::THAI});
const Language Language::ID("id", LanguageEnum::id, '0', {SystemLanguage::INDONESIAN});
// Each of the three device languages gets its own entry in the device-language map, and all of
// them point to this one object.
const Language Language::ZH("zh", LanguageEnum::zh, 'q',
                            {SystemLanguage::CHINESE_SIMPLIFIED, SystemLanguage::CHINESE, SystemLanguage::CHINESE_TRADITIONAL});
const Language Language::JA("ja", LanguageEnum::ja, 'w', {SystemLanguage::JAPANESE});
const Language Language::KO("ko", LanguageEnum::ko, 'e', {SystemLanguage::KOREAN});

// Holds the addresses of the objects above, not copies, because equality compares addresses. A new
// language must be added here as well, or neither the lookup maps nor the search for a stored code
// will find it.
const std::array<const Language*, LANGUAGE_COUNT> Language::ALL = {&EN, &SV, &DE, &FR, &ES, &PT, &IT,
                                                                   &RU, &TH, &ID, &ZH, &JA, &KO};

namespace {
struct Maps {
    std::map<LanguageEnum, const Language*> perEnum;
    std::map<SystemLanguage, const Language*> perSystemLanguage;
};

Maps BuildBuiltInMaps()
{
    Maps maps;
    Language::BuildMaps(std::vector<const Language*>(Language::ALL.begin(), Language::ALL.end()), maps.perEnum,
                        maps.perSystemLanguage);
    return maps;
}

// Built once, so both maps below come from the same pass. It must stay above them, since they copy
// from it.
const Maps BUILT_IN = BuildBuiltInMaps();
} // namespace

// This copy is the one that grows; BUILT_IN stays as it was built.
std::map<SystemLanguage, const Language*> Language::PER_SYSTEM_LANGUAGE = BUILT_IN.perSystemLanguage;
const std::map<LanguageEnum, const Language*> Language::PER_ENUM = BUILT_IN.perEnum;

void Language::BuildMaps(const std::vector<const Language*>& languages, std::map<LanguageEnum, const Language*>& perEnum,
                         std::map<SystemLanguage, const Language*>& perSystemLanguage)
{
    for (const Language* language : languages) {
        // emplace leaves an existing entry alone and reports false, which is how a duplicate shows
        // up. The maps are not cleared first, so entries the caller already had count as
        // duplicates too.
        if (!perEnum.emplace(language->enumValue, language).second)
            Engine::Fail("Several languages mapping to same enum value: ", LanguageEnumName(language->enumValue));
        for (SystemLanguage system : language->systemLanguages)
            if (!perSystemLanguage.emplace(system, language).second)
                Engine::Fail("Several languages mapping to same system language: ", Device::SystemLanguageName(system));
    }
}

const Language& Language::ForSystemLanguage(SystemLanguage systemLanguage)
{
    // Looked up first: text components ask every frame, and an emplace would build a node each time.
    if (auto it = PER_SYSTEM_LANGUAGE.find(systemLanguage); it != PER_SYSTEM_LANGUAGE.end()) return *it->second;
    // An unmapped device language is remembered as English, so later lookups find it directly.
    PER_SYSTEM_LANGUAGE.emplace(systemLanguage, &EN);
    return EN;
}

const Language& Language::ForEnum(LanguageEnum langEnum)
{
    auto it = PER_ENUM.find(langEnum);
    // PER_ENUM never grows, so a value without a language fails on each call.
    if (it == PER_ENUM.end()) Engine::Fail("Unknown language enum value: ", static_cast<int>(langEnum));
    return *it->second;
}

} // namespace Quillon::Assets
