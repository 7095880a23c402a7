// A designer that makes a few changes to the project it is given and says
// "written" on standard output once its recovery copy is on disk, then keeps
// running until it is killed. The recovery test kills it with SIGKILL.
#include <QApplication>

#include <cstdio>

#include "core/design/project.h"
#include "gui/shell/designer.h"
#include "gui/shell/recovery_keeper.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    fw::gui::DesignerOptions options;
    options.recoveryQuietTime = std::chrono::milliseconds(30);
    options.recoveryLongestWait = std::chrono::milliseconds(300);
    options.recoveryChooser = [](const fw::RecoveryCopy&) { return fw::gui::RecoveryChoice::Later; };
    fw::gui::Designer designer(argv[1], options);
    if (!designer.start(argv[2])) return 1;
    QObject::connect(&designer.recovery(), &fw::gui::RecoveryKeeper::copyWritten, [](bool ok) {
        std::printf(ok ? "written\n" : "failed\n");
        std::fflush(stdout);
    });
    fw::Project& project = designer.project();
    auto button = project.drawObject({.kind = fw::GadgetKind::Button, .x = 20, .y = 20, .width = 90, .height = 24});
    if (button) project.setCaption(*button, "Survives");
    project.drawObject({.kind = fw::GadgetKind::CheckBox, .x = 20, .y = 60, .width = 120, .height = 20});
    return app.exec();
}
