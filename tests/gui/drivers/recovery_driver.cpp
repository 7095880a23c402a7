// A designer that makes a few changes to the project it is given the way a
// user makes them, by mouse drags on the canvas and typing into the
// properties panel, says "written" on standard output once its recovery
// copy is on disk, then keeps running until it is killed (saying "shown"
// whenever another instance brings it to the front). The recovery test
// kills it with SIGKILL. Anything it cannot do it says on standard output
// and ends with a failure.
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <cstdio>

#include "core/design/project.h"
#include "gui/design/design_surface.h"
#include "gui/shell/designer.h"
#include "gui/shell/recovery_keeper.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/properties_panel.h"

namespace {

int giveUp(const char* why) {
    std::printf("cannot: %s\n", why);
    std::fflush(stdout);
    return 1;
}

void drag(QWidget* surface, QPoint from, QPoint to) {
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QTest::mouseMove(surface, (from + to) / 2);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
}

void typeInto(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    fw::gui::DesignerOptions options;
    options.recoveryQuietTime = std::chrono::milliseconds(30);
    options.recoveryLongestWait = std::chrono::milliseconds(300);
    options.recoveryChooser = [](const fw::RecoveryCopy&) { return fw::gui::RecoveryChoice::Later; };
    fw::gui::Designer designer(argv[1], options);
    if (!designer.start(argv[2])) return giveUp("start");
    QObject::connect(&designer.recovery(), &fw::gui::RecoveryKeeper::copyWritten, [](bool ok) {
        std::printf(ok ? "written\n" : "failed\n");
        std::fflush(stdout);
    });
    QObject::connect(&designer, &fw::gui::Designer::cameForward, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    if (!QTest::qWaitForWindowExposed(&designer.mainWindow())) return giveUp("show the main window");
    const int number = designer.project().model().currentWindowNumber;
    fw::gui::Canvas* canvas = designer.mainWindow().designArea()->canvas(number);
    auto* surface = canvas ? canvas->findChild<fw::gui::DesignSurface*>() : nullptr;
    if (!surface || !QTest::qWaitFor([surface] { return surface->isVisible(); }))
        return giveUp("find the design surface");
    // The Button tool is armed at start.
    drag(surface, {20, 20}, {110, 50});
    typeInto(designer.propertiesPanel().fields().text, QStringLiteral("Survives"));
    const fw::gui::ToolButton* checkBox = designer.mainWindow().toolButtons().find(int(fw::GadgetKind::CheckBox));
    if (!checkBox || !checkBox->widget) return giveUp("find the CheckBox tool");
    QTest::mouseClick(checkBox->widget, Qt::LeftButton, {}, checkBox->widget->rect().center());
    drag(surface, {20, 60}, {140, 80});
    return app.exec();
}
