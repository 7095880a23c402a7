// The names a project travels under: what Save as makes of the name the user
// typed, where the file requesters start, when overwriting must be asked,
// and the main window's title.
#pragma once

#include <string>
#include <string_view>

namespace fw {

// The title of the main window and of every message box about files. It is
// the program's name, not a translated text.
constexpr std::string_view kProgramTitle = "Korvex Formwright";

// Both separators count, so that names written on another system split too.
bool isPathSeparator(char c);

// False for "" and for a path ending in a separator: saving there must ask
// for a name first.
bool hasFilePart(std::string_view path);

// Everything up to and including the last separator; "" without one.
std::string folderPart(std::string_view path);

// Everything after the last separator.
std::string filePart(std::string_view path);

// The name Save as writes: the answer as typed when it ends in ".kx" in any
// letter case, otherwise with ".kx" appended (after any other extension).
std::string saveAsFileName(std::string_view answer);

// Where the Save-as requester starts: the projects folder for a project
// that has no name yet, else the folder of its file.
std::string saveAsStartPath(std::string_view currentFileName, std::string_view sourceDirectory);

// True when a file (not a folder) of that name is there, so that saving
// under it must ask before replacing it.
bool needsOverwriteQuestion(const std::string& path);

// The program title alone for a project without a file, else the title,
// " - " and the file's path.
std::string mainWindowTitle(std::string_view currentFileName);

}  // namespace fw
