#pragma once
#include "engine/JsonFwd.h"

#include <string>

namespace Engine::Services {

// Where the game's analytics events go: a name and a parameter object (text or whole-number values). Sending
// never blocks the frame.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Send(const std::string& name, const Json& parameters) = 0;

    // The service in use; one that drops every event unless another was installed.
    static AnalyticsService& Current();
    // Installs a service (null: back to dropping). The caller keeps it alive while it is installed.
    static void Install(AnalyticsService* service);
};

} // namespace Engine::Services
