/*
 * Forwards named events with their JSON parameters to the current analytics service while
 * isEnabled is set; the name-only form supplies an empty object and passes the same check.
 */
#include "framework/tracking/AppAnalytics.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/services/AnalyticsService.h"

namespace Quillon::Tracking {

void AppAnalytics::Report(const std::string& eventName, const Engine::Json& parameters) const
{
    if (!isEnabled) return;
    Engine::Log::Info("Analytics - " + eventName + " " + parameters.dump());
    Engine::Services::AnalyticsService::Current().Send(eventName, parameters);
}

void AppAnalytics::Report(const std::string& eventName) const { Report(eventName, Engine::Json::object()); }

} // namespace Quillon::Tracking
