#include "engine/StartupTimeline.h"

#include <mutex>

namespace Engine {

namespace {
// Initialised with the program's other statics, before main.
const StartupTimeline::Clock::time_point PROCESS_START = StartupTimeline::Clock::now();

// Art and sound are prepared on a worker thread too, so marks come from more than one thread.
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}
std::vector<StartupTimeline::Entry>& Storage()
{
    static std::vector<StartupTimeline::Entry> entries;
    return entries;
}
} // namespace

double StartupTimeline::Now()
{
    return std::chrono::duration<double, std::milli>(Clock::now() - PROCESS_START).count();
}

void StartupTimeline::Mark(const std::string& step)
{
    const double now = Now();
    std::lock_guard<std::mutex> guard(Lock());
    Storage().push_back({step, now, 0.0});
}

void StartupTimeline::Step(const std::string& step, double since)
{
    const double now = Now();
    std::lock_guard<std::mutex> guard(Lock());
    Storage().push_back({step, now, now - since});
}

std::vector<StartupTimeline::Entry> StartupTimeline::Entries()
{
    std::lock_guard<std::mutex> guard(Lock());
    return Storage();
}

std::optional<StartupTimeline::Entry> StartupTimeline::Find(const std::string& step)
{
    std::lock_guard<std::mutex> guard(Lock());
    for (const Entry& e : Storage())
        if (e.step == step) return e;
    return std::nullopt;
}

void StartupTimeline::Clear()
{
    std::lock_guard<std::mutex> guard(Lock());
    Storage().clear();
}

} // namespace Engine
