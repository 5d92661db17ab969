#pragma once
#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "framework/ui/Callback.h"

#include <string>

namespace Quillon::Settings {

// Application-wide runtime settings, applied once when the first instance is created. A later instance removes
// its own scene object and changes nothing.
class AppSettings : public Engine::Component {
public:
    static AppSettings* Instance;
    // Declared for parity with the other platforms; no operation reads it.
    static bool created;

    int fps = 60;
    float maxDeltaTime = 1.0f / 3.0f;
    // Idle motion's frame rate at rest, and the seconds without input or play before rest (see RuntimeSettings).
    int restFps = 0;
    int restAnimationFps = 0;
    float restAfter = 2.0f;
    bool multiTouch = true;
    bool keepScreenAwake = true;
    std::string androidId;
    std::string iosId;
    std::string websiteUrl;
    std::string privacyPolicyUrl;

    // Takes the members present in the JSON object (named as the fields); others keep their values. A member of
    // the wrong type is a DataError naming the source.
    void Configure(const Engine::Json& settings, const std::string& source);

    // The maker's pages (an empty address opens nothing).
    void OpenWebsite() const;
    void OpenPrivacyPolicy() const;
    // The rate buttons' hook: opens the store's page and arranges for the callback to run once when the player
    // comes back to the game (the window regaining the focus).
    void Rating(Data::Events::Callback callback);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply() const;
};

} // namespace Quillon::Settings
