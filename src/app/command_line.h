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
    bool showUsage = true;    // Misused: the usage follows the line
    // ProjectCommand: the command's arguments as runHeadlessCommand reads
    // them, the input last after "--".
    std::vector<std::string> commandArguments;
    // The toolkit's own options (-style Fusion, -platform offscreen), for
    // the toolkit alone, whatever the launch.
    std::vector<std::string> toolkitArguments;
};

// `args` are the arguments without the program name. Options are read the
// way getopt_long reads them: anywhere among the file names, "--opt=value"
// or "--opt value", "--" ending them. A wrong argument is named in the
// message.
LaunchRequest readCommandLine(const std::vector<std::string>& args);

std::string usageText();
// The version line, with its line break.
std::string versionLine();

}  // namespace fw::app
