// The core's share of one edit at 5,000 objects, without any widgets: a
// drawn object (then deleted again, untimed), a caption character and a name
// character, each through the project's door with its announcements,
// re-indentation and the history's record of the step. The same drawing and
// name character in an opened file of 100,000 lines and 20,000 objects, and
// the first question about a name there, which indexes the file's names.
// The same edits, and a move by the arrow keys, of an object of a project
// read from a hand-written file: those are made in place.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/design/project.h"
#include "core/toolkit.h"
#include "generated_project.h"
#include "support/quiet_toolkit.h"

namespace {

using fw::GadgetKind;

// The tests' toolkit that answers at once, with a listener that keeps
// nothing, so that the figures are the core's own.
struct QuietToolkit : fw::test::QuietToolkit, fw::SilentListener {};

fw::Project::ObjectFields fieldsOf(const fw::DesignLine& l) {
    fw::Project::ObjectFields f;
    f.useAny = l.useAny == 1;
    f.name = l.constant;
    f.text = l.caption;
    f.x = l.x, f.y = l.y, f.width = l.width, f.height = l.height;
    f.minimum = l.minimum, f.maximum = l.maximum;
    return f;
}

// 5,000 buttons drawn on the one window of a new constant-form project, the
// last one selected, as the properties benchmark builds them.
struct Drawn {
    QuietToolkit toolkit;
    fw::Project project{toolkit, toolkit};
    fw::Project::Line last;

    Drawn() {
        project.newFromBuiltInTemplate(false, false);
        for (int i = 0; i < 5000; ++i) {
            const int16_t x = int16_t(5 + (i % 50) * 12), y = int16_t(5 + (i / 50) * 6);
            last = *project.drawObject({.kind = GadgetKind::Button, .x = x, .y = y, .width = 10, .height = 5,
                                        .caption = "B"});
        }
        project.select(last);
    }

    fw::Project::ObjectFields fields() const { return fieldsOf(*last); }
};

Drawn& drawn() {
    static Drawn& instance = *new Drawn;
    return instance;
}

// The reader benchmark's project of 100,000 lines opened, its last object
// selected.
struct Opened {
    QuietToolkit toolkit;
    fw::Project project{toolkit, toolkit};
    fw::Project::Line last;

    Opened() {
        project.openBytes(fw::bench::generateProject(100000));
        for (auto it = project.model().lines.begin(); it != project.model().lines.end(); ++it)
            if (it->isObject && it->kind == GadgetKind::String) last = it;
        project.select(last);
    }
};

Opened& opened() {
    static Opened& instance = *new Opened;
    return instance;
}

// 5,000 buttons written by hand, read from their file: each line has a
// second statement after a ":" and a comment, and every tenth a caption
// built from an expression.
struct Read {
    QuietToolkit toolkit;
    fw::Project project{toolkit, toolkit};
    fw::Project::Line last;

    Read() {
        std::string text = "Enumeration\r\n  #Window_0\r\nEndEnumeration\r\n\r\nProcedure Open_Window_0()\r\n"
                           "  If OpenWindow(#Window_0, 5, 5, 640, 480, \"Window \" + version$, "
                           "#KX_Window_SystemMenu)\r\n";
        for (int i = 0; i < 5000; ++i) {
            const std::string n = std::to_string(i);
            const std::string caption = i % 10 == 0 ? "\"B\" + Str(" + n + ")" : "\"B\"";
            text += "    ButtonGadget(#B" + n + ", " + std::to_string(5 + (i % 50) * 12) + ", " +
                    std::to_string(5 + (i / 50) * 6) + ", 10, 5, " + caption + ") : GadgetToolTip(#B" + n +
                    ", \"tip\")  ; button " + n + "\r\n";
        }
        text += "  EndIf\r\nEndProcedure\r\n\r\nOpen_Window_0()\r\n";
        project.openBytes(text);
        for (auto it = project.model().lines.begin(); it != project.model().lines.end(); ++it)
            if (it->isObject) last = it;
        project.select(last);
    }

    fw::Project::ObjectFields fields() const { return fieldsOf(*last); }
};

Read& read() {
    static Read& instance = *new Read;
    return instance;
}


void BM_CoreDrawObject(benchmark::State& state) {
    Drawn& d = drawn();
    for (auto _ : state) {
        d.project.drawObject({.kind = GadgetKind::Button, .x = 20, .y = 20, .width = 60, .height = 30});
        state.PauseTiming();
        d.project.deleteSelection();
        state.ResumeTiming();
    }
    d.project.select(d.last);
}

// Typing a character and taking it back by turns, as the properties
// benchmark does.
void typeInto(benchmark::State& state, std::string fw::Project::ObjectFields::*field, char c) {
    Drawn& d = drawn();
    bool add = true;
    for (auto _ : state) {
        fw::Project::ObjectFields f = d.fields();
        std::string& s = f.*field;
        if (add)
            s += c;
        else
            s.pop_back();
        d.project.applyObjectProperties(d.last, f);
        add = !add;
    }
}

void BM_CoreDrawObjectLargeFile(benchmark::State& state) {
    Opened& o = opened();
    for (auto _ : state) {
        o.project.drawObject({.kind = GadgetKind::Button, .x = 20, .y = 20, .width = 60, .height = 30});
        state.PauseTiming();
        o.project.deleteSelection();
        state.ResumeTiming();
    }
    o.project.select(o.last);
    state.counters["lines"] = double(o.project.model().lines.size());
}

void BM_CoreTypeNameCharacterLargeFile(benchmark::State& state) {
    Opened& o = opened();
    const std::string name = o.last->constant;
    bool add = true;
    for (auto _ : state) {
        fw::Project::ObjectFields f = fieldsOf(*o.last);
        f.name = add ? name + "z" : name;
        o.project.applyObjectProperties(o.last, f);
        add = !add;
    }
    if (o.last->constant.rfind(name, 0) != 0) state.SkipWithError("the name was not applied");
    state.counters["lines"] = double(o.project.model().lines.size());
}

void BM_CoreFirstNameQuestionLargeFile(benchmark::State& state) {
    const std::string bytes = fw::bench::generateProject(100000);
    QuietToolkit toolkit;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<fw::Project>(toolkit, toolkit);
        project->openBytes(bytes);
        state.ResumeTiming();
        const bool found = project->isNameUsed("#Container_0");
        state.PauseTiming();
        if (!found) {
            state.SkipWithError("the index misses the first object's name");
            break;
        }
        state.counters["lines"] = double(project->model().lines.size());
        project.reset();
        state.ResumeTiming();
    }
}

template <class Project>
void typeIntoLast(benchmark::State& state, Project& d, std::string fw::Project::ObjectFields::*field, char c) {
    bool add = true;
    for (auto _ : state) {
        fw::Project::ObjectFields f = d.fields();
        std::string& s = f.*field;
        if (add)
            s += c;
        else
            s.pop_back();
        d.project.applyObjectProperties(d.last, f);
        add = !add;
    }
}

void BM_CoreTypeCaptionCharacter(benchmark::State& state) { typeInto(state, &fw::Project::ObjectFields::text, 'x'); }
void BM_CoreTypeCaptionCharacterInPlace(benchmark::State& state) {
    typeIntoLast(state, read(), &fw::Project::ObjectFields::text, 'x');
}
void BM_CoreTypeNameCharacterInPlace(benchmark::State& state) {
    typeIntoLast(state, read(), &fw::Project::ObjectFields::name, 'z');
}

// The Right and Left arrows by turns on the last button, grid off.
void BM_CoreMoveByKeyInPlace(benchmark::State& state) {
    Read& d = read();
    fw::SurfaceSettings settings;
    settings.snap = false;
    int step = 1;
    for (auto _ : state) {
        d.project.nudge(step, 0, 0, 0, settings);
        step = -step;
    }
}
void BM_CoreTypeNameCharacter(benchmark::State& state) { typeInto(state, &fw::Project::ObjectFields::name, 'z'); }

BENCHMARK(BM_CoreDrawObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreTypeCaptionCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreTypeNameCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreDrawObjectLargeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreTypeNameCharacterLargeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreFirstNameQuestionLargeFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CoreTypeCaptionCharacterInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreTypeNameCharacterInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreMoveByKeyInPlace)->Unit(benchmark::kMillisecond);

}  // namespace
