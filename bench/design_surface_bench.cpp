// The design surface on a big design, under the offscreen platform with
// real events: a click that selects an object, a keyboard move, a mouse
// move of an object, one step of a drag (the outline following) and
// drawing a new object. Each is timed from the event until the preview,
// the source line and the Code Viewer are up to date and painted. Run with
// 1,000 and 5,000 objects: the cost of one edit must not grow with the
// project.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <string>

#include "core/design/project.h"
#include "core/model/design_model.h"
#include "core/files/settings.h"
#include "gui/design/design_surface.h"
#include "gui/shell/designer.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/main_window.h"
#include "qt_bench_main.h"

namespace {

using namespace fw;
using namespace fw::gui;

// The one main() makes.
QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

constexpr int kColumns = 50;
constexpr int kTop = 100;  // the band above the objects stays free for drawing

// A project of `count` simple objects in rows of kColumns, 45 x 25 pixels
// apart, below a free band.
std::string bigProject(int count) {
    const char* calls[] = {"ButtonGadget(#Button_%d, %d, %d, 40, 20, \"OK\")",
                           "StringGadget(#String_%d, %d, %d, 40, 20, \"text\")",
                           "TextGadget(#Text_%d, %d, %d, 40, 20, \"Label\")",
                           "CheckBoxGadget(#CheckBox_%d, %d, %d, 40, 20, \"Check\")"};
    const char* names[] = {"#Button_%d", "#String_%d", "#Text_%d", "#CheckBox_%d"};
    std::string text = "Enumeration\r\n  #Window_0\r\nEndEnumeration\r\n\r\nEnumeration\r\n";
    char buffer[200];
    for (int i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof buffer, names[i % 4], i);
        text += "  " + std::string(buffer) + "\r\n";
    }
    const int rows = (count + kColumns - 1) / kColumns;
    std::snprintf(buffer, sizeof buffer,
                  "EndEnumeration\r\n\r\nProcedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, %d, %d, "
                  "\"Window 0\", #KX_Window_SystemMenu | #KX_Window_TitleBar)\r\n",
                  kColumns * 45 + 20, kTop + rows * 25 + 20);
    text += buffer;
    for (int i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof buffer, calls[i % 4], i, 10 + (i % kColumns) * 45, kTop + (i / kColumns) * 25);
        text += "    " + std::string(buffer) + "\r\n";
    }
    text += "  EndIf\r\nEndProcedure\r\n\r\nOpen_Window_0()\r\n\r\nRepeat\r\n  Event = WaitWindowEvent()\r\nUntil Event = "
            "#KX_Event_CloseWindow\r\n\r\nEnd\r\n";
    return text;
}

// One designer per project size, started once and kept for every run.
struct Bench {
    QTemporaryDir dir;
    std::unique_ptr<Designer> designer;
    DesignSurface* surface = nullptr;

    explicit Bench(int count, bool mdi) {
        Settings settings = defaultSettings(1280, 1024);
        settings.useMDI = mdi ? 1 : 0;
        settings.mainWindow = {0, 0, 1200, 900};
        saveSettings(dir.path().toStdString(), settings, Catalog::builtIn().entries, {});
        const QString path = dir.filePath(QStringLiteral("big.kx"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(bigProject(count)));
        file.close();
        designer = std::make_unique<Designer>(dir.path().toStdString());
        designer->start(path.toStdString());
        QTest::qWaitForWindowExposed(&designer->mainWindow());
        const int number = designer->project().model().currentWindowNumber;
        surface = designer->mainWindow().designArea()->canvas(number)->findChild<DesignSurface*>();
        QCoreApplication::processEvents();
    }
    // Paints what the event changed: one frame.
    static void frame() { QCoreApplication::processEvents(); }
    // The centre of the object in row `row`, column `column`.
    static QPoint objectAt(int row, int column) { return QPoint(10 + column * 45 + 20, kTop + row * 25 + 10); }
};

// The designers made so far; they go before the application does, while
// Qt's own state still stands (main clears them).
std::map<std::pair<int, bool>, std::unique_ptr<Bench>>& madeBenches() {
    static std::map<std::pair<int, bool>, std::unique_ptr<Bench>> made;
    return made;
}

Bench& bench(int count, bool mdi = false) {
    application();
    auto& slot = madeBenches()[{count, mdi}];
    if (!slot) slot = std::make_unique<Bench>(count, mdi);
    return *slot;
}

void BM_SelectByClick(benchmark::State& state) {
    Bench& b = bench(int(state.range(0)), state.range(1) != 0);
    int i = 0;
    for (auto _ : state) {
        QTest::mouseClick(b.surface, Qt::LeftButton, {}, Bench::objectAt(2, 1 + (i++ % 2)));
        Bench::frame();
    }
}

void BM_MoveByKey(benchmark::State& state) {
    Bench& b = bench(int(state.range(0)), state.range(1) != 0);
    QTest::mouseClick(b.surface, Qt::LeftButton, {}, Bench::objectAt(3, 3));
    int i = 0;
    for (auto _ : state) {
        // Up and down again: the object keeps its place between runs.
        QTest::keyClick(b.surface, (i++ % 2) ? Qt::Key_Up : Qt::Key_Down);
        Bench::frame();
    }
}

void BM_MoveByMouse(benchmark::State& state) {
    Bench& b = bench(int(state.range(0)), state.range(1) != 0);
    QTest::mouseClick(b.surface, Qt::LeftButton, {}, Bench::objectAt(4, 4));
    const QPoint start = Bench::objectAt(4, 4);
    int i = 0;
    for (auto _ : state) {
        const QPoint from = (i % 2) ? start + QPoint(0, 2) : start;
        const QPoint to = (i++ % 2) ? start : start + QPoint(0, 2);
        b.designer->state().surface.snap = false;
        QTest::mousePress(b.surface, Qt::LeftButton, {}, from);
        QTest::mouseMove(b.surface, to);
        QTest::mouseRelease(b.surface, Qt::LeftButton, {}, to);
        Bench::frame();
    }
    b.designer->state().surface.snap = true;
}

void BM_DragStep(benchmark::State& state) {
    Bench& b = bench(int(state.range(0)), state.range(1) != 0);
    const QPoint start = Bench::objectAt(5, 5);
    QTest::mouseClick(b.surface, Qt::LeftButton, {}, start);
    QTest::mousePress(b.surface, Qt::LeftButton, {}, start);
    int i = 0;
    for (auto _ : state) {
        QTest::mouseMove(b.surface, start + QPoint(10 + 10 * (i++ % 2), 0));
        Bench::frame();
    }
    QTest::mouseRelease(b.surface, Qt::LeftButton, {}, start);  // back where it was: nothing changes
    Bench::frame();
}

void BM_DrawObject(benchmark::State& state) {
    Bench& b = bench(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        QTest::mousePress(b.surface, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(b.surface, QPoint(60, 40));
        QTest::mouseRelease(b.surface, Qt::LeftButton, {}, QPoint(80, 50));
        Bench::frame();
        state.PauseTiming();
        b.designer->project().deleteSelection();
        Bench::frame();
        state.ResumeTiming();
    }
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({1000, 0})->Args({5000, 0})->Args({5000, 1})->ArgNames({"objects", "mdi"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SelectByClick)->Apply(sizes);
BENCHMARK(BM_MoveByKey)->Apply(sizes);
BENCHMARK(BM_MoveByMouse)->Apply(sizes);
BENCHMARK(BM_DragStep)->Apply(sizes);
BENCHMARK(BM_DrawObject)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    return fw::bench::runWidgetBenchmarks(argc, argv, {}, [] { madeBenches().clear(); });
}
