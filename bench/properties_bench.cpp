// The properties panel and the Objects viewer at 5,000 objects, offscreen,
// with real key events: one character typed into a caption (preview, source
// line and viewer line brought up to date) and into a name (a rename of
// every line naming the object), and a full rebuild of the viewer's tree.
// The name character also in an opened file of 100,000 lines and 20,000
// objects.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QKeyEvent>

#include <memory>

#include "core/files/settings.h"
#include "generated_project.h"
#include "gui/shell/designer.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/objects_viewer.h"
#include "gui/workbench/properties_panel.h"

namespace {

using namespace fw;
using namespace fw::gui;

QApplication& application() {
    static int argc = 1;
    static char name[] = "properties_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the toolkit must not be torn down in the exit handlers,
    // after its own statics.
    static QApplication& app = *new QApplication(argc, argv);
    return app;
}

// One key pressed and released on the widget, as the keyboard delivers it.
void typeKey(QWidget* widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// A designer with 5,000 buttons on one window, the last one selected.
struct Big {
    QTemporaryDir folder;
    std::unique_ptr<Designer> designer;
    Project::Line last;

    Big() {
        application();
        Settings settings;
        settings.useKXAny = 0;
        saveSettings(folder.path().toStdString(), settings, Catalog::builtIn().entries, LiveWindows{});
        designer = std::make_unique<Designer>(folder.path().toStdString());
        designer->start("");
        for (int i = 0; i < 5000; ++i) {
            const int16_t x = int16_t(5 + (i % 50) * 12), y = int16_t(5 + (i / 50) * 6);
            last = *designer->project().drawObject({.kind = GadgetKind::Button, .x = x, .y = y, .width = 10,
                                                    .height = 5, .caption = "B"});
        }
        designer->project().select(last);
        QCoreApplication::processEvents();
    }
};

Big& big() {
    // Never destroyed: widgets must not outlive the toolkit into the exit handlers.
    static Big& instance = *new Big;
    return instance;
}

// The reader benchmark's project of 100,000 lines opened from its file, its
// last object selected.
struct Opened {
    QTemporaryDir folder;
    std::unique_ptr<Designer> designer;
    Project::Line last;

    Opened() {
        application();
        Settings settings;
        saveSettings(folder.path().toStdString(), settings, Catalog::builtIn().entries, LiveWindows{});
        const QString path = folder.filePath(QStringLiteral("big.kx"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::fromStdString(fw::bench::generateProject(100000)));
        file.close();
        designer = std::make_unique<Designer>(folder.path().toStdString());
        designer->start(path.toStdString());
        const DesignModel& model = designer->project().model();
        last = model.lines.end();
        for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
            if (it->isObject && it->kind == GadgetKind::String) last = it;
        if (last != model.lines.end()) designer->project().select(last);
        QCoreApplication::processEvents();
    }
};

Opened& opened() {
    static Opened& instance = *new Opened;
    return instance;
}

void BM_TypeCaptionCharacter(benchmark::State& state) {
    Big& b = big();
    QLineEdit* text = b.designer->propertiesPanel().fields().text;
    bool add = true;
    for (auto _ : state) {
        typeKey(text, add ? Qt::Key_X : Qt::Key_Backspace, add ? QStringLiteral("x") : QString());
        add = !add;
    }
    if (b.last->caption.empty()) state.SkipWithError("the caption was not applied");
}

void BM_TypeNameCharacter(benchmark::State& state) {
    Big& b = big();
    QLineEdit* name = b.designer->propertiesPanel().fields().name;
    name->setCursorPosition(name->text().size());
    bool add = true;
    for (auto _ : state) {
        typeKey(name, add ? Qt::Key_Z : Qt::Key_Backspace, add ? QStringLiteral("z") : QString());
        add = !add;
    }
    if (b.last->constant.rfind("#Button_", 0) != 0) state.SkipWithError("the name was not applied");
}

void BM_TypeNameCharacterLargeFile(benchmark::State& state) {
    Opened& o = opened();
    if (o.last == o.designer->project().model().lines.end()) {
        state.SkipWithError("the file was not opened");
        return;
    }
    QLineEdit* name = o.designer->propertiesPanel().fields().name;
    const std::string before = o.last->constant;
    name->setCursorPosition(name->text().size());
    bool add = true;
    for (auto _ : state) {
        typeKey(name, add ? Qt::Key_Z : Qt::Key_Backspace, add ? QStringLiteral("z") : QString());
        add = !add;
    }
    if (o.last->constant.rfind(before, 0) != 0 || name->text().toStdString().rfind(before, 0) != 0)
        state.SkipWithError("the name was not applied");
    state.counters["lines"] = double(o.designer->project().model().lines.size());
}

void BM_RebuildObjectsViewer(benchmark::State& state) {
    Big& b = big();
    ObjectsViewer& viewer = b.designer->objectsViewer();
    for (auto _ : state) {
        viewer.rebuild();
    }
}

BENCHMARK(BM_TypeCaptionCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeNameCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeNameCharacterLargeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildObjectsViewer)->Unit(benchmark::kMillisecond);

}  // namespace
