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
#include "core/files/project_file.h"
#include "core/files/source_reader.h"
#include "core/toolkit.h"
#include "generated_project.h"
#include "support/quiet_toolkit.h"

namespace {

using fw::bench::generateProject;
using fw::test::QuietToolkit;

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
