// How fast a project is read back from its source: a project of 10,000 and
// one of 100,000 lines (a fifth of the lines are objects, a quarter of the
// objects sit inside containers and panel pages).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "core/model/design_model.h"
#include "core/project/project_file.h"
#include "core/project/source_reader.h"
#include "core/toolkit.h"
#include "support/quiet_toolkit.h"

namespace {

using fw::test::QuietToolkit;

// A constant-form project laid out as the designer writes it: declarations,
// one event procedure per gadget, and window procedures whose gadgets each
// have a registration line below them. A fifth of the lines are objects; in
// every group of twenty objects five sit inside a Container or on a panel
// page. Hand-written comment lines make up the rest.
std::string generateProject(int lineTarget) {
    const int objects = lineTarget / 5;
    const int windows = 10;
    const int perWindow = objects / windows;
    std::string enumeration = "Enumeration\r\n";
    std::string events;
    std::string procedures;
    int serial = 0;
    auto add = [&](const std::string& kind, const std::string& arguments, const std::string& indent, bool withEvent) {
        const std::string s = std::to_string(serial++);
        const std::string name = "#" + kind + "_" + s;
        procedures += indent + kind + "Gadget(" + name + ", " + arguments + ")\r\n";
        enumeration += "  " + name + "\r\n";
        if (!withEvent) return name;
        procedures += indent + "RegisterGadgetEvent(" + name + ", @" + name.substr(1) + "_Event())\r\n";
        events += "Procedure " + name.substr(1) + "_Event(Window, Event, Gadget, Type)\r\nEndProcedure\r\n";
        return name;
    };
    for (int w = 0; w < windows; ++w) {
        const std::string n = std::to_string(w);
        procedures += "\r\nProcedure Open_Window_" + n + "()\r\n  If OpenWindow(#Window_" + n +
                      ", 5, 5, 600, 400, \"Window " + n +
                      "\",  #KX_Window_SystemMenu | #KX_Window_SizeGadget | #KX_Window_TitleBar )\r\n";
        for (int made = 0; made < perWindow; made += 20) {
            if (made % 40 == 0) {
                add("Container", "10, 10, 300, 200, #KX_Container_Flat", "    ", false);
            } else {
                const std::string panel = add("Panel", "10, 10, 300, 200", "    ", false);
                procedures += "      AddGadgetItem(" + panel + ", 1, \"Page\")\r\n";
            }
            // The page itself counts as nested: four gadgets go on it.
            const int inside = made % 40 == 0 ? 5 : 4;
            for (int i = 0; i < inside; ++i)
                add("Button", "5, " + std::to_string(5 + 30 * i) + ", 100, 25, \"Inside\"", "      ", true);
            procedures += "    CloseGadgetList()\r\n";
            for (int i = 0; i < 14; ++i)
                add("String", "10, " + std::to_string(i * 25) + ", 120, 20, \"Text, " + std::to_string(i) +
                                  "\", #KX_String_ReadOnly",
                    "    ", true);
        }
        procedures += "  Endif\r\nEndProcedure\r\n";
    }
    enumeration += "EndEnumeration\r\n\r\n";
    std::string text = enumeration + events + procedures + "\r\n";
    for (int w = 0; w < windows; ++w) text += "Open_Window_" + std::to_string(w) + "()\r\n";
    text += "\r\nRepeat\r\n  Event = WaitWindowEvent()\r\nUntil Event = #KX_Event_CloseWindow\r\nEnd\r\n";
    int lines = 0;
    for (char c : text) lines += c == '\n';
    for (int i = lines; i < lineTarget - 4; ++i) text += "; note " + std::to_string(i) + "\r\n";
    return text +
           "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n; FW_UseKX_Any = 0\r\n"
           "; FW_IncludeBinaryBitmaps = 0\r\n; FW_IncludeXPskins = 0";
}

// Reads the project again and again. With `cold` set, the processor's
// caches are emptied before every read, as they are when a user opens a
// project once; without it, a small project stays in the caches from one
// read to the next, which a big one cannot.
void readProject(benchmark::State& state, bool cold) {
    const std::string text = generateProject(int(state.range(0)));
    QuietToolkit toolkit;
    std::vector<char> evict(cold ? 128u << 20 : 0u);
    std::size_t lines = 0, objects = 0, nested = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < evict.size(); i += 64) evict[i] = char(evict[i] + 1);
        auto model = std::make_unique<fw::DesignModel>();
        state.ResumeTiming();
        fw::readProjectSource(*model, text, toolkit);
        state.PauseTiming();
        lines = objects = nested = 0;
        for (const fw::DesignLine& l : model->lines) {
            lines += l.kind != fw::GadgetKind::GadgetListEnd;
            objects += l.isObject;
            nested += l.isObject && l.parentId != 0;
        }
        model.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
    state.counters["objects"] = double(objects);
    state.counters["nested"] = double(nested);
}

void BM_ReadProject(benchmark::State& state) { readProject(state, false); }
void BM_ReadProjectCold(benchmark::State& state) { readProject(state, true); }

// The machine is shared: the fastest of several runs is the figure that
// other work disturbs least.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
BENCHMARK(BM_ReadProject)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(8)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadProjectCold)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(8)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

// Saving a project of that many objects as the Save command does: the
// source built from the model, written beside the old file, synced and
// renamed over it.
void BM_SaveProject(benchmark::State& state) {
    const int objects = int(state.range(0));
    QuietToolkit toolkit;
    fw::DesignModel model;
    fw::readProjectSource(model, generateProject(objects * 5), toolkit);
    std::string folder = (std::filesystem::temp_directory_path() / "fw-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = folder + "/big.kx";
    for (auto _ : state) {
        if (!fw::saveProjectFile(model, path)) state.SkipWithError("the save failed");
    }
    std::size_t count = 0;
    for (const fw::DesignLine& l : model.lines) count += l.isObject;
    state.counters["objects"] = double(count);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SaveProject)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

}  // namespace
