// The copy that every write of one of the program's files keeps beside it,
// and what such a copy means once the write that made it is gone.
//
// A write of the file NAME first puts the new bytes into a copy of its own
// in the same folder:
//
//     NAME.fw-XXXXXX.part    being written (XXXXXX: six letters or digits of its own)
//     NAME.fw-XXXXXX.saved   whole and synced: the bytes about to take NAME's place
//
// The copy then replaces NAME, or, where NAME must keep its identity (other
// hard links, a folder that refuses the replacement), its bytes go over
// NAME's own and the copy is removed afterwards. Either way, once the copy
// is named ".saved" the whole new text is on disk whatever happens to NAME.
//
// How to tell a copy left by a write that was cut off (a kill, a crash, a
// power cut) from one a running program is writing right now: the writer
// holds an advisory lock on the copy from the moment it exists until it is
// gone, and the system drops the lock however the writer ends, SIGKILL
// included. A ".saved" copy is only ever named so while locked, so one that
// nobody holds is left behind. A ".part" copy exists for an instant before
// its writer takes the lock; it counts as left behind only when, besides,
// it was last modified before this process started: a write still that
// young is newer than every program that could be looking. Anything else
// beside NAME (other names, links, folders, another file's copies) is never
// touched.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

using SaveClock = std::chrono::system_clock;

// When this process started (taken as the program's code is loaded).
SaveClock::time_point processStartTime();

// mkostemps's pattern for a new copy of `file`, and the length of the
// suffix that follows its six X.
std::string partialCopyPattern(const std::string& file);
inline constexpr int kPartialCopySuffixLength = 5;  // ".part"
// The name a copy takes once it is whole.
std::string wholeCopyName(const std::string& partialCopy);

// Takes the writer's lock on a copy just made; waits for a moment when
// another program is looking at it.
void holdCopy(int fd);

enum class SaveCopyState { Partial, Whole };

struct SaveCopy {
    std::string path;
    SaveCopyState state = SaveCopyState::Partial;
    std::uintmax_t size = 0;
    int64_t modifiedEpoch = 0;  // seconds since 1970
};

// The copies beside the file that symbolic links from `file` finally name
// which writes cut off left behind, by the rule above; `runningSince` is
// the start of the program that looks. Newest first.
std::vector<SaveCopy> leftSaveCopies(const std::string& file, SaveClock::time_point runningSince);

// Removes one left copy, unless a writer took it since it was listed.
bool removeSaveCopy(const SaveCopy& copy);

// Removes every copy leftSaveCopies lists; returns how many went.
int removeLeftSaveCopies(const std::string& file, SaveClock::time_point runningSince);

}  // namespace fw
