#pragma once
#include "framework/assets/Language.h"

namespace Quillon::Assets {

// The language in force: the player's stored choice, else the device's language, else English. Text components
// ask for it every frame, so a change shows everywhere on the next frame.
class LanguageCache {
public:
    static constexpr const char* PrefKey = "QLN_language";

    // Reads the stored choice and the device language on the first call only.
    static const Language& GetLanguage();
    // Makes the language the player's choice and saves it to disk at once.
    static void ChangeSelectedLanguage(const Language& newLanguage);

    static bool IsInitialized() { return initialized; }
    // Forgets everything read, as at the start of a run (tests, a restart of the scene).
    static void Reset();

private:
    static const Language* selectedLanguage;
    static Device::SystemLanguage systemLanguage;
    static bool initialized;
};

} // namespace Quillon::Assets
