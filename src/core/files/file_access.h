// Plain file operations the program's files need: reading a whole file,
// asking for a file's size, and writing a file so that a failure part way
// leaves the old file as it was, without losing what the user set on it.
#pragma once

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// folder + "/" + name; the name alone when the folder is empty.
std::string joinPath(std::string_view folder, std::string_view name);

// Size of a regular file; nullopt when there is none by that name (a folder
// of that name counts as no file).
std::optional<std::uintmax_t> fileSize(const std::string& path);

// The largest file the program reads as one of its own (a project, the
// settings, a catalog, a template). A drawn layout takes some 60 bytes an
// object, so this is millions of objects: no project gets there by
// accident, while a disk image or a log named ".kx" does, and reading that
// would take gigabytes of memory for a model nobody could use.
inline constexpr std::uintmax_t kLargestReadableFile = std::uintmax_t(256) << 20;
// The same as the messages name it.
inline constexpr std::string_view kLargestReadableFileText = "256 MiB";

enum class ReadStatus {
    Read,
    Missing,   // nothing by that name (or a symbolic link to nothing)
    NotAFile,  // a folder, a pipe, a device or a socket
    TooLarge,  // more than kLargestReadableFile
    Failed,    // any other error; the result's `error` says which
};

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    int error = 0;          // the system's error number, when there is one
    unsigned fileType = 0;  // for NotAFile: the S_IFMT bits of what stands there
    std::string bytes;
    bool read() const { return status == ReadStatus::Read; }
    explicit operator bool() const { return read(); }
    // A pipe, a device or a socket, or a file too large: nothing a project
    // could be, where a folder or a missing file is only no file.
    bool isRefusedFile() const {
        return status == ReadStatus::TooLarge || (status == ReadStatus::NotAFile && error != EISDIR);
    }
};

// The whole file as bytes. Only a plain file is read (a symbolic link is
// followed to one), and only up to kLargestReadableFile: a pipe would keep
// the program waiting for a writer and a device may never end. The file is
// looked at before it is opened, so that no device is opened at all, and
// opened without waiting, so that a pipe put in its place meanwhile cannot
// block either.
ReadResult readFile(const std::string& path);

// A few words for a message after "cannot read 'FILE': ".
std::string readFailureText(const ReadResult& result);

// readFile's bytes; nullopt when it did not read them.
std::optional<std::string> readWholeFile(const std::string& path);

// The file a chain of symbolic links finally names; a link to a missing
// file names the file that writing would create. A loop is left to the next
// system call to report.
std::string followLinks(const std::string& path);

enum class WriteStatus {
    Written,
    Existing,  // createNewFile: something of that name was there and was left alone
    ReadOnly,  // the file may not be written (its permissions or its file system say so)
    NotAFile,  // a folder or another kind of special file stands at the path
    // The file could only be written over in place, and no whole copy of
    // the new bytes could be kept beside it first (its folder takes no new
    // file): a failure part way would leave it damaged, so it was left alone.
    NoSafeCopy,
    Failed,    // any other error; the result's `error` says which
};

struct WriteResult {
    WriteStatus status = WriteStatus::Failed;
    int error = 0;  // the system's error number, when there is one
    bool written() const { return status == WriteStatus::Written; }
    explicit operator bool() const { return written(); }
};

// A few words for a message after "cannot write 'FILE': ".
std::string writeFailureText(const WriteResult& result);

// Writes the whole file at `path`, which need not exist. A symbolic link is
// followed and the file it names is written; the link stays. The bytes go to
// a copy beside the real one first (see save_copies.h), written and synced,
// which then replaces it, so that a failure or a kill part way leaves the
// old file as it was; the new file takes the old one's permissions (and
// owner and group, as far as the process may set them). Two cases write
// over the old bytes in place instead: a file with several hard links (a
// replacement would split them), and a file whose folder does not let the
// copy replace it. There the whole copy stays on disk until the file holds
// the same bytes, so that a write cut off part way leaves the new text
// whole beside a file that may be damaged (the next open offers it); a file
// that cannot even have a copy beside it is refused (NoSafeCopy). A file
// nobody may write is refused. After a write, the copies that earlier writes
// of the file left behind are removed: what they held is superseded.
WriteResult replaceFile(const std::string& path, std::string_view bytes);

// Writes a file that must not exist yet: anything already at the path
// (even a dangling symbolic link) is left as it is. The file appears whole
// or not at all; copies that earlier writes of it left behind go.
WriteResult createNewFile(const std::string& path, std::string_view bytes);

// True when a regular file is at the path (after following links) and may
// not be written: replaceFile would refuse it.
bool isReadOnlyFile(const std::string& path);

}  // namespace fw
