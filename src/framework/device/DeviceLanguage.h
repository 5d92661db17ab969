#pragma once
#include "framework/device/SystemLanguage.h"

#include <optional>
#include <string_view>

namespace Quillon::Device {

// Reads a locale name of the form language[_TERRITORY][.codeset][@modifier] ("sv_SE.UTF-8", "zh_TW", "pt_BR",
// "zh_Hant_HK"). "C", "POSIX", an empty name and unlisted languages give UNKNOWN. Chinese is told apart by script or
// territory: Hant, TW, HK and MO are traditional, Hans, CN and SG simplified, a bare "zh" unspecified.
SystemLanguage ParseLocale(std::string_view locale);

// The language of the first non-empty of LC_ALL, LC_MESSAGES and LANG, the order in which the C library picks
// the language of messages; UNKNOWN when none is set.
SystemLanguage ReadSystemLanguageFromEnvironment();

// The device's system language: the override if one is set, else what the back end reported to
// Engine::Device::Language(), else the environment's.
SystemLanguage CurrentSystemLanguage();
// Pretends the device is set to a language (tests, the developer language switch); nullopt ends the pretence.
void OverrideSystemLanguage(std::optional<SystemLanguage> language);

} // namespace Quillon::Device
