/*
 * Stores project bytes as a body file with a text record beside it, and finds, checks and removes
 * such pairs. A write makes both temporary files, then renames the body and after it the record. A
 * listing groups the folder's names by id in scanFolder and passes each pair to completeCopy,
 * which parses the record, compares sizes and probes the lock. The folder is the state that
 * instances share: RecoveryOwnerLock holds the lock that isLockHeld sees from elsewhere, so an
 * instance counts as running only while it keeps that object.
 */
#include "core/files/recovery.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/file_access.h"
#include "core/text.h"

namespace fw {

namespace {

// An id followed by one of these is a whole file name. Writing, scanning and removal build on the
// same three, so a changed suffix would leave files already on disk unrecognised.
constexpr std::string_view kBodySuffix = ".kx";
constexpr std::string_view kRecordSuffix = ".info";
constexpr std::string_view kLockSuffix = ".lock";
// Between a file's own name and mkstemp's six letters.
constexpr std::string_view kTemporaryMark = ".tmp-";

std::string errorText(int error) { return std::generic_category().message(error); }

// The error number is passed in instead of read from errno here, because cleanup calls such as
// unlink may overwrite errno first.
RecoveryWriteResult failed(std::string what, int error) {
    return {RecoveryWriteStatus::Failed, std::move(what) + ": " + errorText(error)};
}

// Civil date and time of a count of seconds since 1970 in UTC.
struct UtcTime {
    int year;
    unsigned month, day, hour, minute, second;
};

UtcTime utcTime(int64_t epochSeconds) {
    using namespace std::chrono;
    // Rounding down to the day keeps the time of day from going negative before 1970: -1 gives
    // 1969-12-31 23:59:59, and 90061 gives 1970-01-02 01:01:01.
    const sys_seconds t{seconds{epochSeconds}};
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> hms{t - day};
    return {int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()), unsigned(hms.hours().count()),
            unsigned(hms.minutes().count()), unsigned(hms.seconds().count())};
}

int64_t epochOf(WallClock::time_point time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

// A record's value stays on its line whatever the path holds.
std::string escapeValue(std::string_view value) {
    std::string out;
    for (char c : value) {
        // The escape sign is escaped as well, so a path that really contains the text %0A is
        // stored as %250A and does not come back as a line end.
        if (c == '%') out += "%25";
        else if (c == '\n') out += "%0A";
        else if (c == '\r') out += "%0D";
        else out += c;
    }
    return out;
}

std::string unescapeValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Decoding is a single pass, so the % made from %25 is not looked at again. Other codes,
        // and a % with fewer than two characters after it, are kept as they stand.
        if (value[i] == '%' && i + 2 < value.size()) {
            std::string_view code = value.substr(i + 1, 2);
            if (code == "25") { out += '%'; i += 2; continue; }
            if (code == "0A") { out += '\n'; i += 2; continue; }
            if (code == "0D") { out += '\r'; i += 2; continue; }
        }
        out += value[i];
    }
    return out;
}

std::string recordText(const std::string& instanceId, const std::string& projectPath, int64_t epoch,
                       std::size_t byteCount) {
    std::string text = "; Formwright recovery copy\n";
    text += "Instance = " + escapeValue(instanceId) + "\n";
    text += "Project = " + escapeValue(projectPath) + "\n";
    // parseRecord ignores this line and takes the time from WrittenEpoch.
    text += "Written = " + utcTimestamp(epoch) + "\n";
    text += "WrittenEpoch = " + decimal(epoch) + "\n";
    // As the last line, this is what a record cut short loses first: either the key is missing or
    // its line end is, and parseRecord refuses both.
    text += "Bytes = " + decimal(int64_t(byteCount)) + "\n";
    return text;
}

struct Record {
    std::string instanceId;
    std::string projectPath;
    int64_t epoch = 0;
    std::uint64_t byteCount = 0;
};

bool parseUnsigned(std::string_view text, std::uint64_t& value) {
    // Nineteen digits are the most that surely fit: 9999999999999999999 is still below 2 to the
    // 64th, so the loop cannot wrap. On a bad character `value` is left half built, so it counts
    // only when true is returned.
    if (text.empty() || text.size() > 19) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + std::uint64_t(c - '0');
    }
    return true;
}

bool parseSigned(std::string_view text, int64_t& value) {
    bool negative = !text.empty() && text.front() == '-';
    std::uint64_t magnitude = 0;
    if (!parseUnsigned(negative ? text.substr(1) : text, magnitude)) return false;
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return true;
}

// A record with all of its keys, or nothing: a record cut short by a crash
// cannot vouch for a body.
std::optional<Record> parseRecord(std::string_view text) {
    Record r;
    // Flags, not empty fields, tell whether a key was there: an unnamed project has a valid
    // Project line with nothing after the equals sign.
    bool haveId = false, haveProject = false, haveEpoch = false, haveBytes = false;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // no line end: not complete
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (line.empty() || line.front() == ';') continue;
        // Only the first " = " splits the line, so a path that contains one itself stays whole in
        // the value.
        std::size_t eq = line.find(" = ");
        if (eq == std::string_view::npos) continue;
        std::string_view key = line.substr(0, eq);
        std::string_view value = line.substr(eq + 3);
        if (key == "Instance") {
            r.instanceId = unescapeValue(value);
            haveId = true;
        } else if (key == "Project") {
            r.projectPath = unescapeValue(value);
            haveProject = true;
        } else if (key == "WrittenEpoch") {
            // A number that does not parse leaves its flag false, which makes the whole record
            // count as incomplete.
            haveEpoch = parseSigned(value, r.epoch);
        } else if (key == "Bytes") {
            haveBytes = parseUnsigned(value, r.byteCount);
        }
    }
    if (!haveId || !haveProject || !haveEpoch || !haveBytes) return std::nullopt;
    return r;
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of what it is given: after 4096 of 10000 bytes the next round
        // goes on with the remaining 5904. A call interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

// Writes the bytes to a new file of a unique name beginning with `finalPath`
// and syncs it. Returns its name, or "" with errno set and nothing left.
std::string writeTemporary(const std::string& finalPath, std::string_view bytes) {
    // mkostemp replaces the six X in this very string, so afterwards it holds the real name.
    // Starting from the final path keeps the file in the same folder, where a rename can replace
    // the target in one step.
    std::string name = finalPath + std::string(kTemporaryMark) + "XXXXXX";
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return {};
    // The rename must not make a file visible whose bytes are not on disk yet.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because close and unlink may change errno. The first failure is the one the caller
    // sees; a failing close is reported only when all before it went well.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) return name;
    ::unlink(name.c_str());
    errno = error;
    return {};
}

// The fsync in writeTemporary covers a file's contents; this one covers the folder's entries, and
// so the renames.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems refuse to sync a folder; the copy is written either way.
    ::fsync(fd);
    ::close(fd);
}

// Makes one level only, so the working folder must already exist. `error` has a meaning only when
// false is returned.
bool makeFolder(const std::string& folder, int& error) {
    if (::mkdir(folder.c_str(), 0777) == 0) return true;
    error = errno;
    struct stat st{};
    // The folder being there already is the usual case, and another instance may also make it at
    // the same moment; both count as success.
    if (error == EEXIST && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    if (error == EEXIST) error = ENOTDIR;
    return false;
}

bool isLockHeld(const std::string& lockPath) {
    int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared lock is asked for without waiting, which fails while a RecoveryOwnerLock has the
    // exclusive one. flock treats each opening of the file separately, so this process's own lock
    // reads as held too. Closing the descriptor gives back a shared lock that was granted.
    bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// What the folder holds, by instance id.
struct Entry {
    bool body = false;
    bool record = false;
    bool lock = false;
};

std::map<std::string, Entry> scanFolder(const std::string& folder, std::vector<std::string>* temporaries) {
    std::map<std::string, Entry> entries;
    std::error_code ec;
    // A folder that is missing or cannot be read gives an empty map, and an error on the way ends
    // the scan with what was found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Tested before the suffixes, because a name such as 12345-20261223T230512.kx.tmp-Ab3dEf
        // belongs to no entry. Its file type is not looked at here; removeWhenOld does that before
        // deleting.
        if (name.find(kTemporaryMark) != std::string::npos) {
            if (temporaries) temporaries->push_back(name);
            continue;
        }
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        // Each suffix is paired with the Entry member it sets, so 7-A.info and 7-A.kx both end up
        // in the entry 7-A, with record and body set.
        for (auto [suffix, flag] : {std::pair{kBodySuffix, &Entry::body}, std::pair{kRecordSuffix, &Entry::record},
                                    std::pair{kLockSuffix, &Entry::lock}}) {
            if (endsWith(name, suffix)) {
                std::string id = name.substr(0, name.size() - suffix.size());
                if (isValidInstanceId(id)) entries[id].*flag = true;
                break;
            }
        }
    }
    return entries;
}

// The copy of that id when its body and record agree.
std::optional<RecoveryCopy> completeCopy(const std::string& folder, const std::string& id) {
    auto recordBytes = readWholeFile(joinPath(folder, id + std::string(kRecordSuffix)));
    if (!recordBytes) return std::nullopt;
    auto record = parseRecord(*recordBytes);
    // The id inside must match the file name, so a record renamed or copied to another id does not
    // describe that id's body.
    if (!record || record->instanceId != id) return std::nullopt;
    RecoveryCopy copy;
    copy.instanceId = id;
    copy.projectPath = record->projectPath;
    copy.writtenEpoch = record->epoch;
    copy.byteCount = record->byteCount;
    copy.bodyPath = joinPath(folder, id + std::string(kBodySuffix));
    // Only the size is asked for, so a listing does not load whole projects; readRecoveryBody
    // reads the bytes later.
    auto size = fileSize(copy.bodyPath);
    if (!size || *size != record->byteCount) return std::nullopt;
    copy.ownerRunning = isLockHeld(joinPath(folder, id + std::string(kLockSuffix)));
    return copy;
}

// A file that was not there counts as removed, so repeating a removal still succeeds.
bool removeIfPresent(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace

std::string recoveryFolder(std::string_view workingFolder) { return joinPath(workingFolder, "Recovery"); }

std::string makeInstanceId(long processId, WallClock::time_point started) {
    // The system reuses process ids, so the start time is what keeps a later process with the same
    // number from taking over an earlier one's files.
    const UtcTime t = utcTime(epochOf(started));
    char text[64];
    std::snprintf(text, sizeof text, "%ld-%04d%02u%02uT%02u%02u%02u", processId, t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

const std::string& currentInstanceId() {
    // A local static is initialised once even when threads arrive together. The time in the id is
    // that of the first call.
    static const std::string id = makeInstanceId(long(::getpid()), WallClock::now());
    return id;
}

bool isValidInstanceId(std::string_view id) {
    // Ids become parts of paths, so writing, removing and locking test them here first; scanFolder
    // drops names that fail.
    return !id.empty() && id.front() != '.' && id.find('/') == std::string_view::npos &&
           id.find('\0') == std::string_view::npos;
}

std::string utcTimestamp(int64_t epochSeconds) {
    const UtcTime t = utcTime(epochSeconds);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02u:%02u:%02uZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

RecoveryWriteResult writeRecoveryCopy(const std::string& workingFolder, const std::string& instanceId,
                                      std::string bytes, const std::string& projectPath, WallClock::time_point time) {
    if (!isValidInstanceId(instanceId)) return {RecoveryWriteStatus::Failed, "not a usable instance id"};
    const std::string folder = recoveryFolder(workingFolder);
    int error = 0;
    if (!makeFolder(folder, error)) return failed("cannot make the folder " + folder, error);

    const std::string bodyPath = joinPath(folder, instanceId + std::string(kBodySuffix));
    const std::string recordPath = joinPath(folder, instanceId + std::string(kRecordSuffix));

    // Both files are complete on disk before either replaces anything, so a
    // failure up to here leaves the previous copy whole.
    const std::string bodyTemporary = writeTemporary(bodyPath, bytes);
    if (bodyTemporary.empty()) return failed("cannot write " + bodyPath, errno);
    const std::string recordTemporary =
        writeTemporary(recordPath, recordText(instanceId, projectPath, epochOf(time), bytes.size()));
    if (recordTemporary.empty()) {
        // Saved before the unlink below can change it.
        error = errno;
        ::unlink(bodyTemporary.c_str());
        return failed("cannot write " + recordPath, error);
    }
    if (std::rename(bodyTemporary.c_str(), bodyPath.c_str()) != 0) {
        error = errno;
        ::unlink(bodyTemporary.c_str());
        ::unlink(recordTemporary.c_str());
        return failed("cannot rename to " + bodyPath, error);
    }
    // From here the old record no longer matches the new body unless both
    // happen to have the same size; a rename within one folder fails only
    // when something else is in the way, and a listing then skips the copy.
    if (std::rename(recordTemporary.c_str(), recordPath.c_str()) != 0) {
        error = errno;
        ::unlink(recordTemporary.c_str());
        return failed("cannot rename to " + recordPath, error);
    }
    // One sync after both renames covers both names. Its failure does not change the result.
    syncFolder(folder);
    return {RecoveryWriteStatus::Written, ""};
}

std::vector<RecoveryCopy> listRecoveryCopies(const std::string& workingFolder) {
    const std::string folder = recoveryFolder(workingFolder);
    std::vector<RecoveryCopy> copies;
    for (const auto& [id, entry] : scanFolder(folder, nullptr)) {
        if (!entry.body || !entry.record) continue;
        // The pair may have been replaced or removed since the scan. completeCopy looks at the
        // files afresh and then gives nothing.
        if (auto copy = completeCopy(folder, id)) copies.push_back(std::move(*copy));
    }
    // The map hands out ids in order and a stable sort keeps that order for equal times.
    // liveCopyOfProject relies on the newest being last.
    std::stable_sort(copies.begin(), copies.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) {
        return a.writtenEpoch < b.writtenEpoch;
    });
    return copies;
}

namespace {

bool isSameFile(const std::string& a, const std::string& b) {
    // Unnamed projects have an empty path and are never the same file as anything, not even each
    // other.
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    // Compares the files themselves, so links and relative names match. It gives false when one of
    // them does not exist, which leads to the comparison by name below.
    if (std::filesystem::equivalent(a, b, ec)) return true;
    // A file that is gone by now is still named the same way.
    return !std::filesystem::exists(a, ec) &&
           std::filesystem::absolute(a, ec).lexically_normal() == std::filesystem::absolute(b, ec).lexically_normal();
}

}  // namespace

// The caller's own lock reads as held as well, so ownerRunning alone would not rule out its own
// copy; the id has to be compared too.
std::optional<RecoveryCopy> liveCopyOfProject(const std::string& workingFolder, const std::string& projectPath,
                                              std::string_view ownInstanceId) {
    std::optional<RecoveryCopy> found;
    // Newest last, so that of two instances the one that wrote last answers.
    for (RecoveryCopy& copy : listRecoveryCopies(workingFolder))
        if (copy.ownerRunning && copy.instanceId != ownInstanceId && isSameFile(copy.projectPath, projectPath))
            found = std::move(copy);
    return found;
}

std::optional<std::string> readRecoveryBody(const RecoveryCopy& copy) {
    auto bytes = readWholeFile(copy.bodyPath);
    // If the listing saw 5000 bytes and the file now has 5200, nothing is returned instead of a
    // body that no longer fits its record.
    if (!bytes || bytes->size() != copy.byteCount) return std::nullopt;
    return bytes;
}

bool removeRecoveryCopy(const std::string& workingFolder, const std::string& instanceId) {
    if (!isValidInstanceId(instanceId)) return false;
    const std::string folder = recoveryFolder(workingFolder);
    // The record first: a body alone is never offered, a record alone might
    // be, for a moment, if another listing read it before the body went.
    bool recordGone = removeIfPresent(joinPath(folder, instanceId + std::string(kRecordSuffix)));
    // Tried even when the record could not be removed; the result is true only if both are gone.
    bool bodyGone = removeIfPresent(joinPath(folder, instanceId + std::string(kBodySuffix)));
    const std::string lockPath = joinPath(folder, instanceId + std::string(kLockSuffix));
    // A running owner, this process included, keeps its lock file, so its later copies are still
    // listed as live. The lock file has no part in the result.
    if (!isLockHeld(lockPath)) removeIfPresent(lockPath);
    return recordGone && bodyGone;
}

int removeStaleRecoveryLeftovers(const std::string& workingFolder, WallClock::time_point now) {
    const std::string folder = recoveryFolder(workingFolder);
    // With `now` at 12:00:00 the limit is 11:00:00: a file modified at 10:59:59 goes, one modified
    // at 11:00:00 stays.
    const auto limit = now - std::chrono::hours(1);
    int removed = 0;
    auto removeWhenOld = [&](const std::string& name) {
        const std::string path = joinPath(folder, name);
        struct stat st{};
        // lstat does not follow links, so a link is left alone instead of being judged by the age
        // of its target.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
        const auto modified = WallClock::time_point(std::chrono::seconds(st.st_mtim.tv_sec));
        if (modified >= limit) return;
        // Only a successful unlink counts, so a file that another instance removed first is not
        // included.
        if (::unlink(path.c_str()) == 0) ++removed;
    };
    std::vector<std::string> temporaries;
    for (const auto& [id, entry] : scanFolder(folder, &temporaries)) {
        const bool locked = entry.lock && isLockHeld(joinPath(folder, id + std::string(kLockSuffix)));
        const bool complete = entry.body && entry.record && completeCopy(folder, id).has_value();
        // A complete copy keeps all its files whatever their age, its lock file included.
        if (complete) continue;
        if (entry.body) removeWhenOld(id + std::string(kBodySuffix));
        if (entry.record) removeWhenOld(id + std::string(kRecordSuffix));
        if (entry.lock && !locked) removeWhenOld(id + std::string(kLockSuffix));
    }
    // Temporary files have no entry and no lock to ask about; age alone decides.
    for (const std::string& name : temporaries) removeWhenOld(name);
    return removed;
}

RecoveryOwnerLock::~RecoveryOwnerLock() { release(); }

RecoveryOwnerLock::RecoveryOwnerLock(RecoveryOwnerLock&& other) noexcept
    : m_fd(other.m_fd), m_path(std::move(other.m_path)) {
    // Marks the source as empty, so its destructor neither unlinks nor closes what this object now
    // owns.
    other.m_fd = -1;
}

RecoveryOwnerLock& RecoveryOwnerLock::operator=(RecoveryOwnerLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far must go before its descriptor is overwritten, or nothing could
        // close it any more. The self-assignment test above keeps this from dropping the very lock
        // that is to be kept.
        release();
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

void RecoveryOwnerLock::release() {
    if (m_fd < 0) return;
    // Unlinked while still locked, so no listing sees an unlocked file of a
    // running instance.
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

RecoveryOwnerLock RecoveryOwnerLock::acquire(const std::string& workingFolder, const std::string& instanceId) {
    // Each failure below returns this object with m_fd still -1. release then does nothing, so a
    // failed attempt never unlinks the lock file of the instance that holds the id, although
    // m_path may name it.
    RecoveryOwnerLock lock;
    if (!isValidInstanceId(instanceId)) return lock;
    const std::string folder = recoveryFolder(workingFolder);
    int error = 0;
    if (!makeFolder(folder, error)) return lock;
    lock.m_path = joinPath(folder, instanceId + std::string(kLockSuffix));
    // A lock file left by a crash is opened and locked again; its existence alone does not mean
    // that the id is taken.
    int fd = ::open(lock.m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return lock;
    // Fails at once when the id is locked, even by another object in this process, so the earlier
    // object has to be destroyed before the same id can be acquired again.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return lock;
    }
    lock.m_fd = fd;
    return lock;
}

}  // namespace fw
