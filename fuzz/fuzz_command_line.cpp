// The game's command line: the input is split at zero bytes into arguments.
#include "FuzzInput.h"

#include "app/Options.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    std::vector<std::string> args{"meadowstep"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    // The last argument has no zero byte after it. Input "a", 0, "b" gives two arguments after the
    // program name, and empty input gives one empty argument.
    args.push_back(current);
    // Points into the strings of args, so args must not change from here on.
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    const App::ParseResult result = App::ParseOptions(static_cast<int>(argv.size()), argv.data());
    // A refused command line is a fine outcome; an accepted one must keep these bounds and name a
    // readable level, or the abort counts as a crash.
    if (result.error.empty()) {
        const App::Options& o = result.options;
        if (o.frames < 1 || o.width < 0 || o.height < 0 || o.width > 16384 || o.height > 16384) std::abort();
        if (!o.level.empty() && !App::ParseLevelName(o.level)) std::abort();
    }
    return 0;
}
