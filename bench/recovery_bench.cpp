// What one recovery copy of a large project costs: building its bytes (on
// the GUI thread, where the model lives), handing them to the writer's
// thread, and the write itself (two files, each synced, and two renames).
// The project has 5,000 objects in ten windows, each with an event
// procedure, about 24,000 lines in all.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/design_model.h"
#include "core/files/project_file.h"
#include "core/files/recovery.h"
#include "core/files/recovery_writer.h"
#include "core/files/source_reader.h"
#include "core/toolkit.h"
#include "support/quiet_toolkit.h"

namespace {

using fw::test::QuietToolkit;

// A constant-form project as the designer writes it: the Enumeration of
// every name, one event procedure per gadget, and window procedures whose
// gadgets each register their event. Every tenth object is a container
// holding the next three.
std::string generateProject(int objects) {
    const int windows = 10;
    const char* kinds[] = {"Text", "String", "CheckBox", "Button", "ComboBox", "Option", "Spin", "TrackBar", "Date"};
    std::string enumeration = "Enumeration\r\n";
    std::string events;
    std::string procedures;
    int serial = 0;
    for (int w = 0; w < windows; ++w) {
        const std::string n = std::to_string(w);
        enumeration += "  #Window_" + n + "\r\n";
        procedures += "\r\nProcedure Open_Window_" + n + "()\r\n  If OpenWindow(#Window_" + n +
                      ", 5, 5, 800, 600, \"Customer record " + n +
                      "\",  #KX_Window_SystemMenu | #KX_Window_SizeGadget | #KX_Window_TitleBar )\r\n";
        int inContainer = 0;
        for (int made = 0; made < objects / windows; ++made) {
            const std::string s = std::to_string(serial++);
            const std::string indent = inContainer > 0 ? "      " : "    ";
            const int y = 10 + (made % 20) * 26;
            if (made % 10 == 0) {
                const std::string name = "#Container_" + s;
                enumeration += "  " + name + "\r\n";
                procedures += "    ContainerGadget(" + name + ", 400, " + std::to_string(y) +
                              ", 300, 100, #KX_Container_Flat)\r\n";
                inContainer = 3;
                continue;
            }
            const std::string kind = kinds[made % 9];
            const std::string name = "#" + kind + "_" + s;
            enumeration += "  " + name + "\r\n";
            std::string arguments = name + ", 10, " + std::to_string(y) + ", 160, 22";
            if (kind == "Text" || kind == "String" || kind == "CheckBox" || kind == "Button" || kind == "Option")
                arguments += ", \"Field " + s + "\"";
            if (kind == "Spin" || kind == "TrackBar") arguments += ", 0, 100";
            if (kind == "Date") arguments += ", \"%yyyy-%mm-%dd\", 0";
            procedures += indent + kind + "Gadget(" + arguments + ")\r\n";
            procedures += indent + "RegisterGadgetEvent(" + name + ", @" + name.substr(1) + "_Event())\r\n";
            events += "Procedure " + name.substr(1) + "_Event(Window, Event, Gadget, Type)\r\nEndProcedure\r\n";
            if (inContainer > 0 && --inContainer == 0) procedures += "    CloseGadgetList()\r\n";
        }
        if (inContainer > 0) procedures += "    CloseGadgetList()\r\n";
        procedures += "  EndIf\r\nEndProcedure\r\n";
    }
    enumeration += "EndEnumeration\r\n\r\n";
    std::string text = enumeration + events + procedures + "\r\n";
    for (int w = 0; w < windows; ++w) text += "Open_Window_" + std::to_string(w) + "()\r\n";
    return text + "\r\nRepeat\r\n  Event = WaitWindowEvent()\r\nUntil Event = #KX_Event_CloseWindow\r\nEnd\r\n"
                  "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n; FW_UseKX_Any = 0\r\n"
                  "; FW_IncludeBinaryBitmaps = 0\r\n; FW_IncludeXPskins = 0";
}

struct Fixture {
    fw::DesignModel model;
    std::size_t objects = 0;
    std::size_t lines = 0;
};

Fixture& project() {
    static Fixture* fixture = [] {
        auto* f = new Fixture;
        QuietToolkit toolkit;
        fw::readProjectSource(f->model, generateProject(5000), toolkit);
        for (const fw::DesignLine& l : f->model.lines) {
            f->objects += l.isObject;
            ++f->lines;
        }
        return f;
    }();
    return *fixture;
}

// The copies go to a folder beside the current one, on the disk the user's
// working folder would be on (/tmp may be in memory, where a sync is free).
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::current_path() / "fw-recovery-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void counters(benchmark::State& state, std::size_t bytes) {
    state.counters["objects"] = double(project().objects);
    state.counters["lines"] = double(project().lines);
    state.counters["bytes"] = double(bytes);
}

// Touches a buffer larger than the last-level cache. Between two edits the
// program draws and waits, and the writer's thread copies a megabyte into
// the page cache, so the line list is seldom still cached when the next
// copy is built; the warm figure is the lower bound.
void evictCaches() {
    static std::vector<char> buffer(128u << 20, 1);
    unsigned sum = 0;
    for (std::size_t i = 0; i < buffer.size(); i += 64) sum += unsigned(++buffer[i]);
    benchmark::DoNotOptimize(sum);
}

// On the GUI thread: the options block brought up to date and every line
// joined.
void buildBytes(benchmark::State& state, bool cold) {
    Fixture& f = project();
    std::size_t size = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            evictCaches();
            state.ResumeTiming();
        }
        std::string bytes = fw::projectFileBytes(f.model);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    counters(state, size);
}
void BM_BuildRecoveryBytes(benchmark::State& state) { buildBytes(state, false); }
void BM_BuildRecoveryBytesCold(benchmark::State& state) { buildBytes(state, true); }

// On the writer's thread: the two files written, synced and renamed.
void BM_WriteRecoveryCopy(benchmark::State& state) {
    const std::string bytes = fw::projectFileBytes(project().model);
    BenchFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("no folder for the copies");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::string copy = bytes;
        state.ResumeTiming();
        auto result = fw::writeRecoveryCopy(folder.path(), "1-bench", std::move(copy), "/home/me/Customers.kx",
                                            fw::WallClock::now());
        if (!result.written()) state.SkipWithError(result.reason.c_str());
    }
    counters(state, bytes.size());
}

// What the GUI thread pays with the writer: building the bytes and handing
// them over; the write runs meanwhile on the other thread, and its copying
// leaves the next build with colder caches.
void BM_BuildAndHandOver(benchmark::State& state) {
    Fixture& f = project();
    BenchFolder folder;
    fw::RecoveryWriter writer(folder.path(), "1-bench");
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes = fw::projectFileBytes(f.model);
        size = bytes.size();
        writer.write(std::move(bytes), "/home/me/Customers.kx", fw::WallClock::now());
        state.PauseTiming();
        writer.waitUntilIdle();
        state.ResumeTiming();
    }
    counters(state, size);
}

double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_BuildRecoveryBytes)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BuildRecoveryBytesCold)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteRecoveryCopy)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BuildAndHandOver)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

}  // namespace
