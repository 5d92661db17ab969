/*
 * Joins category and message and hands the text to a replaceable sink, or to standard error when
 * none is set; one mutex guards both the sink and the minimum level.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {
std::mutex sinkMutex;
Sink currentSink;
Level minimumLevel = Level::INFO;

const char* LevelName(Level level)
{
    switch (level) {
    case Level::INFO: return "info";
    case Level::WARNING: return "warning";
    case Level::ERROR: return "error";
    }
    return "?";
}
} // namespace

void SetSink(Sink sink)
{
    std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void SetMinimumLevel(Level level)
{
    std::lock_guard lock(sinkMutex);
    minimumLevel = level;
}

void Write(Level level, std::string_view category, std::string_view message)
{
    std::string text;
    text.reserve(category.size() + message.size());
    text.append(category).append(message);
    // The lock is held through the sink call, so messages from several threads reach the sink one
    // at a time; a sink must therefore not log or call SetSink itself, as it would wait on this
    // same mutex.
    std::lock_guard lock(sinkMutex);
    if (level < minimumLevel) return;
    if (currentSink) {
        currentSink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
}

void Info(std::string_view message) { Write(Level::INFO, "", message); }
void Warning(std::string_view message) { Write(Level::WARNING, "", message); }
void Error(std::string_view message) { Write(Level::ERROR, "", message); }

} // namespace Engine::Log
