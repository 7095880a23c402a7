// How long the whole program takes to start with a project of 1,000 and of
// 5,000 objects, in the tab panel layout and in the multiple-document one: from starting the process until the main window is shown
// with every preview made and the Code Viewer filled and the event loop has
// nothing left to do (FORMWRIGHT_QUIT_WHEN_IDLE makes the program quit
// then), and the process's peak memory.
//
// The projects are drawn through the program's own door: windows of a
// hundred objects in a realistic mix of kinds, a fifth of them inside
// Containers and on panel pages.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "program_runs.h"
#include "core/design/project.h"
#include "core/toolkit.h"
#include "support/quiet_toolkit.h"

namespace {

using fw::bench::Run;
using fw::bench::runProgram;
using fw::test::QuietToolkit;

using K = fw::GadgetKind;

// The kinds of a typical form, most of them several times.
constexpr std::array<K, 20> kMix{K::Text,   K::String,   K::Button,  K::Text,      K::String,
                                 K::CheckBox, K::Button, K::Option,  K::ComboBox,  K::Text,
                                 K::String, K::ListView, K::Spin,    K::TrackBar,  K::ProgressBar,
                                 K::Editor, K::Frame3D,  K::ListIcon, K::HyperLink, K::Date};

std::string generateProject(int objects) {
    QuietToolkit toolkit;
    fw::SilentListener silent;
    fw::Project p(toolkit, silent);
    p.newFromBuiltInTemplate(false, false);
    int made = 0;
    for (int window = 0; made < objects; ++window) {
        if (window > 0) p.addWindow("Window " + std::to_string(window), 900, 700, 0xCC0000);
        p.setWindowGeometry(p.model().currentWindowNumber, 5, 5, 900, 700);
        // Eighty on the window, twenty on a panel's two pages and in a Container.
        int onWindow = 0;
        for (; onWindow < 80 && made < objects; ++onWindow, ++made) {
            const K kind = kMix[std::size_t(made) % kMix.size()];
            const int16_t x = int16_t(10 + (onWindow % 8) * 110), y = int16_t(10 + (onWindow / 8) * 40);
            p.drawObject({.kind = kind, .x = x, .y = y, .width = 100, .height = kind == K::ComboBox ? 60 : 30});
        }
        if (made >= objects) break;
        auto panel = p.drawObject({.kind = K::Panel, .x = 10, .y = 420, .width = 420, .height = 260});
        ++made;
        if (!panel) break;
        auto page2 = p.addTab(*panel, "More");
        const int32_t pages[] = {std::next(*panel)->containerId, page2 ? (*page2)->containerId : 0};
        auto box = p.drawObject({.kind = K::Container, .x = 450, .y = 420, .width = 420, .height = 260});
        ++made;
        for (int i = 0; i < 18 && made < objects; ++i, ++made) {
            const K kind = kMix[std::size_t(made) % kMix.size()];
            const bool inBox = i >= 12 && box;
            const int32_t parent = inBox ? (*box)->containerId : pages[i % 2];
            const int16_t x = int16_t((inBox ? 460 : 20) + (i % 3) * 130), y = int16_t(470 + ((i % 6) / 3) * 50);
            p.drawObject({.kind = kind, .x = x, .y = y, .width = 120, .height = 30, .parent = parent});
        }
    }
    return p.fileBytes();
}

void startWithObjects(benchmark::State& state) {
    const int objects = int(state.range(0));
    const bool mdi = state.range(1) != 0;
    char folderTemplate[] = "/tmp/formwright-startup-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    const std::string file = folder + "/project.kx";
    std::ofstream(file, std::ios::binary) << generateProject(objects);
    // A settings file, so that the run is not a first start.
    std::ofstream(folder + "/Formwright.prefs", std::ios::binary)
        << "PreferenceVersion = 400\r\n[Global]\r\nMainWindowX = 0\r\nMainWindowY = 0\r\nMainWindowWidth = 1280\r\n"
           "MainWindowHeight = 900\r\nUseMDI = "
        << (mdi ? 1 : 0) << "\r\n";
    const std::string program = FW_PROGRAM;
    runProgram(program, {file}, folder);  // the catalog and template get written once
    long peak = 0;
    for (auto _ : state) {
        const Run run = runProgram(program, {file}, folder);
        if (!run.endedNormally()) state.SkipWithError("the program did not end normally");
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak_MB"] = double(peak) / 1024.0;
    // FW_STARTUP_KEEP keeps the folder, to profile the program on its project.
    if (std::getenv("FW_STARTUP_KEEP"))
        std::fprintf(stderr, "kept %s\n", folder.c_str());
    else
        std::system(("rm -rf '" + folder + "'").c_str());
}

}  // namespace

BENCHMARK(startWithObjects)
    ->ArgNames({"objects", "mdi"})
    ->ArgsProduct({{1000, 5000}, {0, 1}})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
