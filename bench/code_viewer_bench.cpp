// The Code Viewer widget under the offscreen platform: filling it with a
// project of 10,000 and 100,000 lines until what is in view is painted, and
// replacing one line. For comparison, what colouring every line at once
// would cost, which is why the viewer colours only the lines it shows.
#include <QApplication>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <string>

#include "core/model/design_model.h"
#include "sample_lines.h"
#include "gui/workbench/code_highlighter.h"
#include "gui/workbench/code_viewer.h"
#include "qt_bench_main.h"

namespace {

using namespace fw;

using bench::fillProject;

struct ShownViewer {
    gui::CodeViewer viewer{ViewerColours{}};
    ShownViewer() {
        viewer.resize(900, 700);
        viewer.show();
        QApplication::processEvents();
    }
};

// From the line list to the painted viewer: the text built and set once,
// the current line selected and scrolled to, the lines in view coloured and
// painted.
void BM_FullRefresh(benchmark::State& state) {
    DesignModel model;
    fillProject(model, int(state.range(0)));
    ShownViewer shown;
    for (auto _ : state) {
        shown.viewer.refreshViewer(model.lines);
        QApplication::processEvents();  // paints the viewport
    }
    state.counters["coloured_lines"] = shown.viewer.highlighter().highlightedCount();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FullRefresh)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The same without painting, to see how the time splits. (The viewer is
// shown: a hidden one of a large project waits until it is shown.)
void BM_FullRefreshUnpainted(benchmark::State& state) {
    DesignModel model;
    fillProject(model, int(state.range(0)));
    ShownViewer shown;
    for (auto _ : state) shown.viewer.refreshViewer(model.lines);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FullRefreshUnpainted)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// What colouring every line would add to a full refresh.
void BM_ColourEveryLine(benchmark::State& state) {
    DesignModel model;
    fillProject(model, int(state.range(0)));
    ShownViewer shown;
    shown.viewer.refreshViewer(model.lines);
    for (auto _ : state) shown.viewer.highlighter().rehighlight();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ColourEveryLine)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One object's line changed, the line in view: replaced, coloured, selected
// and painted. The second argument is the line's index: a line in the middle
// of the project, or line 20. The gap between the two is the walk over the
// linked line list to the index the model announces.
void BM_OneLineRefresh(benchmark::State& state) {
    DesignModel model;
    const int count = int(state.range(0));
    fillProject(model, count);
    const std::size_t index = state.range(1) < 0 ? std::size_t(count / 2) : std::size_t(state.range(1));
    model.lines.setCurrent(std::next(model.lines.begin(), std::ptrdiff_t(index)));
    ShownViewer shown;
    shown.viewer.refreshViewer(model.lines);
    shown.viewer.repaint();
    DesignLine& line = model.lines.currentItem();
    const std::string texts[] = {"      ButtonGadget(#Button_0, 10, 10, 80, 24, \"Save\")",
                                 "      ButtonGadget(#Button_0, 12, 10, 80, 24, \"Save all\", #KX_Button_Default)"};
    int flip = 0;
    for (auto _ : state) {
        line.text = texts[flip ^= 1];
        shown.viewer.refreshViewerLine(model.lines, index);
        QApplication::processEvents();  // paints what changed
    }
}
BENCHMARK(BM_OneLineRefresh)
    ->Args({10000, -1})
    ->Args({100000, -1})
    ->Args({100000, 20})
    ->ArgNames({"lines", "index"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return fw::bench::runWidgetBenchmarks(argc, argv); }
