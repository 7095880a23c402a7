// Plain file operations the project files need: reading a whole file,
// asking for a file's size, and replacing a file's contents so that a
// failure part way leaves the old file as it was.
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

// Writes the bytes to a temporary file beside `path` and renames it over
// `path`. Returns false, with `path` untouched and the temporary file gone,
// when any step fails.
bool replaceFile(const std::string& path, std::string_view bytes);

// The name replaceFile writes to before the rename.
std::string temporaryNameFor(const std::string& path);

}  // namespace fw
