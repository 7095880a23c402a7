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
inline ProgramResult runFormwright(const std::string& arguments, const std::string& folder = "",
                                   bool captureStderr = false) {
    std::string command;
    if (!folder.empty()) command += "cd '" + folder + "' && ";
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
