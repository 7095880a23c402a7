// Renders Formwright's main window showing a project into a PNG file,
// offscreen, so that no display is needed: the README's pictures, and a
// look at the program under a dark desktop theme.
//
//     formwright_screenshot [--mdi] [--language NAME] [--project FILE] [--dark] OUTPUT.png
//
// The designer starts in a fresh temporary working folder whose settings
// give a 1280 x 800 main window; without --project it shows the contact
// form beside this file.
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <string>
#include <vector>

#include "core/model/kind_entry.h"
#include "core/files/settings.h"
#include "gui/shell/designer.h"
#include "gui/workbench/main_window.h"

namespace {

int fail(const char* why) {
    std::fprintf(stderr, "formwright_screenshot: %s\n", why);
    return 1;
}

// The dark palette a desktop theme gives, on the style that follows a
// palette most faithfully.
void useDarkTheme() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette night;
    night.setColor(QPalette::Window, QColor(45, 45, 48));
    night.setColor(QPalette::WindowText, QColor(225, 225, 225));
    night.setColor(QPalette::Base, QColor(30, 30, 32));
    night.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    night.setColor(QPalette::Text, QColor(225, 225, 225));
    night.setColor(QPalette::Button, QColor(55, 55, 60));
    night.setColor(QPalette::ButtonText, QColor(225, 225, 225));
    night.setColor(QPalette::Light, QColor(80, 80, 86));
    night.setColor(QPalette::Midlight, QColor(66, 66, 72));
    night.setColor(QPalette::Mid, QColor(40, 40, 44));
    night.setColor(QPalette::Dark, QColor(24, 24, 26));
    night.setColor(QPalette::Shadow, QColor(10, 10, 10));
    night.setColor(QPalette::Highlight, QColor(42, 130, 218));
    night.setColor(QPalette::HighlightedText, Qt::white);
    night.setColor(QPalette::ToolTipBase, QColor(55, 55, 60));
    night.setColor(QPalette::ToolTipText, QColor(225, 225, 225));
    QApplication::setPalette(night);
}

// Lets the event loop run until the window is shown and laid out.
bool waitUntilExposed(QWidget& window) {
    QElapsedTimer clock;
    clock.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (clock.elapsed() > 10000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QApplication::processEvents();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders Formwright's main window into a PNG file."));
    parser.addHelpOption();
    const QCommandLineOption mdi(QStringLiteral("mdi"), QStringLiteral("Show the MDI layout."));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("The catalog language."),
                                      QStringLiteral("name"));
    const QCommandLineOption project(QStringLiteral("project"), QStringLiteral("The project to show."),
                                     QStringLiteral("file"), QStringLiteral(FW_SCREENSHOT_PROJECT));
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Under a dark desktop theme."));
    parser.addOptions({mdi, language, project, dark});
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG file to write."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1) return fail("name one output file (see --help)");
    if (parser.isSet(dark)) useDarkTheme();

    QTemporaryDir folder;
    if (!folder.isValid()) return fail("cannot make a working folder");
    const std::string working = folder.path().toStdString() + "/";
    fw::Settings settings = fw::defaultSettings(1280, 800);
    settings.mainWindow = {0, 0, 1280, 800};
    settings.useMDI = parser.isSet(mdi) ? 1 : 0;
    if (parser.isSet(language)) settings.currentLanguage = parser.value(language).toStdString();
    std::vector<fw::KindEntry> entries;
    if (!fw::saveSettings(working, settings, entries, fw::LiveWindows{})) return fail("cannot write the settings");

    fw::gui::Designer designer(working);
    if (!designer.start(parser.value(project).toStdString())) return fail("the designer did not start");
    if (!waitUntilExposed(designer.mainWindow())) return fail("the main window was never shown");
    if (!designer.mainWindow().grab().save(parser.positionalArguments().front()))
        return fail("cannot write the picture");
    return 0;
}
