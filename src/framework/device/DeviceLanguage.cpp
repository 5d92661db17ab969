/*
 * Determines the device's language by trying three sources in order: an override set by the
 * program, the language the engine reports, then the locale environment variables. The last two
 * are text and go through ParseLocale, which strips the codeset and modifier, splits the rest into
 * lower-case subtags and looks up the first one. Chinese is the exception, since its later subtags
 * choose between the traditional and simplified variants. Nothing but the override is stored, so
 * each query reads its source afresh.
 */
#include "framework/device/DeviceLanguage.h"

#include "engine/input/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillon::Device {
namespace {

std::optional<SystemLanguage>& OverrideSlot()
{
    // Created on first use, so an override set during static initialisation elsewhere still finds
    // it constructed.
    static std::optional<SystemLanguage> slot;
    return slot;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // Taking unsigned char matters: std::tolower is undefined for the negative values a plain char
    // may hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// ISO 639 codes (two and three letters, withdrawn ones included) of the languages a device may report.
SystemLanguage ForLanguageCode(const std::string& code)
{
    using enum SystemLanguage;
    // The string_view keys point at literals, which live as long as the program, so the static
    // table never dangles.
    static const std::unordered_map<std::string_view, SystemLanguage> CODES = {
        {"af", AFRIKAANS},  {"afr", AFRIKAANS},  {"ar", ARABIC},      {"ara", ARABIC},     {"eu", BASQUE},
        {"eus", BASQUE},    {"baq", BASQUE},     {"be", BELARUSIAN},  {"bel", BELARUSIAN}, {"bg", BULGARIAN},
        {"bul", BULGARIAN}, {"ca", CATALAN},     {"cat", CATALAN},    {"cs", CZECH},       {"ces", CZECH},
        {"cze", CZECH},     {"da", DANISH},      {"dan", DANISH},     {"nl", DUTCH},       {"nld", DUTCH},
        {"dut", DUTCH},     {"en", ENGLISH},     {"eng", ENGLISH},    {"et", ESTONIAN},    {"est", ESTONIAN},
        {"fo", FAROESE},    {"fao", FAROESE},    {"fi", FINNISH},     {"fin", FINNISH},    {"fr", FRENCH},
        {"fra", FRENCH},    {"fre", FRENCH},     {"de", GERMAN},      {"deu", GERMAN},     {"ger", GERMAN},
        {"el", GREEK},      {"ell", GREEK},      {"gre", GREEK},      {"he", HEBREW},      {"iw", HEBREW},
        {"heb", HEBREW},    {"hu", HUNGARIAN},   {"hun", HUNGARIAN},  {"is", ICELANDIC},   {"isl", ICELANDIC},
        {"ice", ICELANDIC}, {"id", INDONESIAN},  {"in", INDONESIAN},  {"ind", INDONESIAN}, {"it", ITALIAN},
        {"ita", ITALIAN},   {"ja", JAPANESE},    {"jpn", JAPANESE},   {"ko", KOREAN},      {"kor", KOREAN},
        {"lv", LATVIAN},    {"lav", LATVIAN},    {"lt", LITHUANIAN},  {"lit", LITHUANIAN}, {"no", NORWEGIAN},
        {"nb", NORWEGIAN},  {"nn", NORWEGIAN},   {"nor", NORWEGIAN},  {"nob", NORWEGIAN},  {"nno", NORWEGIAN},
        {"pl", POLISH},     {"pol", POLISH},     {"pt", PORTUGUESE},  {"por", PORTUGUESE}, {"ro", ROMANIAN},
        {"mo", ROMANIAN},   {"ron", ROMANIAN},   {"rum", ROMANIAN},   {"ru", RUSSIAN},     {"rus", RUSSIAN},
        {"sh", SERBO_CROATIAN}, {"sr", SERBO_CROATIAN}, {"srp", SERBO_CROATIAN}, {"hr", SERBO_CROATIAN},
        {"hrv", SERBO_CROATIAN}, {"bs", SERBO_CROATIAN}, {"bos", SERBO_CROATIAN}, {"sk", SLOVAK},
        {"slk", SLOVAK},    {"slo", SLOVAK},     {"sl", SLOVENIAN},   {"slv", SLOVENIAN},  {"es", SPANISH},
        {"spa", SPANISH},   {"sv", SWEDISH},     {"swe", SWEDISH},    {"th", THAI},        {"tha", THAI},
        {"tr", TURKISH},    {"tur", TURKISH},    {"uk", UKRAINIAN},   {"ukr", UKRAINIAN},  {"vi", VIETNAMESE},
        {"vie", VIETNAMESE},
    };
    auto it = CODES.find(code);
    return it == CODES.end() ? UNKNOWN : it->second;
}

SystemLanguage ChineseVariant(const std::vector<std::string>& subtags)
{
    // The first subtag that matches decides, so in zh-Hans-HK the script wins over the region and
    // the result is simplified.
    for (const auto& tag : subtags) {
        // Here "mo" is the region Macau; as a language code in the table above it means Romanian.
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return SystemLanguage::CHINESE_TRADITIONAL;
        if (tag == "hans" || tag == "cn" || tag == "sg") return SystemLanguage::CHINESE_SIMPLIFIED;
    }
    return SystemLanguage::CHINESE;
}

} // namespace

SystemLanguage ParseLocale(std::string_view locale)
{
    // The codeset and the modifier never change the language (except a script given as modifier).
    std::string modifier;
    // The modifier is cut off before the codeset, because it comes last: in ca_ES.UTF-8@euro,
    // "euro" goes first, then "UTF-8".
    if (auto at = locale.find('@'); at != std::string_view::npos) {
        modifier = Lower(locale.substr(at + 1));
        locale = locale.substr(0, at);
    }
    if (auto dot = locale.find('.'); dot != std::string_view::npos) locale = locale.substr(0, dot);

    std::vector<std::string> parts;
    std::size_t start = 0;
    // With <=, an empty locale still yields one empty part. The last part sets end to the size, so
    // start passes it and the loop stops.
    while (start <= locale.size()) {
        std::size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos) end = locale.size();
        parts.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    // An empty first part means no language was given, as in "_US".
    if (parts.empty() || parts[0].empty()) return SystemLanguage::UNKNOWN;
    if (parts[0] == "zh" || parts[0] == "zho" || parts[0] == "chi") {
        std::vector<std::string> subtags(parts.begin() + 1, parts.end());
        // Added last, so it counts only when no earlier subtag decided: zh@Hant becomes
        // traditional.
        if (!modifier.empty()) subtags.push_back(modifier);
        return ChineseVariant(subtags);
    }
    return ForLanguageCode(parts[0]);
}

SystemLanguage ReadSystemLanguageFromEnvironment()
{
    // POSIX precedence: LC_ALL overrides the category variable, and LANG is the default.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable settles it, even if its language is unknown: LC_ALL=C gives
        // UNKNOWN although LANG may say de_DE.
        if (value && *value) return ParseLocale(value);
    }
    return SystemLanguage::UNKNOWN;
}

SystemLanguage CurrentSystemLanguage()
{
    // Tests whether an override is present, not its value, so an override of UNKNOWN also wins.
    if (OverrideSlot()) return *OverrideSlot();
    // A back end that knows the platform's own setting reports it to the engine; the environment is the fallback.
    if (const std::string& reported = Engine::Device::Language(); !reported.empty()) return ParseLocale(reported);
    return ReadSystemLanguageFromEnvironment();
}

// Passing std::nullopt removes the override and brings back detection.
void OverrideSystemLanguage(std::optional<SystemLanguage> language) { OverrideSlot() = language; }

} // namespace Quillon::Device
