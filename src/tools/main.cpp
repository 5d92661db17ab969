#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::puts("Usage: meadowstep-levels validate|simulate|solve|verify ...");
        return 0;
    }
    std::fputs("meadowstep-levels: no command given (see --help)\n", stderr);
    return 2;
}
