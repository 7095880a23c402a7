// Formwright: a window-layout designer for Korvex programs.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/version.h"

namespace {

void printUsage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: formwright [FILE.kx]\n"
                 "       formwright --version | --help\n"
                 "\n"
                 "  FILE.kx    a Korvex project to open\n"
                 "  --version  print the version and exit\n"
                 "  --help     print this help and exit\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%.*s\n", int(fw::kVersionText.size()), fw::kVersionText.data());
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        printUsage(stdout);
        return 0;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "formwright: unexpected argument '%s'\n", argv[argc - 1]);
        printUsage(stderr);
        return 2;
    }
    std::fprintf(stderr, "formwright: the designer window is not built yet; only --version and --help work.\n");
    return 1;
}
