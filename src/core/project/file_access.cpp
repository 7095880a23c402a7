#include "core/project/file_access.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<std::string> readWholeFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    // A folder opens but does not read.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return bytes;
}

std::string writeFailureText(const WriteResult& result) {
    switch (result.status) {
    case WriteStatus::Written: return "written";
    case WriteStatus::Existing: return "it exists already";
    case WriteStatus::ReadOnly: return "it is read-only";
    case WriteStatus::NotAFile:
        return result.error == EISDIR ? "it is a folder" : "it is not a plain file";
    case WriteStatus::Failed: break;
    }
    return result.error != 0 ? std::strerror(result.error) : "it could not be written";
}

namespace {

WriteResult failure(int error) { return {WriteStatus::Failed, error}; }
constexpr WriteResult kWritten{WriteStatus::Written, 0};

// The file a chain of symbolic links finally names; a link to a missing file
// names the file that writing would create. A loop is left to the next
// system call to report.
std::string resolveLinks(const std::string& path) {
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

// Writes, syncs and closes; the error number of the first step that failed,
// 0 when all went well.
int finish(int fd, std::string_view bytes, bool cutToLength) {
    int error = 0;
    if (!writeAllBytes(fd, bytes) || (cutToLength && ::ftruncate(fd, off_t(bytes.size())) != 0) ||
        ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// The rename is only as lasting as the folder entry that records it.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Over the old bytes, then cut to the new length. The room a longer file
// needs is taken first: a full disk then refuses before any old byte is
// overwritten, and the file gets its old length back.
WriteResult writeInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return failure(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }
    if (off_t(bytes.size()) > st.st_size) {
        const int error = ::posix_fallocate(fd, 0, off_t(bytes.size()));
        // A file system that cannot reserve room is written as it comes.
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, st.st_size);
            ::close(fd);
            return failure(error);
        }
    }
    const int error = finish(fd, bytes, true);
    return error == 0 ? kWritten : failure(error);
}

WriteResult createInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? WriteResult{WriteStatus::Existing, EEXIST} : failure(errno);
    const int error = finish(fd, bytes, false);
    if (error == 0) return kWritten;
    // A half-written file would pass for a whole one next time.
    ::unlink(path.c_str());
    return failure(error);
}

// Errors that say the folder will not take a new entry, while the file
// itself may still be written.
bool folderRefuses(int error) { return error == EACCES || error == EPERM || error == ENAMETOOLONG || error == EBUSY; }

// A new file beside `path` holding the bytes, synced, with the given
// permissions and owner; its name, or "" with `error` set.
std::string writeTemporary(const std::string& path, std::string_view bytes, mode_t mode, const struct stat* owner,
                           int& error) {
    std::string name = path + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return {};
    }
    // Owner first: changing it may clear the set-id bits that chmod sets.
    if (owner && ::fchown(fd, owner->st_uid, owner->st_gid) != 0) {
        // The owner is not the process's to give away; the group may be.
        [[maybe_unused]] const int groupKept = ::fchown(fd, uid_t(-1), owner->st_gid);
    }
    error = ::fchmod(fd, mode) != 0 ? errno : 0;
    if (error != 0) {
        ::close(fd);
    } else {
        error = finish(fd, bytes, false);
    }
    if (error != 0) {
        ::unlink(name.c_str());
        return {};
    }
    return name;
}

}  // namespace

bool isReadOnlyFile(const std::string& path) {
    const std::string real = resolveLinks(path);
    struct stat st;
    return ::stat(real.c_str(), &st) == 0 && S_ISREG(st.st_mode) && isReadOnly(real, st);
}

WriteResult replaceFile(const std::string& path, std::string_view bytes) {
    const std::string real = resolveLinks(path);
    struct stat st;
    const bool exists = ::stat(real.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return failure(errno);
    if (exists) {
        if (S_ISDIR(st.st_mode)) return {WriteStatus::NotAFile, EISDIR};
        if (!S_ISREG(st.st_mode)) return {WriteStatus::NotAFile, 0};
        if (isReadOnly(real, st)) return {WriteStatus::ReadOnly, EACCES};
        if (st.st_nlink > 1) return writeInPlace(real, bytes);
    }

    int error = 0;
    const std::string temporary =
        writeTemporary(real, bytes, exists ? st.st_mode & 07777 : newFileMode(), exists ? &st : nullptr, error);
    if (temporary.empty()) return exists && folderRefuses(error) ? writeInPlace(real, bytes) : failure(error);
    if (std::rename(temporary.c_str(), real.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        // A folder that lets files be made but not replaced (a sticky folder,
        // a file mounted on its own).
        return exists && folderRefuses(error) ? writeInPlace(real, bytes) : failure(error);
    }
    syncFolder(folderOf(real));
    return kWritten;
}

WriteResult createNewFile(const std::string& path, std::string_view bytes) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) return {WriteStatus::Existing, EEXIST};
    if (errno != ENOENT) return failure(errno);

    int error = 0;
    const std::string temporary = writeTemporary(path, bytes, newFileMode(), nullptr, error);
    if (temporary.empty()) return folderRefuses(error) ? createInPlace(path, bytes) : failure(error);
    // A link, unlike a rename, never replaces what appeared meanwhile.
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    error = linked ? 0 : errno;
    ::unlink(temporary.c_str());
    if (error == EEXIST) return {WriteStatus::Existing, EEXIST};
    // File systems without hard links.
    if (!linked) return error == EPERM || error == EOPNOTSUPP ? createInPlace(path, bytes) : failure(error);
    syncFolder(folderOf(path));
    return kWritten;
}

}  // namespace fw
