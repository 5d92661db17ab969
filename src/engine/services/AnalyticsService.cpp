/*
 * Keeps one process-wide service pointer and falls back to a service that discards events, so
 * callers of Current need no null test.
 */
#include "engine/services/AnalyticsService.h"

namespace Engine::Services {

namespace {

class DroppingService : public AnalyticsService {
public:
    void Send(const std::string&, const Json&) override {}
};

// Returned by reference so that Install can assign through it.
AnalyticsService*& Installed()
{
    static AnalyticsService* service = nullptr;
    return service;
}

} // namespace

AnalyticsService& AnalyticsService::Current()
{
    static DroppingService dropping;
    AnalyticsService* service = Installed();
    return service ? *service : dropping;
}

void AnalyticsService::Install(AnalyticsService* service) { Installed() = service; }

} // namespace Engine::Services
