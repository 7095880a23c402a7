// The program's command line: what its arguments ask for, and the texts it
// prints about itself.
#pragma once

#include <string>
#include <vector>

namespace fw::app {

enum class Launch {
    Version,         // print the version and end
    Help,            // print the usage and end
    ProjectCommand,  // one of the project commands (see headless_commands.h)
    Designer,        // open the designer, with the project file when one is given
    Misused,         // an argument that fits none of the above
};

struct LaunchRequest {
    Launch launch = Launch::Designer;
    std::string projectFile;  // Designer: the file to open; "" for a new project
    std::string message;      // Misused: the line for standard error
};

// `args` are the arguments without the program name.
LaunchRequest readCommandLine(const std::vector<std::string>& args);

std::string usageText();
// The version line, with its line break.
std::string versionLine();

}  // namespace fw::app
