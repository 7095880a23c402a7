/*
 * Sorts the arguments into one launch choice and builds the usage and version texts as strings;
 * printing and opening are left to the caller.
 */
#include "app/command_line.h"

#include "app/headless_commands.h"
#include "core/version.h"

namespace fw::app {

LaunchRequest readCommandLine(const std::vector<std::string>& args) {
    LaunchRequest request;
    // Only the first word counts here, so "--version extra" still gives Version.
    if (!args.empty() && args[0] == "--version") {
        request.launch = Launch::Version;
    } else if (!args.empty() && args[0] == "--help") {
        request.launch = Launch::Help;
    } else if (isHeadlessCommand(args)) {
        // Tested before the general dash check, which would otherwise refuse "--dump a.kx" as
        // misuse.
        request.launch = Launch::ProjectCommand;
    } else if (args.size() > 1 || (args.size() == 1 && !args[0].empty() && args[0][0] == '-')) {
        request.launch = Launch::Misused;
        // Names the last argument: "a.kx b.kx" reports 'b.kx'.
        request.message = "formwright: unexpected argument '" + args.back() + "'\n";
    } else if (args.size() == 1) {
        // A single empty argument also lands here and, like no arguments at all, leaves the
        // default Designer launch with no file.
        request.projectFile = args[0];
    }
    return request;
}

std::string usageText() {
    // Written by hand apart from the option tests, so a changed option must be changed here too.
    return "Usage: formwright [FILE.kx]\n"
           "       formwright --dump FILE.kx\n"
           "       formwright --resave FILE.kx [-o OUT.kx]\n"
           "       formwright --new [-o OUT.kx]\n"
           "       formwright --version | --help\n"
           "\n"
           "  FILE.kx    a Korvex project to open\n"
           "  --dump     print the model of the opened project as JSON\n"
           "  --resave   open the project and save it again, to OUT.kx or back to FILE.kx\n"
           "  --new      make a new project from the template and write it to OUT.kx\n"
           "             or to standard output\n"
           "  --version  print the version and exit\n"
           "  --help     print this help and exit\n"
           "\n"
           "Settings, templates and catalogs are those of the current folder.\n";
}

std::string versionLine() { return std::string(kVersionText) + "\n"; }

}  // namespace fw::app
