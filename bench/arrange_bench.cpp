// Each arrangement of 500 selected objects among 5,000, through the door
// with its announcements and the history's record of the step; the undo that
// puts them back is not timed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/design/arrange.h"
#include "core/design/guides.h"
#include "core/design/project.h"
#include "core/toolkit.h"
#include "support/quiet_toolkit.h"

namespace {

using fw::Arrange;
using fw::GadgetKind;

struct QuietToolkit : fw::test::QuietToolkit, fw::SilentListener {};

// 5,000 buttons in a grid on one window; every tenth is selected, the last
// of them clicked last.
struct Selected {
    QuietToolkit toolkit;
    fw::Project project{toolkit, toolkit};
    std::vector<fw::Project::Line> chosen;

    Selected() {
        project.newFromBuiltInTemplate(false, false);
        std::vector<fw::Project::Line> lines;
        for (int i = 0; i < 5000; ++i) {
            const int16_t x = int16_t(5 + (i % 50) * 14 + i % 3), y = int16_t(5 + (i / 50) * 8);
            lines.push_back(*project.drawObject(
                {.kind = GadgetKind::Button, .x = x, .y = y, .width = int16_t(10 + i % 4), .height = int16_t(5 + i % 3), .caption = "B"}));
        }
        for (std::size_t i = 0; i < lines.size(); i += 10) chosen.push_back(lines[i]);
        reselect();
    }
    // Undo selects what the step touched: the benchmark's selection again.
    void reselect() {
        project.deselectAll();
        for (fw::Project::Line line : chosen) project.select(line, false);
    }
};

Selected& selected() {
    static Selected& instance = *new Selected;
    return instance;
}

void BM_Arrange(benchmark::State& state) {
    const Arrange op = Arrange(state.range(0));
    Selected& s = selected();
    for (auto _ : state) {
        const bool arranged = s.project.arrange(op);
        state.PauseTiming();
        if (arranged) s.project.undo();
        s.reselect();
        state.ResumeTiming();
        if (!arranged) {
            state.SkipWithError("nothing was arranged");
            break;
        }
    }
}

// What one mouse move of a drag costs the guides at 5,000 objects: the
// targets are gathered once when the drag starts (timed apart).
void BM_GuideTargetsAtDragStart(benchmark::State& state) {
    Selected& s = selected();
    for (auto _ : state) {
        const fw::GuideTargets t = fw::guideTargets(s.project.model(), s.project.model().currentWindowNumber, 0, s.toolkit);
        benchmark::DoNotOptimize(t.across.data());
    }
}

void BM_GuidesPerMouseMove(benchmark::State& state) {
    Selected& s = selected();
    const fw::GuideTargets t = fw::guideTargets(s.project.model(), s.project.model().currentWindowNumber, 0, s.toolkit);
    int step = 0;
    for (auto _ : state) {
        const fw::Rect free{100 + step % 300, 80 + step % 200, 40, 20};
        const fw::Rect gridded{free.x / 10 * 10, free.y / 10 * 10, 40, 20};
        benchmark::DoNotOptimize(fw::guided(free, gridded, true, fw::Handle::None, t).lines.size());
        ++step;
    }
}

void arrangements(benchmark::internal::Benchmark* b) {
    for (Arrange op : fw::kArrangements) b->Arg(int(op));
}

}  // namespace

BENCHMARK(BM_Arrange)->Apply(arrangements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuideTargetsAtDragStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuidesPerMouseMove)->Unit(benchmark::kMicrosecond);
