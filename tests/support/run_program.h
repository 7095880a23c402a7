// Runs the built formwright program and captures what it prints.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace fw::test {

struct ProgramResult {
    int exitCode = -1;
    std::string out;  // standard output; standard error is captured when asked
};

// Runs `formwright <arguments>` through the shell in `folder` (the current
// folder when empty). Arguments are passed as written.
// `bounded` puts a bound on the program's time and (outside sanitizer
// builds, whose shadow memory needs the whole address space) its memory,
// for commands whose fault would be a hang or a read that never ends: the
// fault then fails the test instead of stopping the run or filling the
// machine's memory.
inline ProgramResult runFormwright(const std::string& arguments, const std::string& folder = "",
                                   bool captureStderr = false, bool bounded = false) {
    std::string command;
    if (!folder.empty()) command += "cd '" + folder + "' && ";
    if (bounded) {
#ifndef FW_SANITIZED
        command += "ulimit -v 2097152 && ";
#endif
        command += "timeout -s KILL 60 ";
    }
    command += std::string("'") + FW_BINARY + "' " + arguments;
    if (captureStderr) command += " 2>&1";
    ProgramResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace fw::test
