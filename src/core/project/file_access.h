// Plain file operations the program's files need: reading a whole file,
// asking for a file's size, and writing a file so that a failure part way
// leaves the old file as it was, without losing what the user set on it.
#pragma once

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

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

enum class WriteStatus {
    Written,
    Existing,  // createNewFile: something of that name was there and was left alone
    ReadOnly,  // the file may not be written (its permissions or its file system say so)
    NotAFile,  // a folder or another kind of special file stands at the path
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
// a temporary file beside the real one ("NAME.XXXXXX", removed again on
// every failure), which then replaces it, so that a failure part way leaves
// the old file as it was; the new file takes the old one's permissions (and
// owner and group, as far as the process may set them). Two cases write
// over the old bytes in place instead, then synced: a file with several
// hard links (a replacement would split them), and a file in a folder that
// does not let the temporary file be made or renamed. A file nobody may
// write is refused.
WriteResult replaceFile(const std::string& path, std::string_view bytes);

// Writes a file that must not exist yet: anything already at the path
// (even a dangling symbolic link) is left as it is. The file appears whole
// or not at all.
WriteResult createNewFile(const std::string& path, std::string_view bytes);

// True when a regular file is at the path (after following links) and may
// not be written: replaceFile would refuse it.
bool isReadOnlyFile(const std::string& path);

}  // namespace fw
