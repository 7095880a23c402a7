// Formwright: a window-layout designer for Korvex programs.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/headless_commands.h"
#include "gui/qt_toolkit.h"
#include "gui/shell/designer.h"

namespace {

// The desktop entry's name, without ".desktop".
constexpr const char* kDesktopId = "org.formwright.Formwright";

void writeAll(std::FILE* to, const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), to);
    std::fflush(to);
}

// Scripts read standard error: only the command's own line goes there, not
// the toolkit's remarks about the session it runs in.
void keepToolkitQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

int runHeadless(int& argc, char** argv, const std::vector<std::string>& args) {
    // The commands open no window, but measuring a tab strip takes a widget.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepToolkitQuiet);
    QApplication app(argc, argv);
    fw::gui::QtToolkit toolkit;
    fw::app::HeadlessOutcome outcome = fw::app::runHeadlessCommand(args, "", toolkit);
    writeAll(stdout, outcome.out);
    writeAll(stderr, outcome.err);
    return outcome.exitCode;
}

// Without TZ the C library looks at /etc/localtime again on every local
// time conversion, and a date preview makes dozens of them. Naming the same
// file once gives the same zone; only a change of the system's zone while
// the program runs goes unnoticed.
void keepLocalTimeCheap() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    if (QFileInfo::exists(QStringLiteral("/etc/localtime"))) qputenv("TZ", ":/etc/localtime");
}

// The folder the user called the program from. The launcher moves into the
// program's working folder first and names the caller's folder on the way;
// started directly, the program is still where it was called from.
std::string callerFolder() {
    const QByteArray given = qgetenv("FORMWRIGHT_CALLER_DIR");
    // A program this one starts (Run) is called from elsewhere.
    qunsetenv("FORMWRIGHT_CALLER_DIR");
    if (!given.isEmpty()) return given.toStdString();
    return QFile::encodeName(QDir::currentPath()).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const fw::app::LaunchRequest request = fw::app::readCommandLine(args);
    // The toolkit sees its own options and nothing else: a file name never
    // reaches it, and none of its options reaches the designer.
    std::vector<std::string> toolkitWords{argc > 0 ? argv[0] : "formwright"};
    toolkitWords.insert(toolkitWords.end(), request.toolkitArguments.begin(), request.toolkitArguments.end());
    std::vector<char*> toolkitArgv;
    for (std::string& w : toolkitWords) toolkitArgv.push_back(w.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = int(toolkitWords.size());
    switch (request.launch) {
    case fw::app::Launch::Version:
        writeAll(stdout, fw::app::versionLine());
        return 0;
    case fw::app::Launch::Help:
        writeAll(stdout, fw::app::usageText());
        return 0;
    case fw::app::Launch::ProjectCommand:
        return runHeadless(toolkitArgc, toolkitArgv.data(), request.commandArguments);
    case fw::app::Launch::Misused:
        writeAll(stderr, request.message + (request.showUsage ? fw::app::usageText() : std::string()));
        return 2;
    case fw::app::Launch::Designer:
        break;
    }
    keepLocalTimeCheap();
    // The window says which desktop entry it belongs to: Wayland reads the
    // desktop file name, X11 the instance part of the window class, which
    // is the program's file name unless "-name" says otherwise; the entry's
    // StartupWMClass names the same. (Not through RESOURCE_NAME: the
    // programs Run starts would inherit it.)
    std::string nameOption = "-name", desktopId = kDesktopId;
    if (std::find(request.toolkitArguments.begin(), request.toolkitArguments.end(), nameOption) ==
        request.toolkitArguments.end()) {
        toolkitArgv.insert(toolkitArgv.end() - 1, {nameOption.data(), desktopId.data()});
        toolkitArgc += 2;
    }
    QApplication app(toolkitArgc, toolkitArgv.data());
    QApplication::setApplicationName(QStringLiteral("Formwright"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    const std::string caller = callerFolder();
    auto designer = std::make_unique<fw::gui::Designer>("");
    if (!designer->start(request.projectFile)) return 0;
    designer->files().setStartFolder(caller);
    // For measuring a start: quit as soon as the event loop has nothing left to do.
    if (qEnvironmentVariableIsSet("FORMWRIGHT_QUIT_WHEN_IDLE"))
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app,
                         &QApplication::quit, Qt::QueuedConnection);
    const int code = app.exec();
    designer->endBeforeExit();
    // The application itself still ends in order (its windows, the
    // clipboard handed on); the designer's widget tree goes with the process.
    (void)designer.release();
    return code;
}
