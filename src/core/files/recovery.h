// Recovery copies: the unsaved project kept on disk so that a crash, a kill
// or a power cut loses at most the last few seconds of work.
//
// Every running instance has its own id (its process id and the time it
// started) and writes only its own two files in "Recovery/" of the working
// folder, so two instances in one folder never touch each other's copies:
//
//     Recovery/<id>.kx     the project file's bytes, as a save would write them
//     Recovery/<id>.info   a few "Key = value" lines: which project, when, how big
//
// A copy counts only when both files are there and the record's byte count
// is the body's size. Each file is written to a temporary file of its own
// unique name, synced and renamed into place; both temporary files are
// complete before either rename, so a write that fails (no folder, a full
// disk) leaves the previous copy as it was.
//
// Nothing here keeps state: every function may run on any thread, several at
// once, as long as two threads do not write the same instance's copy at the
// same time (RecoveryWriter serialises one instance's writes). The bytes are
// taken by value so that the GUI can build them on its own thread and hand
// them over without sharing the model.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

using WallClock = std::chrono::system_clock;

// "Recovery", the folder of the copies inside the working folder.
std::string recoveryFolder(std::string_view workingFolder);

// "<process id>-<start time as YYYYMMDDTHHMMSS in UTC>", e.g. "12345-20261223T230512".
std::string makeInstanceId(long processId, WallClock::time_point started);
// The id of this process, made once at its first call; the same on every thread.
const std::string& currentInstanceId();

// A text usable as a file name's stem: not empty, no "/", no NUL, not
// starting with "." (which would also let ".." through).
bool isValidInstanceId(std::string_view id);

enum class RecoveryWriteStatus { Written, Failed };

struct RecoveryWriteResult {
    RecoveryWriteStatus status = RecoveryWriteStatus::Failed;
    // Why it failed, for a log or a tooltip ("" when written).
    std::string reason;

    bool written() const { return status == RecoveryWriteStatus::Written; }
};

// Writes the instance's copy: the body, then its record naming
// `projectPath` ("" for a project that was never saved), `time` and the
// byte count. Creates "Recovery/" when it is missing. On failure the
// previous copy of that instance is unchanged and no temporary file is left.
RecoveryWriteResult writeRecoveryCopy(const std::string& workingFolder, const std::string& instanceId,
                                      std::string bytes, const std::string& projectPath, WallClock::time_point time);

// One complete copy found in the folder.
struct RecoveryCopy {
    std::string instanceId;
    std::string projectPath;  // "" for an unnamed project
    int64_t writtenEpoch = 0;  // seconds since 1970 (UTC)
    std::uint64_t byteCount = 0;
    std::string bodyPath;  // the ".kx" file
    // The instance that wrote it still runs (it holds its RecoveryWriter's
    // lock): its copy is live and must not be offered for restoring.
    bool ownerRunning = false;
};

// Every complete copy, oldest first (ties by instance id). Bodies without a
// record, records without a body, sizes that do not match and temporary
// files are skipped; nothing is removed.
std::vector<RecoveryCopy> listRecoveryCopies(const std::string& workingFolder);

// The body of a listed copy, read again and checked against the record's
// size (another instance may have replaced it since the listing); nullopt
// when it is gone or does not match.
std::optional<std::string> readRecoveryBody(const RecoveryCopy& copy);

// The copy another instance that still runs keeps of the file at
// `projectPath`: that instance has the file open and has changed it since it
// last saved. The file is the same whichever name reaches it (a link, a
// name relative to the shared working folder). `ownInstanceId`'s copy is
// never the answer; nothing when no other instance has unsaved changes to it.
std::optional<RecoveryCopy> liveCopyOfProject(const std::string& workingFolder, const std::string& projectPath,
                                              std::string_view ownInstanceId);

// Removes the instance's body and record (and its lock file when no one
// holds it). True when no copy of that instance is left.
bool removeRecoveryCopy(const std::string& workingFolder, const std::string& instanceId);

// Removes what an interrupted write or a crash left in "Recovery/" that is
// not a complete copy (temporary files, a body or a record alone, sizes that
// do not match, lock files nobody holds), but only what was last modified
// more than an hour before `now`: a younger leftover may be another
// instance's write in progress. Returns how many files were removed.
int removeStaleRecoveryLeftovers(const std::string& workingFolder, WallClock::time_point now);

// Tells other instances' listings that this instance still runs, for as
// long as the object lives: an advisory lock on "Recovery/<id>.lock", which
// the system drops however the process ends, SIGKILL included. Destroying
// it removes the lock file.
class RecoveryOwnerLock {
public:
    RecoveryOwnerLock() = default;
    ~RecoveryOwnerLock();
    RecoveryOwnerLock(RecoveryOwnerLock&& other) noexcept;
    RecoveryOwnerLock& operator=(RecoveryOwnerLock&& other) noexcept;
    RecoveryOwnerLock(const RecoveryOwnerLock&) = delete;
    RecoveryOwnerLock& operator=(const RecoveryOwnerLock&) = delete;

    // Creates "Recovery/" when needed and takes the lock; an object that
    // holds nothing when the folder cannot be written or the id is taken.
    static RecoveryOwnerLock acquire(const std::string& workingFolder, const std::string& instanceId);
    bool isHeld() const { return m_fd >= 0; }

private:
    void release();
    int m_fd = -1;
    std::string m_path;
};

// "2026-12-23T23:05:12Z".
std::string utcTimestamp(int64_t epochSeconds);

}  // namespace fw
