// Re-indentation and the file body on large generated projects. Both run
// over the whole line list after every change and on every save, so they
// must stay linear in the number of lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/codegen/source_file.h"

namespace {

// A constant-form project of about `count` lines: window procedures full of
// gadget lines, a Select in an event loop, labels in a DataSection, comments
// and blank lines, with their indentation stripped.
fw::DesignModel generatedProject(int count) {
    fw::DesignModel m;
    auto add = [&](std::string text, fw::GadgetKind kind = fw::GadgetKind::Plain) {
        fw::DesignLine l;
        l.text = std::move(text);
        l.kind = kind;
        m.lines.append(std::move(l));
    };
    add("Enumeration");
    add("#Window_0");
    add("EndEnumeration");
    int block = 0;
    while (int(m.lines.size()) < count) {
        const std::string n = std::to_string(block++);
        add("");
        add("Procedure Open_Window_" + n + "()");
        add("If OpenWindow(#Window_" + n + ", 5, 5, 400, 200, \"Window: " + n + "\",  #KX_Window_SystemMenu)");
        for (int g = 0; g < 12; ++g)
            add("ButtonGadget(#Button_" + n + "_" + std::to_string(g) + ", 10, 10, 100, 20, \"Caption; " +
                    std::to_string(g) + "\") ; =FW_Locked",
                fw::GadgetKind::Button);
        add("", fw::GadgetKind::GadgetListEnd);
        add("Repeat");
        add("Select WaitWindowEvent()");
        add("Case #KX_Event_Gadget");
        add("x = 1 : If x : y = 2 : EndIf");
        add("Default");
        add("; nothing to do");
        add("EndSelect");
        add("Until x");
        add("Endif");
        add("EndProcedure");
        add("DataSection");
        add("Image" + n + ":");
        add("IncludeBinary \"picture " + n + ".png\"");
        add("EndDataSection");
    }
    return m;
}

void stripIndentation(fw::DesignModel& m) {
    for (fw::DesignLine& l : m.lines) {
        std::size_t b = l.text.find_first_not_of(' ');
        l.text.erase(0, b == std::string::npos ? l.text.size() : b);
        l.indent.clear();
    }
}

// Evicts the caches: a buffer larger than the last-level cache is touched
// before each timed run of the cold variants. Between two user actions the
// program draws, lays out and waits, so the line list is rarely still in
// the cache when the re-indenter or the save walks it; a warm 10,000-line
// project fits the cache whole and a 100,000-line one does not, which the
// warm figures show as well.
void evictCaches() {
    static std::vector<char> buffer(128u << 20, 1);
    unsigned sum = 0;
    for (std::size_t i = 0; i < buffer.size(); i += 64) sum += unsigned(++buffer[i]);
    benchmark::DoNotOptimize(sum);
}

// Every line gets a new indentation.
void BM_ReindentFresh(benchmark::State& state) {
    fw::DesignModel m = generatedProject(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        stripIndentation(m);
        state.ResumeTiming();
        fw::reindent(m);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(m.lines.size()));
}

// The usual case: the list is indented already, nearly every line stays.
void BM_ReindentAgain(benchmark::State& state) {
    fw::DesignModel m = generatedProject(int(state.range(0)));
    fw::reindent(m);
    for (auto _ : state) {
        fw::reindent(m);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(m.lines.size()));
}

void BM_ReindentAgainCold(benchmark::State& state) {
    fw::DesignModel m = generatedProject(int(state.range(0)));
    fw::reindent(m);
    for (auto _ : state) {
        state.PauseTiming();
        evictCaches();
        state.ResumeTiming();
        fw::reindent(m);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(m.lines.size()));
}

void BM_FileBodyCold(benchmark::State& state) {
    fw::DesignModel m = generatedProject(int(state.range(0)));
    fw::reindent(m);
    for (auto _ : state) {
        state.PauseTiming();
        evictCaches();
        state.ResumeTiming();
        std::string body = fw::fileBody(m);
        benchmark::DoNotOptimize(body);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(m.lines.size()));
}

void BM_FileBody(benchmark::State& state) {
    fw::DesignModel m = generatedProject(int(state.range(0)));
    fw::reindent(m);
    for (auto _ : state) {
        std::string body = fw::fileBody(m);
        benchmark::DoNotOptimize(body);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(m.lines.size()));
}

BENCHMARK(BM_ReindentFresh)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReindentAgain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReindentAgainCold)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileBody)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileBodyCold)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
