#pragma once
#include "engine/services/AnalyticsService.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace Quillon::Tracking {

// The desktop's analytics service: one JSON line per event ({"time": UTC ISO time, "name", "parameters"}) appended
// to a file, written by a thread of its own so a frame never waits for the disk (a build without threads appends
// each line at once). When the file would pass
// maxBytes it becomes FILE.1 (replacing an older one) and a fresh file starts: at most two files are kept.
class AnalyticsLog : public Engine::Services::AnalyticsService {
public:
    using Clock = std::function<std::int64_t()>;

    explicit AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes = 1024 * 1024, Clock utcTicks = {});
    // Writes what is queued, then stops the thread.
    ~AnalyticsLog() override;

    void Send(const std::string& name, const Engine::Json& parameters) override;
    // Waits until everything sent so far is on disk (tests, and before reading the file).
    void Flush();

    const std::filesystem::path& File() const { return file_; }

private:
    void Run();
    void Write(const std::string& line);

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    Clock clock_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<std::string> queue_;
    bool writing_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace Quillon::Tracking
