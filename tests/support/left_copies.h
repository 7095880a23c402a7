// Helpers for tests of what cut-off writes leave beside a file: making a
// leftover look as old as one left by a program that ran before this one.
#pragma once

#include <chrono>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include "core/files/save_copies.h"

namespace fw::test {

// Sets the file's times to an hour before this process started: the state
// a kill in an earlier run leaves. A symbolic link itself is changed, not
// what it names.
inline bool backdate(const std::string& path) {
    const auto when = processStartTime() - std::chrono::hours(1);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace fw::test
