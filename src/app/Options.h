#pragma once
#include <optional>
#include <string>

namespace App {

// What the command line asked for.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool dumpProgress = false;
    bool profile = false;
    bool profileAll = false; // every shipped level, after the start-up profile
    int profileRest = 0;     // seconds left untouched on each of the welcome screen, a level and the main menu
    bool noAnalytics = false; // keep no local analytics log
    bool scriptAudio = false; // a windowed --script run plays its sound, in real time
    bool developer = false;   // the level designer's keys (F2, F3, F4, F10, Ctrl+Page Up/Down) and their switch
    std::string dataDir;
    std::string resources;
    std::string screenshot;
    int frames = 0;
    int width = 0;
    int height = 0;
    std::string level;    // "P-L"
    std::string autoplay; // "P-L" or "all"
    std::string script;   // a file of session commands, or "-" for standard input
    std::string portrait; // a creature kind drawn alone for the icon
    unsigned seed = 0;     // the shared random stream's seed (tests comparing pictures); from the system when 0
    std::string dailyDate; // the day taken for today by the daily puzzle (tests); the UTC date when empty
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line was good
};

ParseResult ParseOptions(int argc, const char* const* argv);

// "P-L" with both numbers from 1; nullopt when malformed.
std::optional<std::pair<int, int>> ParseLevelName(const std::string& text);

// The --help text, built from the option table.
const std::string& Usage();

} // namespace App
