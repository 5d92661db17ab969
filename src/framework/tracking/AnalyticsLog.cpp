/*
 * Appends analytics events to a file as JSON lines. Send builds the line on the caller's thread
 * and queues it; Run takes lines off in order and hands them to Write, which also rolls the file
 * over. The mutex guards the queue and the writing_ and stop_ flags, while wake_ signals work and
 * drained_ signals an empty queue.
 */
#include "framework/tracking/AnalyticsLog.h"

#include "engine/Background.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>

namespace Quillon::Tracking {

namespace {

// Ticks of 100 ns since 0001-01-01 as "YYYY-MM-DDTHH:MM:SS.mmmZ".
std::string IsoTime(std::int64_t ticks)
{
    constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;
    const std::int64_t sinceEpoch = ticks - UNIX_EPOCH_TICKS;
    const std::time_t seconds = std::time_t(sinceEpoch / 10000000LL);
    // For 12345678 ticks past the epoch, the division above gives 1 second and the remainder
    // 2345678 gives 234 ms, so the text ends in "00:00:01.234Z".
    const int millis = int((sinceEpoch % 10000000LL) / 10000LL);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return buffer;
}

} // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes, Clock utcTicks)
    : file_(std::move(file)), maxBytes_(maxBytes), clock_(utcTicks ? std::move(utcTicks) : Clock([] { return Engine::Clock::UtcNowTicks(); }))
{
    if constexpr (Engine::THREADS_AVAILABLE) thread_ = std::thread([this] { Run(); });
}

AnalyticsLog::~AnalyticsLog()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void AnalyticsLog::Send(const std::string& name, const Engine::Json& parameters)
{
    Engine::Json line = Engine::Json::object();
    line["time"] = IsoTime(clock_());
    line["name"] = name;
    line["parameters"] = parameters.is_object() ? parameters : Engine::Json::object();
    // Invalid UTF-8 is replaced instead of throwing, and the compact form keeps each event on one
    // line.
    std::string text = line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    // Without threads the line goes to the file at once: one short append.
    if constexpr (!Engine::THREADS_AVAILABLE) {
        Write(text);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(text));
    }
    wake_.notify_one();
}

void AnalyticsLog::Flush()
{
    std::unique_lock lock(mutex_);
    drained_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void AnalyticsLog::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        while (!queue_.empty()) {
            std::string line = std::move(queue_.front());
            queue_.pop_front();
            // The line has left the queue but is not yet written; without this flag Flush could
            // return too early. The lock is released meanwhile so that Send need not wait for the
            // disk.
            writing_ = true;
            lock.unlock();
            Write(line);
            lock.lock();
            writing_ = false;
        }
        drained_.notify_all();
        // Checked only once the queue is empty, so lines queued before the destructor still get
        // written.
        if (stop_) return;
    }
}

void AnalyticsLog::Write(const std::string& line)
{
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const std::uintmax_t size = std::filesystem::exists(file_, ec) ? std::filesystem::file_size(file_, ec) : 0;
    // The 1 counts the newline. With a limit of 100 and 60 bytes present, a line of 39 still fits
    // and one of 40 rolls over. An empty file is never rolled, so an oversized line is still
    // written.
    if (!ec && size > 0 && size + line.size() + 1 > maxBytes_) {
        std::filesystem::path old = file_;
        old += ".1";
        std::filesystem::rename(file_, old, ec);
        // After a failed rename the line is still appended to the current file.
        if (ec) Engine::Log::Warning("Analytics - cannot roll over " + file_.string() + ": " + ec.message());
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (!out) {
        Engine::Log::Warning("Analytics - cannot write " + file_.string());
        return;
    }
    out << line << '\n';
}

} // namespace Quillon::Tracking
