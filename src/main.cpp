// Formwright: a window-layout designer for Korvex programs.
#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "core/project/headless_commands.h"
#include "core/version.h"
#include "gui/qt_toolkit.h"

namespace {

void printUsage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: formwright [FILE.kx]\n"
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
                 "Settings, templates and catalogs are those of the current folder.\n");
}

void writeAll(std::FILE* to, const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), to);
    std::fflush(to);
}

// Scripts read standard error: only the command's own line goes there, not
// the toolkit's remarks about the session it runs in.
void keepToolkitQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

int runHeadless(int argc, char** argv, const std::vector<std::string>& args) {
    // The commands open no window, but measuring a tab strip takes a widget.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepToolkitQuiet);
    QApplication app(argc, argv);
    fw::gui::QtToolkit toolkit;
    fw::HeadlessOutcome outcome = fw::runHeadlessCommand(args, "", toolkit);
    writeAll(stdout, outcome.out);
    writeAll(stderr, outcome.err);
    return outcome.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--version") {
        std::printf("%.*s\n", int(fw::kVersionText.size()), fw::kVersionText.data());
        return 0;
    }
    if (!args.empty() && args[0] == "--help") {
        printUsage(stdout);
        return 0;
    }
    if (fw::isHeadlessCommand(args)) return runHeadless(argc, argv, args);
    if (args.size() > 1 || (args.size() == 1 && !args[0].empty() && args[0][0] == '-')) {
        std::fprintf(stderr, "formwright: unexpected argument '%s'\n", args.back().c_str());
        printUsage(stderr);
        return 2;
    }
    std::fprintf(stderr, "formwright: the designer window is not built yet; see --help for what works.\n");
    return 1;
}
