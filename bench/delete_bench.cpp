// Deleting at 5,000 objects drawn with event procedures on (so that each
// object has its declaration, procedure and registration line): one object,
// a container holding 1,000 objects, and every second object of the window;
// and the outermost of containers nested 2,000 deep, opened from source.
// Only the delete is timed; an undo outside the timing puts the objects back
// for the next run. The index a delete makes of the lines is timed alone too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/codegen/removals.h"
#include "core/design/project.h"
#include "core/toolkit.h"
#include "support/quiet_toolkit.h"

namespace {

using fw::GadgetKind;
using Clock = std::chrono::steady_clock;

// The tests' toolkit that answers at once, with a listener that keeps
// nothing, so that the figures are the core's own.
struct QuietToolkit : fw::test::QuietToolkit, fw::SilentListener {};

// A Container holding `inside` buttons, then buttons and strings on the
// window up to 5,000 objects in all.
struct DrawnProject {
    QuietToolkit toolkit;
    fw::Project project{toolkit, toolkit};

    explicit DrawnProject(int inside) {
        project.newFromBuiltInTemplate(false, true);
        auto draw = [&](GadgetKind kind, int x, int y, int w, int h, int32_t parent) {
            fw::DrawnObject drawn;
            drawn.kind = kind;
            drawn.x = int16_t(x), drawn.y = int16_t(y), drawn.width = int16_t(w), drawn.height = int16_t(h);
            drawn.parent = parent;
            return *project.drawObject(drawn);
        };
        const fw::Project::Line container = draw(GadgetKind::Container, 0, 0, 400, 400, 0);
        for (int i = 0; i < inside; ++i)
            draw(GadgetKind::Button, 5 + (i % 10) * 30, 5 + (i / 10 % 10) * 30, 25, 20, container->containerId);
        for (int i = 0; i < 4999 - inside; ++i)
            draw(i % 2 ? GadgetKind::String : GadgetKind::Button, 410 + (i % 50) * 10, (i / 50 % 70) * 10, 80, 20, 0);
    }

    // The n-th object of the window in list order.
    fw::Project::Line object(int n) const {
        for (auto it = project.model().lines.begin(); it != project.model().lines.end(); ++it)
            if (it->isObject && n-- == 0) return it;
        return project.model().lines.end();
    }
};

// Times deleteSelection after `select` chose the objects; undoes it untimed.
template <typename Select>
void timeDeletes(benchmark::State& state, fw::Project& project, Select select) {
    for (auto _ : state) {
        project.deselectAll();
        select();
        const auto start = Clock::now();
        const bool deleted = project.deleteSelection();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!deleted) state.SkipWithError("nothing was deleted");
        project.undo();
    }
    state.counters["lines"] = double(project.model().lines.size());
}

DrawnProject& flatProject() {
    static DrawnProject* p = new DrawnProject(100);
    return *p;
}

void BM_DeleteOneOf5000(benchmark::State& state) {
    DrawnProject& p = flatProject();
    timeDeletes(state, p.project, [&] { p.project.select(p.object(2500), false); });
}
BENCHMARK(BM_DeleteOneOf5000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The delete's own walk over the lines, without the re-indentation, hidden
// marks, undo record and announcements every change ends with.
void BM_IndexLinesOf5000(benchmark::State& state) {
    DrawnProject& p = flatProject();
    // The index only reads the lines; it takes them as the delete does.
    auto& model = const_cast<fw::DesignModel&>(p.project.model());
    for (auto _ : state) {
        fw::RemovalIndex index(model);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_IndexLinesOf5000)->Unit(benchmark::kMillisecond);

void BM_DeleteContainerOf1000(benchmark::State& state) {
    static DrawnProject* p = new DrawnProject(1000);
    timeDeletes(state, p->project, [&] { p->project.select(p->object(0), false); });
}
BENCHMARK(BM_DeleteContainerOf1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DeleteHalfOf5000(benchmark::State& state) {
    DrawnProject& p = flatProject();
    timeDeletes(state, p.project, [&] {
        int n = 0;
        const auto& lines = p.project.model().lines;
        for (auto it = lines.begin(); it != lines.end(); ++it)
            if (it->isObject && it->parentId == 0 && n++ % 2 == 0) p.project.select(it, false);
    });
}
BENCHMARK(BM_DeleteHalfOf5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

std::string nestedSource(int depth) {
    std::string s = "Enumeration\r\n  #Window_0\r\nEndEnumeration\r\n\r\nProcedure Open_Window_0()\r\n"
                    "  If OpenWindow(#Window_0, 5, 5, 600, 400, \"Deep\", #KX_Window_SystemMenu)\r\n";
    for (int i = 0; i < depth; ++i) s += "    ContainerGadget(#Container_" + std::to_string(i) + ", 0, 0, 50, 50)\r\n";
    s += "    ButtonGadget(#Button_0, 3, 4, 20, 10, \"deep\")\r\n";
    for (int i = 0; i < depth; ++i) s += "    CloseGadgetList()\r\n";
    return s + "  EndIf\r\nEndProcedure\r\n\r\nOpen_Window_0()\r\n";
}

void BM_DeleteNested(benchmark::State& state) {
    QuietToolkit toolkit;
    fw::Project project(toolkit, toolkit);
    project.openBytes(nestedSource(int(state.range(0))));
    timeDeletes(state, project, [&] {
        const auto& lines = project.model().lines;
        project.select(std::find_if(lines.begin(), lines.end(), [](const fw::DesignLine& l) { return l.isObject; }),
                       false);
    });
}
BENCHMARK(BM_DeleteNested)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
