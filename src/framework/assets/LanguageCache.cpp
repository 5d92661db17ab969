/*
 * Keeps the language in force in static state that is filled on first use. GetLanguage reads the
 * stored code and the device language once, then answers from memory, and a player's choice takes
 * precedence over the device language. ChangeSelectedLanguage updates both storage and memory.
 */
#include "framework/assets/LanguageCache.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/device/DeviceLanguage.h"

namespace Quillon::Assets {

const Language* LanguageCache::selectedLanguage = nullptr;
Device::SystemLanguage LanguageCache::systemLanguage = Device::SystemLanguage::UNKNOWN;
bool LanguageCache::initialized = false;

const Language& LanguageCache::GetLanguage()
{
    if (!initialized) {
        std::string stored = Engine::Preferences::Shared().GetString(PrefKey);
        // A code that names no language is left in storage and ignored; the comparison is case-sensitive.
        if (!stored.empty()) {
            for (const Language* language : Language::ALL)
                if (language->isoCode == stored) {
                    selectedLanguage = language;
                    break;
                }
        }
        systemLanguage = Device::CurrentSystemLanguage();
        initialized = true;
    }
    return selectedLanguage ? *selectedLanguage : Language::ForSystemLanguage(systemLanguage);
}

void LanguageCache::ChangeSelectedLanguage(const Language& newLanguage)
{
    auto& preferences = Engine::Preferences::Shared();
    preferences.SetString(PrefKey, newLanguage.isoCode);
    if (!preferences.Save())
        Engine::Log::Write(Engine::Log::Level::WARNING, Engine::Log::LOCALIZATION,
                           "could not save the language choice \"" + newLanguage.isoCode + "\"");
    // Set even if saving failed, so the choice still holds while the program runs. Only the
    // address is kept, so the language must outlive this cache, as the static ones do.
    selectedLanguage = &newLanguage;
}

// Leaves the stored choice alone; the next GetLanguage reads it again.
void LanguageCache::Reset()
{
    selectedLanguage = nullptr;
    systemLanguage = Device::SystemLanguage::UNKNOWN;
    initialized = false;
}

} // namespace Quillon::Assets
