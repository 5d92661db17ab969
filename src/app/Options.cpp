#include "app/Options.h"

#include <charconv>
#include <vector>

namespace App {

const char* USAGE = R"(Usage: meadowstep [options]

Meadowstep, a swipe puzzle game: bring a creature onto every goal tile within the move limit.

Options:
  --help                  show this help and exit
  --version               print the version and exit
  --data-dir DIR          keep progress and preferences in DIR
                          (default: $XDG_DATA_HOME/meadowstep or ~/.local/share/meadowstep)
  --resources DIR         read levels, tuning values and texts from DIR (default: the shipped data/)
  --level P-L             open level L of pack P instead of the current level
  --headless              run the real game without a window or audio device
  --autoplay P-L|all      play stored solutions through synthesised swipes (with --headless) and report
  --screenshot FILE       render --frames frames at 1/60 s each, write a PNG and exit
  --frames N              frames to render before the screenshot (default 60)
  --size WxH              window size (default 600x1000)
  --profile               report frame times and the time to the first frame, then exit
  --no-analytics          keep no local play log (analytics.jsonl in the data folder)
  --dump-progress         print the progress record the game would start with and exit
  --script FILE|-         run a session of commands from FILE (or standard input) on the real game, headless
                          with --headless, else in a window; one JSON line out per command; exit 0 when every
                          command was ok. Commands (one a line, # starts a comment):
                            wait N | wait idle   run N frames of 1/60 s | until no move plays or screen slides
                            swipe X,Z,D          swipe the creature on cell X,Z towards D (N, E, S or W)
                            tap X,Z              touch cell X,Z and let go
                            click NAME           click a button by name (refused when hidden or not interactable)
                            key NAME             Escape, R, H, ctrl+z, Backspace, Left, Right, ...
                            state                screen, level, movesLeft, coins, videoHints, input,
                                                 pointerVisible, buttons (clickable now), ...
                            screenshot FILE      write the window as a PNG (windowed runs only)
                          Screens: GameMenu, LevelCompletedMenu, PackUnlockedMenu, PackCompletedMenu,
                            OutOfMovesMenu, DeathMenu, SkipLevelMenu, HintTutorialCompletedMenu.
                          Game screen buttons: RestartButton, UndoButton, HintButton, CoinHintButton,
                            VideoHintButton, MainMenuButton. The README lists every screen's buttons.

Keys: Ctrl+Z or Backspace undo, R restart, H hint choices, Escape back, F11 full screen.
)";

namespace {
bool ParsePositive(const std::string& text, int& out)
{
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return false;
    out = value;
    return true;
}
} // namespace

std::optional<std::pair<int, int>> ParseLevelName(const std::string& text)
{
    auto dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    int pack = 0, level = 0;
    if (!ParsePositive(text.substr(0, dash), pack) || !ParsePositive(text.substr(dash + 1), level)) return std::nullopt;
    return std::make_pair(pack, level);
}

ParseResult ParseOptions(int argc, const char* const* argv)
{
    ParseResult result;
    Options& o = result.options;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--version") o.version = true;
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--dump-progress") o.dumpProgress = true;
        else if (arg == "--profile") o.profile = true;
        else if (arg == "--no-analytics") o.noAnalytics = true;
        else if (arg == "--data-dir") { if (!value(o.dataDir)) return result; }
        else if (arg == "--resources") { if (!value(o.resources)) return result; }
        else if (arg == "--screenshot") { if (!value(o.screenshot)) return result; }
        else if (arg == "--script") { if (!value(o.script)) return result; }
        else if (arg == "--frames") {
            if (!value(text)) return result;
            if (!ParsePositive(text, o.frames)) { result.error = "--frames needs a positive whole number, not '" + text + "'"; return result; }
        } else if (arg == "--size") {
            if (!value(text)) return result;
            auto x = text.find('x');
            if (x == std::string::npos || !ParsePositive(text.substr(0, x), o.width) ||
                !ParsePositive(text.substr(x + 1), o.height) || o.width > 16384 || o.height > 16384) {
                result.error = "--size needs WIDTHxHEIGHT, like 600x1000, not '" + text + "'";
                return result;
            }
        } else if (arg == "--level") {
            if (!value(o.level)) return result;
            if (!ParseLevelName(o.level)) { result.error = "--level needs PACK-LEVEL, like 1-3, not '" + o.level + "'"; return result; }
        } else if (arg == "--autoplay") {
            if (!value(o.autoplay)) return result;
            if (o.autoplay != "all" && !ParseLevelName(o.autoplay)) {
                result.error = "--autoplay needs PACK-LEVEL or all, not '" + o.autoplay + "'";
                return result;
            }
        } else {
            result.error = "unknown option '" + arg + "' (see --help)";
            return result;
        }
    }
    if (o.frames == 0) o.frames = 60;
    return result;
}

} // namespace App
