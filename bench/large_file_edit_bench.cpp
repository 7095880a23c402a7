// One edit at 5,000 objects, in a file of 25,000 lines and in one of
// 100,000 lines (the same objects among 75,000 more hand-written lines),
// with the Code Viewer out of sight and in sight: drawing an object,
// deleting one, and typing a caption character. Each is timed from the
// door's call (or the key event) until the event loop has brought every
// view up to date, so what the views do with the change counts. The
// project is opened from its file, offscreen; the cost of one edit must not
// grow with the length of the file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

#include "core/design/project.h"
#include "core/files/settings.h"
#include "generated_project.h"
#include "gui/shell/designer.h"
#include "gui/workbench/code_viewer.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/properties_panel.h"
#include "qt_bench_main.h"

namespace {

using namespace fw;
using namespace fw::gui;

void typeKey(QWidget* widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// 5,000 objects (the generated project of 25,000 lines), and as many more
// hand-written comment lines after its code, before its options block, as
// make `lines` in all.
std::string project(int lines) {
    std::string text = bench::generateProject(25000);
    std::string more;
    for (int i = 25000; i < lines; ++i) more += "; kept by hand " + std::to_string(i) + "\r\n";
    text.insert(text.find("; IDE Options"), more);
    return text;
}

struct Opened {
    QTemporaryDir folder;
    std::unique_ptr<Designer> designer;
    Project::Line last;

    Opened(int lines, bool viewerShown) {
        Settings settings;
        saveSettings(folder.path().toStdString(), settings, Catalog::builtIn().entries, LiveWindows{});
        const QString path = folder.filePath(QStringLiteral("big.kx"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::fromStdString(project(lines)));
        file.close();
        designer = std::make_unique<Designer>(folder.path().toStdString());
        designer->start(path.toStdString());
        const DesignModel& model = designer->project().model();
        last = model.lines.end();
        for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
            if (it->isObject && it->kind == GadgetKind::String && it->parentId == 0) last = it;
        if (last != model.lines.end()) designer->project().select(last);
        if (viewerShown) designer->showCodeLine(0);
        QCoreApplication::processEvents();
    }
};

std::map<std::pair<int, bool>, std::unique_ptr<Opened>>& made() {
    static std::map<std::pair<int, bool>, std::unique_ptr<Opened>> opened;
    return opened;
}

Opened& opened(const benchmark::State& state) {
    auto& slot = made()[{int(state.range(0)), state.range(1) != 0}];
    if (!slot) slot = std::make_unique<Opened>(int(state.range(0)), state.range(1) != 0);
    return *slot;
}

bool opens(benchmark::State& state, const Opened& o) {
    if (o.last != o.designer->project().model().lines.end()) return true;
    state.SkipWithError("the file was not opened");
    return false;
}

void BM_DrawObjectInFile(benchmark::State& state) {
    Opened& o = opened(state);
    if (!opens(state, o)) return;
    Project& p = o.designer->project();
    for (auto _ : state) {
        const auto drawn = p.drawObject({.kind = GadgetKind::Button, .x = 20, .y = 20, .width = 40, .height = 20});
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (!drawn) state.SkipWithError("nothing was drawn");
        p.deleteSelection();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(p.model().lines.size());
}

void BM_DeleteObjectInFile(benchmark::State& state) {
    Opened& o = opened(state);
    if (!opens(state, o)) return;
    Project& p = o.designer->project();
    const std::string name = o.last->constant;
    bool deleted = true;
    for (auto _ : state) {
        state.PauseTiming();
        // The undo put a new record back in the old one's place.
        auto line = p.model().lines.begin();
        while (line != p.model().lines.end() && !(line->isObject && line->constant == name)) ++line;
        if (line == p.model().lines.end()) break;
        p.select(line);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        deleted = p.deleteSelection();
        QCoreApplication::processEvents();
        state.PauseTiming();
        p.undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!deleted) break;
    }
    if (!deleted) state.SkipWithError("nothing was deleted");
    auto line = p.model().lines.begin();
    while (line != p.model().lines.end() && !(line->isObject && line->constant == name)) ++line;
    o.last = line;
}

void BM_TypeCaptionCharacterInFile(benchmark::State& state) {
    Opened& o = opened(state);
    if (!opens(state, o)) return;
    o.designer->project().select(o.last);
    o.designer->propertiesPanel().showSubject();
    QCoreApplication::processEvents();
    QLineEdit* text = o.designer->propertiesPanel().fields().text;
    text->setCursorPosition(int(text->text().size()));
    const std::string before = o.last->caption;
    bool add = true;
    for (auto _ : state) {
        typeKey(text, add ? Qt::Key_X : Qt::Key_Backspace, add ? QStringLiteral("x") : QString());
        QCoreApplication::processEvents();
        add = !add;
    }
    // An odd number of keys leaves the "x" typed last.
    if ((o.last->caption == before + "x") != (state.iterations() % 2 == 1))
        state.SkipWithError("the caption was not applied");
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({25000, 0})->Args({100000, 0})->Args({100000, 1})->ArgNames({"lines", "viewer"});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_DrawObjectInFile)->Apply(sizes);
BENCHMARK(BM_DeleteObjectInFile)->Apply(sizes);
BENCHMARK(BM_TypeCaptionCharacterInFile)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    return fw::bench::runWidgetBenchmarks(argc, argv, {}, [] { made().clear(); });
}
