#include "core/files/file_access.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/save_copies.h"

namespace fw {

std::string joinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    if (path.back() != '/') path += '/';
    path += name;
    return path;
}

std::optional<std::uintmax_t> fileSize(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

namespace {

ReadResult readRefused(ReadStatus status, int error = 0, unsigned fileType = 0) {
    ReadResult r;
    r.status = status;
    r.error = error;
    r.fileType = fileType;
    return r;
}

// What the kind of file at a path allows: nothing for a plain file of an
// allowed size.
std::optional<ReadResult> refusalFor(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return readRefused(ReadStatus::NotAFile, S_ISDIR(st.st_mode) ? EISDIR : 0,
                                                 unsigned(st.st_mode & S_IFMT));
    if (std::uintmax_t(st.st_size) > kLargestReadableFile) return readRefused(ReadStatus::TooLarge, EFBIG);
    return std::nullopt;
}

}  // namespace

ReadResult readFile(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return readRefused(errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed, errno);
    if (std::optional<ReadResult> refused = refusalFor(st)) return *refused;

    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return readRefused(errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed, errno);
    // What was opened decides: something else may have taken the name since.
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return readRefused(ReadStatus::Failed, error);
    }
    if (std::optional<ReadResult> refused = refusalFor(st)) {
        ::close(fd);
        return *refused;
    }

    ReadResult r;
    r.status = ReadStatus::Read;
    // One byte more than the size says, to see the end at once; a file that
    // grows meanwhile (or one whose size says nothing, as some of the
    // system's own do) is read in steps, but never past the limit.
    std::size_t capacity = std::size_t(st.st_size) + 1;
    std::size_t filled = 0;
    r.bytes.resize(capacity);
    for (;;) {
        if (filled == capacity) {
            if (capacity > kLargestReadableFile) {
                ::close(fd);
                return readRefused(ReadStatus::TooLarge, EFBIG);
            }
            capacity = std::size_t(std::min<std::uintmax_t>(std::uintmax_t(capacity) * 2 + 65536,
                                                            kLargestReadableFile + 1));
            r.bytes.resize(capacity);
        }
        const ssize_t n = ::read(fd, r.bytes.data() + filled, capacity - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // A plain file never says "try again"; what does is no file to read whole.
            const int error = errno;
            ::close(fd);
            return error == EAGAIN ? readRefused(ReadStatus::NotAFile, error, unsigned(st.st_mode & S_IFMT))
                                   : readRefused(ReadStatus::Failed, error);
        }
        filled += std::size_t(n);
    }
    ::close(fd);
    r.bytes.resize(filled);
    return r;
}

std::string readFailureText(const ReadResult& result) {
    switch (result.status) {
    case ReadStatus::Read: return "read";
    case ReadStatus::Missing: return "no such file";
    case ReadStatus::NotAFile:
        switch (result.fileType) {
        case S_IFDIR: return "it is a folder";
        case S_IFIFO: return "it is a pipe, not a plain file";
        case S_IFCHR:
        case S_IFBLK: return "it is a device, not a plain file";
        case S_IFSOCK: return "it is a socket, not a plain file";
        default: return "it is not a plain file";
        }
    case ReadStatus::TooLarge:
        return "it is larger than " + std::string(kLargestReadableFileText) + ", more than any project file";
    case ReadStatus::Failed: break;
    }
    return result.error != 0 ? std::strerror(result.error) : "it could not be read";
}

std::optional<std::string> readWholeFile(const std::string& path) {
    ReadResult r = readFile(path);
    if (!r) return std::nullopt;
    return std::move(r.bytes);
}

std::string followLinks(const std::string& path) {
    std::filesystem::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::error_code ec;
        std::filesystem::path target = std::filesystem::read_symlink(current, ec);
        if (ec) break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

std::string writeFailureText(const WriteResult& result) {
    switch (result.status) {
    case WriteStatus::Written: return "written";
    case WriteStatus::Existing: return "it exists already";
    case WriteStatus::ReadOnly: return "it is read-only";
    case WriteStatus::NotAFile:
        return result.error == EISDIR ? "it is a folder" : "it is not a plain file";
    case WriteStatus::NoSafeCopy:
        return "no whole copy of the new text could be made beside it, and writing over it without one "
               "could leave it damaged";
    case WriteStatus::Failed: break;
    }
    return result.error != 0 ? std::strerror(result.error) : "it could not be written";
}

namespace {

WriteResult failure(int error) { return {WriteStatus::Failed, error}; }
constexpr WriteResult kWritten{WriteStatus::Written, 0};

std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool isReadOnly(const std::string& path, const struct stat& st) {
    // A privileged process may write any file, but a file that grants
    // writing to nobody was made read-only on purpose.
    return ::access(path.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The permissions an ordinary new file gets under the process's umask.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAllBytes(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

// The error number of the first step that failed, 0 when all went well.
int writeAndSync(int fd, std::string_view bytes) {
    if (!writeAllBytes(fd, bytes) || ::fsync(fd) != 0) return errno;
    return 0;
}

// The rename is only as lasting as the folder entry that records it.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Errors that say the folder will not take a new entry, while the file
// itself may still be written.
bool folderRefuses(int error) { return error == EACCES || error == EPERM || error == ENAMETOOLONG || error == EBUSY; }

// The copy of the new bytes beside the file, while a write has it: its
// name ("" once it took the file's place or went) and the descriptor that
// holds its lock (see save_copies.h). The copy goes when the object does,
// unless kept.
class Copy {
public:
    Copy() = default;
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() {
        if (!m_path.empty() && !m_kept) ::unlink(m_path.c_str());
        if (m_fd >= 0) ::close(m_fd);
    }

    // Makes the copy beside `file`, locked, with the given permissions and
    // owner, and writes and syncs the bytes. The error number, 0 when done.
    int write(const std::string& file, std::string_view bytes, mode_t mode, const struct stat* owner) {
        std::string name = partialCopyPattern(file);
        m_fd = ::mkostemps(name.data(), kPartialCopySuffixLength, O_CLOEXEC);
        if (m_fd < 0) return errno;
        m_path = std::move(name);
        holdCopy(m_fd);
        // Owner first: changing it may clear the set-id bits that chmod sets.
        if (owner && ::fchown(m_fd, owner->st_uid, owner->st_gid) != 0) {
            // The owner is not the process's to give away; the group may be.
            [[maybe_unused]] const int groupKept = ::fchown(m_fd, uid_t(-1), owner->st_gid);
        }
        if (::fchmod(m_fd, mode) != 0) return errno;
        return writeAndSync(m_fd, bytes);
    }

    // Names the copy whole; from here it is the new text whatever happens
    // to the file.
    int markWhole() {
        const std::string whole = wholeCopyName(m_path);
        if (std::rename(m_path.c_str(), whole.c_str()) != 0) return errno;
        m_path = whole;
        return 0;
    }

    // It took the file's place (a rename or a link made elsewhere).
    void tookPlace() { m_path.clear(); }
    // It stays, the only whole new text there is.
    void keep() { m_kept = true; }

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_kept = false;
};

// Over the old bytes, the copy whole beside the file meanwhile. The room a
// longer file needs is taken first and the length set, then the bytes go
// over the old ones and are synced. A failure before the first byte leaves
// the file as it was and the copy goes; after it, the file may be damaged,
// so the copy stays for the next open to offer.
WriteResult writeOverInPlace(const std::string& path, std::string_view bytes, Copy& copy) {
    // The whole copy's name must be on disk before the file is touched.
    syncFolder(folderOf(path));
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failure(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }
    // Something else took the name since it was looked at.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return {WriteStatus::NotAFile, 0};
    }
    const off_t length = off_t(bytes.size());
    if (length > st.st_size) {
        const int error = ::posix_fallocate(fd, 0, length);
        // A file system that cannot reserve room is written as it comes.
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, st.st_size);
            ::close(fd);
            return failure(error);
        }
    }
    if (::ftruncate(fd, length) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }
    copy.keep();
    int error = writeAndSync(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return failure(error);
    // The file holds the new bytes: the copy has done its work.
    ::unlink(copy.path().c_str());
    copy.tookPlace();
    return kWritten;
}

WriteResult createInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? WriteResult{WriteStatus::Existing, EEXIST} : failure(errno);
    int error = writeAndSync(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) return kWritten;
    // A half-written file would pass for a whole one next time.
    ::unlink(path.c_str());
    return failure(error);
}

}  // namespace

bool isReadOnlyFile(const std::string& path) {
    const std::string real = followLinks(path);
    struct stat st;
    return ::stat(real.c_str(), &st) == 0 && S_ISREG(st.st_mode) && isReadOnly(real, st);
}

WriteResult replaceFile(const std::string& path, std::string_view bytes) {
    const std::string real = followLinks(path);
    struct stat st;
    const bool exists = ::stat(real.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return failure(errno);
    if (exists) {
        if (S_ISDIR(st.st_mode)) return {WriteStatus::NotAFile, EISDIR};
        if (!S_ISREG(st.st_mode)) return {WriteStatus::NotAFile, 0};
        if (isReadOnly(real, st)) return {WriteStatus::ReadOnly, EACCES};
    }

    WriteResult result = kWritten;
    {
        Copy copy;
        int error = copy.write(real, bytes, exists ? st.st_mode & 07777 : newFileMode(), exists ? &st : nullptr);
        if (error != 0)
            // Without a copy the file could only be written over with nothing
            // whole anywhere should that stop part way.
            return exists && folderRefuses(error) ? WriteResult{WriteStatus::NoSafeCopy, error} : failure(error);
        if ((error = copy.markWhole()) != 0) return failure(error);
        if (exists && st.st_nlink > 1) {
            // A replacement would split the links.
            result = writeOverInPlace(real, bytes, copy);
        } else if (std::rename(copy.path().c_str(), real.c_str()) == 0) {
            copy.tookPlace();
            syncFolder(folderOf(real));
        } else {
            error = errno;
            // A folder that lets files be made but not replaced (a sticky
            // folder, a file mounted on its own).
            result = exists && folderRefuses(error) ? writeOverInPlace(real, bytes, copy) : failure(error);
        }
    }
    if (result) removeLeftSaveCopies(real, processStartTime());
    return result;
}

WriteResult createNewFile(const std::string& path, std::string_view bytes) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) return {WriteStatus::Existing, EEXIST};
    if (errno != ENOENT) return failure(errno);

    WriteResult result = kWritten;
    {
        Copy copy;
        const int error = copy.write(path, bytes, newFileMode(), nullptr);
        if (error != 0) return folderRefuses(error) ? createInPlace(path, bytes) : failure(error);
        // A link, unlike a rename, never replaces what appeared meanwhile.
        if (::link(copy.path().c_str(), path.c_str()) == 0) {
            syncFolder(folderOf(path));
        } else if (errno == EEXIST) {
            return {WriteStatus::Existing, EEXIST};
        } else if (errno == EPERM || errno == EOPNOTSUPP) {
            // File systems without hard links.
            result = createInPlace(path, bytes);
        } else {
            return failure(errno);
        }
    }
    if (result) removeLeftSaveCopies(path, processStartTime());
    return result;
}

}  // namespace fw
