#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine::Log {

enum class Level { INFO, WARNING, ERROR };

// The framework's categories; each message of a category starts with its prefix.
inline constexpr std::string_view ADS = "Ads - ";
inline constexpr std::string_view ANALYTICS = "Analytics - ";
inline constexpr std::string_view EXTERNAL = "External - ";
inline constexpr std::string_view PROGRESS = "Progress - ";
inline constexpr std::string_view INPUT = "Input - ";
inline constexpr std::string_view LOCALIZATION = "Localization - ";

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(Level level, std::string_view category, std::string_view message);

// Tests and tools redirect the log; an empty sink restores standard error. Thread safe.
using Sink = std::function<void(Level, const std::string&)>;
void SetSink(Sink sink);
// Messages below this level are dropped (default INFO).
void SetMinimumLevel(Level level);

} // namespace Engine::Log
