// The command line's project commands, for checking and tidying projects in
// scripts without opening a window:
//   --dump FILE.kx               the model of the opened file as JSON
//   --resave FILE.kx [-o OUT]    open and save again (back to FILE without -o)
//   --new [-o OUT]               a new project, to OUT or standard output
// Each runs as that command would in a designer just started in `folder`:
// its settings, catalog texts and flag constants are read, and nothing is
// written besides the command's output (and, for --new, a missing template).
// An input whose name does not end in ".kx" is refused, as is an output
// that may not be written; either way nothing is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fw {
class ToolkitServices;
}

namespace fw::app {

struct HeadlessOutcome {
    int exitCode = 0;
    std::string out;  // for standard output
    std::string err;  // one line for standard error on failure
};

// True when the arguments (without the program name) ask for one of the
// commands above, rightly or wrongly spelt past the first word.
bool isHeadlessCommand(const std::vector<std::string>& args);

HeadlessOutcome runHeadlessCommand(const std::vector<std::string>& args, const std::string& folder,
                                   ToolkitServices& toolkit);

}  // namespace fw::app
