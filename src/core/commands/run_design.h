// Handing the design to the Korvex tool chain: the project's source goes to
// a test file in the program's folder, then the compiler or the editor is
// started on it, without a shell and without waiting for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Project;
class ToolkitServices;

constexpr std::string_view kTestFileName = "FormwrightTestFile.kx";
// Below the program's folder.
constexpr std::string_view kCompilerPath = "compilers/KXcompiler.exe";
// Looked for along the search path.
constexpr std::string_view kEditorProgram = "Korvex.exe";

enum class RunTarget { Compiler, Editor };

// What to start. The GUI hands program, arguments and workingFolder to its
// detached process start; when the program is not there, `program` is
// empty and `openFallback`, when not empty, is the file to give to the
// desktop's open action instead.
struct Launch {
    std::string program;                 // absolute path
    std::vector<std::string> arguments;  // one element per argument, no quoting
    std::string workingFolder;           // absolute; the test file is named relative to it
    std::string openFallback;
    bool operator==(const Launch&) const = default;
};

// The search path's folders are separated by ":"; an empty one stands for
// the current folder. Returns the absolute path of the first executable
// file of that name, or nothing.
std::optional<std::string> findInSearchPath(std::string_view name, std::string_view searchPath,
                                            std::string_view currentFolder);

// The launch for the test file in `folder` (the current folder when empty):
// the compiler gets the file's name, "/DEBUGGER" and, with XP skins, "/XP";
// the editor gets the file's name. Without the compiler nothing is started;
// without the editor the test file goes to the desktop's open action.
Launch launchFor(RunTarget target, bool includeXPSkins, std::string_view folder, std::string_view searchPath);

// Run and Korvex Editor: writes the test file (every line's text as it
// stands, whole or not at all) and returns what to start. When the file
// cannot be written the user is told (ask(SaveFailed, the file's name)) and
// nothing is to be started. The project's name, its changed flag and the
// recent files are not touched.
std::optional<Launch> runDesign(const Project& project, RunTarget target, std::string_view folder,
                                std::string_view searchPath, ToolkitServices& toolkit);

}  // namespace fw
