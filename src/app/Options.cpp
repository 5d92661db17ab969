/*
 * Turns the command line into an Options value or one error message. One table of options drives
 * both the parser and the --help text; a handler stores its value, after a check where one is
 * needed, and returns an error text that is empty when all is well. ParseOptions runs the table
 * over the arguments, then refuses modes that exclude each other, then fills in the frame count.
 * ParseLevelName serves the handlers here as well as callers that need the two numbers.
 */
#include "app/Options.h"

#include "engine/CommandLineTable.h"
#include "game/daily/Date.h"

#include <limits>
#include <vector>

namespace App {

namespace {

// Accepts whole numbers from 1 to the largest int and leaves `out` untouched on failure, so 0 in
// an Options number can keep meaning that the option was not given.
bool ParsePositive(const std::string& text, int& out)
{
    const auto value = Engine::ParseWholeNumber(text, 1, std::numeric_limits<int>::max());
    if (value) out = *value;
    return value.has_value();
}

// The longest run a screenshot or headless session may ask for: about an hour at 60 frames a second.
constexpr int MAX_FRAMES = 60 * 60 * 60;
constexpr int MAX_SIDE = 16384;

using GameOption = Engine::CommandOption<Options>;

// The game's options, in the order --help lists them: adding an option is one entry here.
std::vector<GameOption> GameOptions()
{
    // An entry holds the long name, a short name or null, the name of its value (null for a flag),
    // the help text (null for the two test options) and the handler.
    return {
        {"--help", "-h", nullptr, "show this help and exit", Engine::SetsFlag(&Options::help)},
        {"--version", nullptr, nullptr, "print the version and exit", Engine::SetsFlag(&Options::version)},
        {"--data-dir", nullptr, "DIR",
         "keep progress and preferences in DIR\n(default: $XDG_DATA_HOME/meadowstep or ~/.local/share/meadowstep)",
         Engine::KeepsValue(&Options::dataDir)},
        {"--resources", nullptr, "DIR", "read levels, tuning values and texts from DIR\n(default: ../share/meadowstep beside the program's folder)",
         Engine::KeepsValue(&Options::resources)},
        {"--level", nullptr, "P-L", "open level L of pack P instead of the current level",
         [](Options& o, const std::string& v) {
             // Checks the form but keeps the text, which RunHeadless parses again. A pack or level
             // number that does not exist passes here.
             if (!ParseLevelName(v)) return "--level needs PACK-LEVEL, like 1-3, not '" + v + "'";
             o.level = v;
             // Spelled as std::string because a lambda's returns must all deduce the same type;
             // the error above is a std::string, and a bare "" would not compile.
             return std::string();
         }},
        {"--headless", nullptr, nullptr, "run the real game without a window or audio device",
         Engine::SetsFlag(&Options::headless)},
        {"--autoplay", nullptr, "P-L|all",
         "play stored solutions through synthesised swipes (with --headless) and report",
         [](Options& o, const std::string& v) {
             if (v != "all" && !ParseLevelName(v)) return "--autoplay needs PACK-LEVEL or all, not '" + v + "'";
             o.autoplay = v;
             return std::string();
         }},
        {"--screenshot", nullptr, "FILE", "render --frames frames at 1/60 s each, write a PNG and exit",
         Engine::KeepsValue(&Options::screenshot)},
        {"--frames", nullptr, "N", "frames to render before the screenshot (default 60)",
         [](Options& o, const std::string& v) {
             // The number is stored before the upper limit is tested: 216001 parses, lands in
             // o.frames and is then refused for passing 216000, so a caller must look at the error
             // before the options.
             if (!ParsePositive(v, o.frames) || o.frames > MAX_FRAMES)
                 return "--frames needs a whole number from 1 to " + std::to_string(MAX_FRAMES) + ", not '" + v + "'";
             return std::string();
         }},
        {"--size", nullptr, "WxH", "window size (default 600x1000)",
         [](Options& o, const std::string& v) {
             // Splits at the first x: 600x1000 gives 600 and 1000. The npos test has to come
             // first, because npos + 1 wraps to 0 and the height would be read from the whole
             // text. With 600x the height part is an empty string, which substr allows at the very
             // end of the text.
             auto x = v.find('x');
             if (x == std::string::npos || !ParsePositive(v.substr(0, x), o.width) ||
                 !ParsePositive(v.substr(x + 1), o.height) || o.width > MAX_SIDE || o.height > MAX_SIDE)
                 return "--size needs WIDTHxHEIGHT, like 600x1000, each side at most " + std::to_string(MAX_SIDE) +
                        ", not '" + v + "'";
             return std::string();
         }},
        {"--script", nullptr, "FILE|-",
         "run a session of commands from FILE (or standard input) on the real game, headless\n"
         "with --headless, else in a window; one JSON line out per command; exit 0 when every\n"
         "command was ok. Commands (one a line, # starts a comment):\n"
         "  wait N | wait idle   run N frames of 1/60 s | until no move plays or screen slides\n"
         "  swipe X,Z,D          swipe the creature on cell X,Z towards D (N, E, S or W)\n"
         "  tap X,Z              touch cell X,Z and let go\n"
         "  click NAME           click a button by name (refused when hidden or not interactable)\n"
         "  key NAME             Escape, R, H, ctrl+z, Backspace, Left, Right, ...\n"
         "  state                screen, level, movesLeft, coins, videoHints, input,\n"
         "                       pointerVisible, buttons (clickable now), ...\n"
         "  screenshot FILE      write the window as a PNG (windowed runs only)\n"
         "Screens and buttons have stable names; the README lists them.", Engine::KeepsValue(&Options::script)},
        {"--profile", nullptr, nullptr, "report the start-up timeline, the time to the first frame and the game screen,\n"
         "the slowest frame after the first and frame times on the level, then exit",
         Engine::SetsFlag(&Options::profile)},
        {"--profile-all", nullptr, nullptr,
         "--profile, then every shipped level's frames: level, theme, median, 95th percentile",
         [](Options& o, const std::string&) {
             // Turns on profile as well, so CheckCombination treats this option as --profile and
             // needs no row for it. --profile-rest does the same.
             o.profile = true;
             o.profileAll = true;
             return std::string();
         }},
        {"--script-audio", nullptr, nullptr,
         "a windowed --script run plays its sound through the audio device and keeps real time\n"
         "(for listening, or recording with SDL_AUDIODRIVER=disk)", Engine::SetsFlag(&Options::scriptAudio)},
        {"--profile-rest", nullptr, "SECONDS",
         "--profile, first leaving the welcome screen, a level and the main menu untouched for\n"
         "SECONDS each, paced as in play: processor time and frames presented a second",
         [](Options& o, const std::string& v) {
             o.profile = true;
             if (!ParsePositive(v, o.profileRest) || o.profileRest > 3600)
                 return "--profile-rest needs a whole number of seconds from 1 to 3600, not '" + v + "'";
             return std::string();
         }},
        {"--developer", nullptr, nullptr,
         "a level designer's keys: F2 a free hint, F3 the next language, F4 the time scale\n"
         "(0.25, 1, 4), F10 frame time and the level's states, Ctrl+Page Up/Down the previous\n"
         "and next level; the settings show their switch", Engine::SetsFlag(&Options::developer)},
        {"--no-analytics", nullptr, nullptr, "keep no local play log (analytics.jsonl in the data folder)",
         Engine::SetsFlag(&Options::noAnalytics)},
        {"--portrait", nullptr, "KIND",
         "draw one creature (snail, ladybug, ...) on a transparent background into the\n"
         "--screenshot FILE, --size pixels square, and exit (the application icon)",
         Engine::KeepsValue(&Options::portrait)},
        {"--dump-progress", nullptr, nullptr, "print the progress record the game would start with and exit",
         Engine::SetsFlag(&Options::dumpProgress)},
        // For tests of the daily puzzle's streak: the day the game takes for today.
        {"--daily-date", nullptr, "YYYY-MM-DD", nullptr,
         [](Options& o, const std::string& v) {
             if (!Game::Daily::ParseDate(v)) return "--daily-date needs a date as YYYY-MM-DD, not '" + v + "'";
             o.dailyDate = v;
             return std::string();
         }},
        // For comparing pictures between builds: the same seed draws the same idle poses, turns and particles.
        {"--seed", nullptr, "N", nullptr,
         [](Options& o, const std::string& v) {
             // ParsePositive writes an int, so the seed passes through one before the cast.
             // Refusing 0 matters because a seed of 0 stands for one taken from the system.
             int seed = 0;
             if (!ParsePositive(v, seed)) return "--seed needs a whole number from 1, not '" + v + "'";
             o.seed = static_cast<unsigned>(seed);
             return std::string();
         }},
    };
}

const Engine::CommandLineTable<Options>& OptionTable()
{
    // Built by the lambda on the first call and kept until the program ends, so the reference
    // handed out stays valid and the start-up order of other statics does not matter.
    static const Engine::CommandLineTable<Options> TABLE = [] {
        Engine::CommandLineTable<Options> table;
        table.options = GameOptions();
        // A repeated option is almost always a slip in a script; say so rather than let the last one win quietly.
        table.rules.refuseRepeats = true;
        table.rules.valueNotAnOption = true;
        table.rules.missingValue = [](const std::string& option, const char* valueName) {
            return option + " needs a value (" + valueName + ")";
        };
        table.rules.unknown = [](const std::string& argument) { return "unknown option '" + argument + "' (see --help)"; };
        table.rules.repeated = [](const std::string& option) { return option + " is given more than once"; };
        return table;
    }();
    return TABLE;
}

// The option list comes from the parser's own table and cannot drift from it, whereas the keys
// below are plain text that has to be edited by hand when a key changes.
std::string BuildUsage()
{
    std::string text = "Usage: meadowstep [options]\n\n"
                       "Meadowstep, a swipe puzzle game: bring a creature onto every goal tile within the move limit.\n\n"
                       "Options:\n";
    text += Engine::OptionHelp(OptionTable().options, 26);
    text += "\nKeys: the arrows or WASD choose a creature, Space or Return then an arrow swipes it (Shift+arrow at\n"
            "once), Tab and Shift+Tab go through the buttons and Return presses one, Ctrl+Z or Backspace undo,\n"
            "R restart, H hint choices, Escape back, F1 how to play, F11 full screen, Ctrl+Q quit.\n"
            "A game controller plays too: the d-pad or left stick chooses, A then a direction swipes, B back,\n"
            "X undo, Y hint choices, Start restart, the shoulder buttons go through the buttons.\n";
    return text;
}

} // namespace

const std::string& Usage()
{
    static const std::string TEXT = BuildUsage();
    return TEXT;
}

// Splits at the first dash, so 1-3 gives pack 1 and level 3. In 1-2-3 the level part would be 2-3,
// which is no whole number, and a text starting with a dash has an empty pack part.
std::optional<std::pair<int, int>> ParseLevelName(const std::string& text)
{
    auto dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    int pack = 0, level = 0;
    if (!ParsePositive(text.substr(0, dash), pack) || !ParsePositive(text.substr(dash + 1), level)) return std::nullopt;
    return std::make_pair(pack, level);
}

namespace {

// Options that each choose what the run does: one run does one of them, never one silently instead of another.
std::string CheckCombination(const Options& o)
{
    // The order of the rows decides which option a message names first. --headless has no row
    // because it goes along with --script and --autoplay, and --screenshot has none because it
    // goes along with --portrait; it gets its own tests below.
    const std::vector<std::pair<const char*, bool>> modes = {
        {"--dump-progress", o.dumpProgress}, {"--autoplay", !o.autoplay.empty()}, {"--script", !o.script.empty()},
        {"--portrait", !o.portrait.empty()}, {"--profile", o.profile}};
    const char* chosen = nullptr;
    for (const auto& [name, given] : modes) {
        if (!given) continue;
        if (chosen) return std::string(chosen) + " and " + name + " cannot be used together";
        chosen = name;
    }
    if (!o.screenshot.empty()) {
        if (o.headless) return "--screenshot needs a window and cannot be used with --headless";
        // With a portrait given, `chosen` can be nothing but --portrait here, since a second mode
        // would have returned from the loop.
        if (chosen && o.portrait.empty()) return std::string("--screenshot and ") + chosen + " cannot be used together";
    }
    return {};
}

} // namespace

ParseResult ParseOptions(int argc, const char* const* argv)
{
    ParseResult result;
    std::vector<std::string> args;
    // Skips argv[0], the program's name. A null entry becomes an empty argument, because building
    // a std::string from a null pointer is undefined.
    for (int i = 1; i < argc && argv; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    result.error = Engine::ParseCommandLine(OptionTable(), args, result.options).error;
    if (!result.error.empty()) return result;
    // Runs after the whole line is parsed, so the order in which the options were given makes no
    // difference.
    result.error = CheckCombination(result.options);
    // 0 means --frames was not given, as its handler refuses 0.
    if (result.options.frames == 0) result.options.frames = 60;
    return result;
}

} // namespace App
