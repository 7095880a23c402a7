// Building the main window's furniture and showing it, offscreen: the
// share of the start-up that does not depend on the project. Both layouts,
// each with one design window's canvas.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "core/files/language_text.h"
#include "gui/workbench/main_window.h"
#include "qt_bench_main.h"

namespace {

using namespace fw::gui;

// The one main() makes.
QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

void buildAndShow(benchmark::State& state, DesignLayout layout) {
    application();
    const fw::LanguageText texts = fw::LanguageText::english();
    MainWindowSetup setup;
    setup.layout = layout;
    for (auto _ : state) {
        MainWindow window(setup, texts);
        window.designArea()->setCodeViewer(new QPlainTextEdit, QRect(0, 0, 300, 400));
        window.createCanvas(layout == DesignLayout::Mdi ? 20 : 1, QStringLiteral("Window"), 10, 10, 640, 480);
        window.resize(1280, 900);
        window.show();
        QCoreApplication::processEvents();  // until the first paint is done
        benchmark::DoNotOptimize(window.grab());
    }
}

void BM_MainWindowPanel(benchmark::State& state) { buildAndShow(state, DesignLayout::Panel); }
void BM_MainWindowMdi(benchmark::State& state) { buildAndShow(state, DesignLayout::Mdi); }
BENCHMARK(BM_MainWindowPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowMdi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return fw::bench::runWidgetBenchmarks(argc, argv); }
