// The main program of a benchmark that needs widgets: the application lives
// in main, not in a static, so that it ends before Qt's own statics do and
// after every designer the benchmarks made, which `before` and `after`
// register and release (either may be empty).
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace fw::bench {

inline int runWidgetBenchmarks(int argc, char** argv, const std::function<void()>& before = {},
                               const std::function<void()>& after = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (before) before();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (after) after();
    return 0;
}

}  // namespace fw::bench
