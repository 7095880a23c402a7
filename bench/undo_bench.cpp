// Undo and redo at 5,000 objects: a move, and the delete of a container
// holding 100 objects, played back and forward through the project's door
// (with its announcements, re-indentation and the walk that records the
// next change). The memory the history holds for 1,000 moves is reported as
// counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "core/design/project.h"
#include "core/toolkit.h"
#include "support/quiet_toolkit.h"

namespace {

using fw::GadgetKind;

// The tests' toolkit that answers at once, with a listener that keeps
// nothing, so that the figures are the core's own.
struct QuietToolkit : fw::test::QuietToolkit, fw::SilentListener {};

// 5,000 objects on one window, opened from their source as a user opens a
// big project: a Container holding 100 buttons, then buttons and strings
// on the window.
std::string bigSource() {
    std::string enumeration = "Enumeration\r\n  #Window_0\r\nEndEnumeration\r\n\r\nEnumeration\r\n";
    std::string gadgets;
    auto add = [&](const std::string& name, const std::string& line) {
        enumeration += "  " + name + "\r\n";
        gadgets += line + "\r\n";
    };
    add("#Container_0", "    ContainerGadget(#Container_0, 0, 0, 400, 400)");
    for (int i = 0; i < 100; ++i) {
        const std::string name = "#Button_" + std::to_string(i);
        add(name, "      ButtonGadget(" + name + ", " + std::to_string(5 + (i % 10) * 30) + ", " +
                      std::to_string(5 + (i / 10) * 30) + ", 25, 20, \"Button " + std::to_string(i) + "\")");
    }
    gadgets += "    CloseGadgetList()\r\n";
    for (int i = 0; i < 4899; ++i) {
        const std::string at = std::to_string(410 + (i % 50) * 10) + ", " + std::to_string((i / 50) * 10);
        if (i % 2) {
            const std::string name = "#String_" + std::to_string(i);
            add(name, "    StringGadget(" + name + ", " + at + ", 80, 20, \"Text " + std::to_string(i) + "\")");
        } else {
            const std::string name = "#Button_" + std::to_string(100 + i);
            add(name, "    ButtonGadget(" + name + ", " + at + ", 80, 20, \"Caption " + std::to_string(i) + "\")");
        }
    }
    return enumeration + "EndEnumeration\r\n\r\nProcedure Open_Window_0()\r\n\r\n"
                         "  If OpenWindow(#Window_0, 5, 5, 1000, 800, \"Window 0\",  #KX_Window_SystemMenu)\r\n" +
           gadgets +
           "\r\n  EndIf\r\nEndProcedure\r\n\r\nOpen_Window_0()\r\n\r\nRepeat\r\n\r\n"
           "  Event  = WaitWindowEvent()\r\n\r\nUntil Event = #KX_Event_CloseWindow\r\n\r\nEnd\r\n";
}

struct BigProject {
    QuietToolkit toolkit;
    fw::Project project{toolkit, toolkit};
    fw::Project::Line container, button;

    BigProject() {
        project.openBytes(bigSource());
        const auto& lines = project.model().lines;
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            if (it->kind == GadgetKind::Container) container = it;
            if (it->isObject && it->kind == GadgetKind::Button) button = it;
        }
    }
};

BigProject& bigProject() {
    static BigProject* p = new BigProject;
    return *p;
}

void BM_UndoRedoMove(benchmark::State& state) {
    BigProject& p = bigProject();
    p.project.select(p.button, true);
    p.project.applyGeometry(fw::Rect{p.button->x + 10, p.button->y, p.button->width, p.button->height});
    for (auto _ : state) {
        p.project.undo();
        p.project.redo();
    }
    p.project.undo();
    state.counters["lines"] = double(p.project.model().lines.size());
    state.counters["objects"] = double(std::count_if(p.project.model().lines.begin(), p.project.model().lines.end(),
                                                     [](const fw::DesignLine& l) { return l.isObject; }));
}
BENCHMARK(BM_UndoRedoMove)->Unit(benchmark::kMillisecond);

void BM_UndoRedoDeleteContainerOf100(benchmark::State& state) {
    BigProject& p = bigProject();
    p.project.select(p.container, true);
    p.project.deleteSelection();
    for (auto _ : state) {
        p.project.undo();
        p.project.redo();
    }
    p.project.undo();
    // The container put back is a new record; find it again for later runs.
    for (auto it = p.project.model().lines.begin(); it != p.project.model().lines.end(); ++it)
        if (it->kind == GadgetKind::Container) p.container = it;
    state.counters["step_bytes"] = double(p.project.history().stepBytes(p.project.history().position()));
}
BENCHMARK(BM_UndoRedoDeleteContainerOf100)->Unit(benchmark::kMillisecond);

// The move itself, for comparison with its undo.
void BM_Move(benchmark::State& state) {
    BigProject& p = bigProject();
    p.project.select(p.button, true);
    int dx = 10;
    for (auto _ : state) {
        p.project.applyGeometry(fw::Rect{p.button->x + dx, p.button->y, p.button->width, p.button->height});
        dx = -dx;
    }
}
BENCHMARK(BM_Move)->Unit(benchmark::kMillisecond);

// The same size drawn object by object with event procedures on, as a
// user builds a project: every object has its procedure, so the line list is
// about seven times the objects, and its records lie in the order they were
// made, not in file order.
struct DrawnProject {
    QuietToolkit toolkit;
    fw::Project project{toolkit, toolkit};
    fw::Project::Line container, button;
    std::size_t lines = 0;

    DrawnProject() {
        project.newFromBuiltInTemplate(false, true);
        auto draw = [&](GadgetKind kind, int x, int y, int w, int h, int32_t parent) {
            fw::DrawnObject drawn;
            drawn.kind = kind;
            drawn.x = int16_t(x), drawn.y = int16_t(y), drawn.width = int16_t(w), drawn.height = int16_t(h);
            drawn.parent = parent;
            return *project.drawObject(drawn);
        };
        container = draw(GadgetKind::Container, 0, 0, 400, 400, 0);
        for (int i = 0; i < 100; ++i)
            draw(GadgetKind::Button, 5 + (i % 10) * 30, 5 + (i / 10) * 30, 25, 20, container->containerId);
        for (int i = 0; i < 4899; ++i)
            button = draw(i % 2 ? GadgetKind::String : GadgetKind::Button, 410 + (i % 50) * 10, (i / 50) * 10, 80,
                          20, 0);
        lines = project.model().lines.size();
    }
};

DrawnProject& drawnProject() {
    static DrawnProject* p = new DrawnProject;
    return *p;
}

void BM_DrawnMove(benchmark::State& state) {
    DrawnProject& p = drawnProject();
    p.project.select(p.button, true);
    int dx = 10;
    for (auto _ : state) {
        p.project.applyGeometry(fw::Rect{p.button->x + dx, p.button->y, p.button->width, p.button->height});
        dx = -dx;
    }
    state.counters["lines"] = double(p.lines);
    state.counters["shadow_bytes"] = double(p.project.history().shadowBytes());
}
BENCHMARK(BM_DrawnMove)->Unit(benchmark::kMillisecond);

void BM_DrawnUndoRedoMove(benchmark::State& state) {
    DrawnProject& p = drawnProject();
    p.project.select(p.button, true);
    p.project.applyGeometry(fw::Rect{p.button->x + 10, p.button->y, p.button->width, p.button->height});
    for (auto _ : state) {
        p.project.undo();
        p.project.redo();
    }
    p.project.undo();
}
BENCHMARK(BM_DrawnUndoRedoMove)->Unit(benchmark::kMillisecond);

void BM_DrawnUndoRedoDeleteContainerOf100(benchmark::State& state) {
    DrawnProject& p = drawnProject();
    p.project.select(p.container, true);
    p.project.deleteSelection();
    for (auto _ : state) {
        p.project.undo();
        p.project.redo();
    }
    p.project.undo();
    for (auto it = p.project.model().lines.begin(); it != p.project.model().lines.end(); ++it)
        if (it->kind == GadgetKind::Container) p.container = it;
}
BENCHMARK(BM_DrawnUndoRedoDeleteContainerOf100)->Unit(benchmark::kMillisecond);

void BM_HistoryOf1000Moves(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BigProject& p = bigProject();
        p.project.setHistoryLimits({.steps = 100000, .bytes = std::size_t(1) << 34});
        p.project.select(p.button, true);
        const std::size_t before = p.project.history().bytes();
        const std::size_t firstStep = p.project.history().position();
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i)
            p.project.applyGeometry(
                fw::Rect{p.button->x + (i % 2 ? -10 : 10), p.button->y, p.button->width, p.button->height});
        state.PauseTiming();
        state.counters["history_bytes_1000_moves"] = double(p.project.history().bytes() - before);
        state.counters["bytes_per_move"] =
            double(p.project.history().bytes() - before) / double(p.project.history().position() - firstStep);
        state.counters["shadow_bytes"] = double(p.project.history().shadowBytes());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryOf1000Moves)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
