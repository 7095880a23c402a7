// What opening a file no designer wrote costs the designer, against what
// `formwright --resave` of the same file costs: containers nested 2,000,
// 5,000 and 50,000 deep, a file of 200 MB, and the hostile files of the
// core's tests. Each iteration starts the program on the file in the tab
// panel layout or the multiple-document one until it is idle with its
// window painted (FORMWRIGHT_QUIT_WHEN_IDLE), and `--resave` on it; the
// time is the designer's, and the counters give both programs' best seconds
// and largest peaks and the designer's share of them (the target: three
// times at most).
//
// FW_HOSTILE_ONLY=NAME runs the cases whose name holds NAME; FW_HOSTILE_KEEP
// keeps the folder of files, to profile the program on them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "program_runs.h"
#include "support/hostile_files.h"

namespace {

using fw::bench::Run;
using fw::bench::runProgram;
using fw::test::kHostileWindowEnd;
using fw::test::kHostileWindowStart;

std::string twentyMegabyteLines() {
    const std::string caption(20u << 20, 'x');
    return kHostileWindowStart + "    ButtonGadget(#Button_0, 1, 2, 3, 4, \"" + caption + "\")\r\n" + "; " + caption +
           "\r\n" + kHostileWindowEnd;
}

// Two million comment lines of a hundred bytes in a window's procedure.
std::string twoHundredMegabytes() {
    const std::string line = "; " + std::string(96, 'x') + "\r\n";
    std::string s = kHostileWindowStart;
    s.reserve(s.size() + line.size() * 2000000 + kHostileWindowEnd.size());
    for (int i = 0; i < 2000000; ++i) s += line;
    return s + kHostileWindowEnd;
}

std::string numbersBeyondThirtyTwoBits() {
    const std::string big = "99999999999999999999999";
    return "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, " + big + ", -" + big + ", 4294967296, 70000, \"W\", " +
           big + ")\r\n    ButtonGadget(#Button_0, 4294967296, -4294967297, " + big + ", 65536, \"x\", " + big +
           ")\r\n    SpinGadget(#Spin_0, 1, 2, 3, 4, -" + big + ", " + big + ")\r\n" + kHostileWindowEnd +
           "; FW_UseKX_Any = " + big + "\r\n";
}

std::string zeroBytesInside() {
    std::string bytes = fw::test::nestedContainers(3) + "; FW_UseKX_Any = 0\r\n";
    for (std::size_t at = 7; at < bytes.size(); at += 53) bytes[at] = '\0';
    return bytes;
}

std::string carriageReturnsAlone() {
    std::string cr;
    for (char c : fw::test::nestedContainers(4))
        if (c != '\n') cr += c;
    return cr + std::string(100000, '\r');
}

struct Case {
    const char* name;
    std::function<std::string()> bytes;
    int iterations;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"nested_2000", [] { return fw::test::nestedContainers(2000); }, 5},
        {"nested_5000", [] { return fw::test::nestedContainers(5000); }, 5},
        {"nested_50000", [] { return fw::test::nestedContainers(50000); }, 3},
        {"comments_200MB", twoHundredMegabytes, 1},
        {"lines_of_20MB", twentyMegabyteLines, 1},
        {"random_bytes", [] { return fw::test::randomBytes(256u << 10, 1); }, 5},
        {"fragments_20000", [] { return fw::test::shuffledCallFragments(20000); }, 3},
        {"fragments_100000", [] { return fw::test::shuffledCallFragments(100000); }, 3},
        {"numbers_beyond_32_bits", numbersBeyondThirtyTwoBits, 5},
        {"zero_bytes", zeroBytesInside, 5},
        {"carriage_returns_alone", carriageReturnsAlone, 3},
    };
    return all;
}

// The file is made by a child process: the peak memory a process reports
// counts what the process it was started from held (Linux keeps the high
// mark across exec), so this one stays small.
bool writeInChild(const std::string& file, const Case& c) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::ofstream(file, std::ios::binary) << c.bytes();
        _exit(0);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void openAgainstResave(benchmark::State& state, const Case& c, bool mdi) {
    char folderTemplate[] = "/tmp/formwright-hostile-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    const std::string file = folder + "/hostile.kx";
    if (!writeInChild(file, c)) {
        state.SkipWithError("the file could not be made");
        return;
    }
    std::ofstream(folder + "/Formwright.prefs", std::ios::binary)
        << "PreferenceVersion = 400\r\n[Global]\r\nMainWindowX = 0\r\nMainWindowY = 0\r\nMainWindowWidth = 1280\r\n"
           "MainWindowHeight = 900\r\nUseMDI = "
        << (mdi ? 1 : 0) << "\r\n";
    const std::string program = FW_PROGRAM;
    runProgram(program, {}, folder);  // the catalog and template get written once
    // Of the runs, the fastest of each (the machine may be busy with other
    // work) and the largest peak of each.
    Run gui{1e9, 0, 0}, resave{1e9, 0, 0};
    for (auto _ : state) {
        const Run resaved = runProgram(program, {"--resave", file, "-o", folder + "/resaved.kx"}, folder);
        const Run opened = runProgram(program, {file}, folder);
        if (!opened.endedNormally() || !resaved.endedNormally()) state.SkipWithError("the program did not end normally");
        state.SetIterationTime(opened.seconds);
        gui.seconds = std::min(gui.seconds, opened.seconds);
        resave.seconds = std::min(resave.seconds, resaved.seconds);
        gui.peakKilobytes = std::max(gui.peakKilobytes, opened.peakKilobytes);
        resave.peakKilobytes = std::max(resave.peakKilobytes, resaved.peakKilobytes);
    }
    state.counters["gui_s"] = gui.seconds;
    state.counters["resave_s"] = resave.seconds;
    state.counters["time_ratio"] = resave.seconds > 0 ? gui.seconds / resave.seconds : 0;
    state.counters["peak_MB"] = double(gui.peakKilobytes) / 1024.0;
    state.counters["resave_MB"] = double(resave.peakKilobytes) / 1024.0;
    state.counters["memory_ratio"] = resave.peakKilobytes > 0 ? double(gui.peakKilobytes) / double(resave.peakKilobytes) : 0;
    if (std::getenv("FW_HOSTILE_KEEP"))
        std::fprintf(stderr, "kept %s\n", folder.c_str());
    else
        std::system(("rm -rf '" + folder + "'").c_str());
}

const bool registered = [] {
    const char* only = std::getenv("FW_HOSTILE_ONLY");
    for (const Case& c : cases()) {
        if (only && std::string(c.name).find(only) == std::string::npos) continue;
        for (const bool mdi : {false, true})
            benchmark::RegisterBenchmark((std::string(c.name) + (mdi ? "/mdi" : "/panel")).c_str(),
                                         [&c, mdi](benchmark::State& state) { openAgainstResave(state, c, mdi); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(c.iterations);
    }
    return true;
}();

}  // namespace
