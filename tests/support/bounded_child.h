// Runs a piece of a test in a child process with a bound on its time and
// (outside sanitizer builds, whose shadow memory needs the whole address
// space) on its memory, for tests whose fault would be a hang or a read
// that never ends: the fault then fails the test instead of stopping the
// run or filling the machine's memory. The child reports what went wrong as
// text; "" when all went as it should.
#pragma once

#include <chrono>
#include <csignal>
#include <exception>
#include <functional>
#include <string>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fw::test {

inline constexpr std::chrono::seconds kChildTimeBound{20};
inline constexpr rlim_t kChildMemoryBound = rlim_t(2) << 30;

inline std::string inBoundedChild(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Ends with the test, should the test end first.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#ifndef FW_SANITIZED
        const rlimit memory{kChildMemoryBound, kChildMemoryBound};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        std::string report;
        // Nothing may leave the child but its report: an exception would
        // carry it back into the test runner, which would run on in it.
        try {
            report = body();
        } catch (const std::exception& e) {
            report = std::string("threw ") + e.what();
        } catch (...) {
            report = "threw";
        }
        std::size_t done = 0;
        while (done < report.size()) {
            const ssize_t n = ::write(channel[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        return "no child";
    }
    std::string report;
    bool timedOut = false;
    const auto deadline = std::chrono::steady_clock::now() + kChildTimeBound;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd wait{channel[0], POLLIN, 0};
        if (::poll(&wait, 1, int(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n <= 0) break;
        report.append(buffer, std::size_t(n));
    }
    ::close(channel[0]);
    if (timedOut) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (timedOut) return report + " (still running after " + std::to_string(kChildTimeBound.count()) + " s)";
    if (!WIFEXITED(status)) return report + " (the child ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    return report;
}

}  // namespace fw::test
