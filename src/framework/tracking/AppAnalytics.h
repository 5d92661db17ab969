#pragma once
#include "engine/Component.h"
#include "engine/JsonFwd.h"

#include <string>

namespace Quillon::Tracking {

// The switchable reporter of analytics events: while off, every report is dropped.
class AppAnalytics : public Engine::Component {
public:
    bool forceEnabledInEditor = false;
    bool isEnabled = false;

    // Sends the event to the installed analytics service when enabled; logs it either way.
    void Report(const std::string& eventName, const Engine::Json& parameters) const;
    // An event without parameters (an empty object).
    void Report(const std::string& eventName) const;

protected:
    void Awake() override { isEnabled = true; }
};

} // namespace Quillon::Tracking
