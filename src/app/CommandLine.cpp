#include "app/CommandLine.h"

#include "app/Options.h"

#include <cstdio>

namespace App {

int RunMain(int argc, char** argv)
{
    ParseResult parsed = ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "meadowstep: %s\n", parsed.error.c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (o.version) {
        std::printf("meadowstep %s\n", MEADOWSTEP_VERSION);
        return 0;
    }
    std::fputs("meadowstep: the game window is not built yet; see --help\n", stderr);
    return 0;
}

} // namespace App
