// Starts the built program as a process of its own and measures it: the
// time from starting it until it ends, and its peak memory. The peak is
// never below the peak of the measuring process itself (Linux keeps the
// high mark across exec): a benchmark that makes large inputs makes them in
// a child process.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace fw::bench {

struct Run {
    double seconds = 0;
    long peakKilobytes = 0;
    int status = -1;

    bool endedNormally() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Runs `program` with the arguments in `folder`, offscreen, with `folder` as
// its home; the designer quits as soon as it is idle. What it prints goes
// nowhere.
inline Run runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder) {
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "FORMWRIGHT_QUIT_WHEN_IDLE=1", "HOME=" + folder};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        run.peakKilobytes = usage.ru_maxrss;
        run.status = status;
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

}  // namespace fw::bench
