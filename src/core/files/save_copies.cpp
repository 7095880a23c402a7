#include "core/files/save_copies.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/file_access.h"

namespace fw {

namespace {

constexpr std::string_view kMark = ".fw-";
constexpr std::string_view kPartialSuffix = ".part";
constexpr std::string_view kWholeSuffix = ".saved";
constexpr std::size_t kUniqueLength = 6;

// Static initialisation runs before main, so this is the start of the
// program to within the time its libraries take to load.
const SaveClock::time_point g_processStart = SaveClock::now();

bool isUniquePart(std::string_view text) {
    return text.size() == kUniqueLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// The state a folder entry's name gives it as a copy of the file named
// `base`; nothing for every other name.
std::optional<SaveCopyState> copyStateOfName(std::string_view name, std::string_view base) {
    if (name.size() <= base.size() + kMark.size() || name.substr(0, base.size()) != base) return std::nullopt;
    name.remove_prefix(base.size());
    if (name.substr(0, kMark.size()) != kMark) return std::nullopt;
    name.remove_prefix(kMark.size());
    if (name.size() < kUniqueLength || !isUniquePart(name.substr(0, kUniqueLength))) return std::nullopt;
    name.remove_prefix(kUniqueLength);
    if (name == kPartialSuffix) return SaveCopyState::Partial;
    if (name == kWholeSuffix) return SaveCopyState::Whole;
    return std::nullopt;
}

SaveClock::time_point timeOf(const struct timespec& t) {
    return SaveClock::time_point(std::chrono::duration_cast<SaveClock::duration>(std::chrono::seconds(t.tv_sec) +
                                                                                  std::chrono::nanoseconds(t.tv_nsec)));
}

// A copy found to be left behind, with its lock taken so that no writer can
// take it up meanwhile; closing the descriptor lets it go.
struct HeldCopy {
    SaveCopy copy;
    int fd = -1;
    HeldCopy() = default;
    HeldCopy(const HeldCopy&) = delete;
    HeldCopy& operator=(const HeldCopy&) = delete;
    HeldCopy(HeldCopy&& other) noexcept : copy(std::move(other.copy)), fd(other.fd) { other.fd = -1; }
    HeldCopy& operator=(HeldCopy&& other) noexcept {
        std::swap(copy, other.copy);
        std::swap(fd, other.fd);
        return *this;
    }
    ~HeldCopy() {
        if (fd >= 0) ::close(fd);
    }
};

std::optional<HeldCopy> holdIfLeft(const std::string& path, SaveCopyState state, SaveClock::time_point runningSince) {
    struct stat named;
    // Only plain files the program made: a link or a folder of such a name
    // is someone else's.
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return std::nullopt;
    HeldCopy held;
    held.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (held.fd < 0) return std::nullopt;
    struct stat opened;
    if (::fstat(held.fd, &opened) != 0 || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return std::nullopt;
    // Held by a writer that runs.
    if (::flock(held.fd, LOCK_EX | LOCK_NB) != 0) return std::nullopt;
    if (state == SaveCopyState::Partial && timeOf(opened.st_mtim) >= runningSince) return std::nullopt;
    held.copy.path = path;
    held.copy.state = state;
    held.copy.size = std::uintmax_t(opened.st_size);
    held.copy.modifiedEpoch = int64_t(opened.st_mtim.tv_sec);
    return held;
}

std::vector<HeldCopy> holdLeftCopies(const std::string& file, SaveClock::time_point runningSince) {
    const std::filesystem::path real = followLinks(file);
    const std::string base = real.filename().string();
    std::string folder = real.parent_path().string();
    if (folder.empty()) folder = ".";
    std::vector<HeldCopy> held;
    if (base.empty()) return held;
    // Every open and save walks the folder: names are only compared until
    // one is the program's own, so a folder of many files costs little.
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) return held;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        const std::optional<SaveCopyState> state = copyStateOfName(name, base);
        if (!state) continue;
        if (std::optional<HeldCopy> h = holdIfLeft(joinPath(folder, name), *state, runningSince))
            held.push_back(std::move(*h));
    }
    ::closedir(entries);
    std::sort(held.begin(), held.end(), [](const HeldCopy& a, const HeldCopy& b) {
        if (a.copy.modifiedEpoch != b.copy.modifiedEpoch) return a.copy.modifiedEpoch > b.copy.modifiedEpoch;
        return a.copy.path < b.copy.path;
    });
    return held;
}

}  // namespace

SaveClock::time_point processStartTime() { return g_processStart; }

std::string partialCopyPattern(const std::string& file) {
    return file + std::string(kMark) + std::string(kUniqueLength, 'X') + std::string(kPartialSuffix);
}

std::string wholeCopyName(const std::string& partialCopy) {
    std::string name = partialCopy;
    if (name.size() >= kPartialSuffix.size() &&
        std::string_view(name).substr(name.size() - kPartialSuffix.size()) == kPartialSuffix)
        name.resize(name.size() - kPartialSuffix.size());
    return name + std::string(kWholeSuffix);
}

void holdCopy(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

std::vector<SaveCopy> leftSaveCopies(const std::string& file, SaveClock::time_point runningSince) {
    std::vector<SaveCopy> copies;
    for (HeldCopy& h : holdLeftCopies(file, runningSince)) copies.push_back(std::move(h.copy));
    return copies;
}

bool removeSaveCopy(const SaveCopy& copy) {
    // Looked at again: the listing let its locks go.
    std::optional<HeldCopy> held = holdIfLeft(copy.path, copy.state, SaveClock::time_point::max());
    return held && ::unlink(copy.path.c_str()) == 0;
}

int removeLeftSaveCopies(const std::string& file, SaveClock::time_point runningSince) {
    int removed = 0;
    // Each goes while this process holds its lock.
    for (const HeldCopy& h : holdLeftCopies(file, runningSince))
        if (::unlink(h.copy.path.c_str()) == 0) ++removed;
    return removed;
}

}  // namespace fw
