#include "app/CommandLine.h"

#include <cstdio>
#include <string>

namespace App {
namespace {
const char* USAGE = R"(Usage: meadowstep [options]

Meadowstep, a swipe puzzle game: lead every creature's way to the goal tiles.

Options:
  --help                 show this help and exit
  --version              print the version and exit
)";
} // namespace

int RunMain(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("meadowstep %s\n", MEADOWSTEP_VERSION);
            return 0;
        }
        std::fprintf(stderr, "meadowstep: unknown option '%s' (see --help)\n", arg.c_str());
        return 2;
    }
    std::fputs("meadowstep: the game window is not built yet; see --help\n", stderr);
    return 0;
}

} // namespace App
