/*
 * Writes the project's source to a test file and works out which program to start on it, without
 * starting anything itself. The file is written first, and a Launch is built only if that worked.
 * The Launch carries absolute paths, so its program and working folder no longer depend on the
 * process's current folder.
 */
#include "core/commands/run_design.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/codegen/source_file.h"
#include "core/design/project.h"
#include "core/files/file_access.h"
#include "core/toolkit.h"

namespace fw {

namespace {

// An empty folder means the process's current one. Errors go to `ec` instead of being thrown. The
// normalising is purely textual: "/a/./b/../c" becomes "/a/c" without looking at the disk.
std::string absoluteFolder(std::string_view folder) {
    std::error_code ec;
    std::filesystem::path path = folder.empty() ? std::filesystem::current_path(ec) : std::filesystem::path(folder);
    return std::filesystem::absolute(path, ec).lexically_normal().string();
}

// The check for a regular file is needed because a folder usually passes X_OK too.
bool isExecutableFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// The one write of the test file; crash-safe like a project save.
bool writeTestFile(const std::string& path, std::string_view bytes) { return bool(replaceFile(path, bytes)); }

}  // namespace

std::optional<std::string> findInSearchPath(std::string_view name, std::string_view searchPath,
                                            std::string_view currentFolder) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t colon = searchPath.find(':', from);
        // With no further colon the count is npos, which takes the rest of the text. "/a::/b"
        // gives "/a", the current folder and "/b"; an empty search path gives the current folder
        // once.
        std::string_view folder = searchPath.substr(from, colon == std::string_view::npos ? colon : colon - from);
        const std::string candidate =
            (std::filesystem::path(folder.empty() ? absoluteFolder(currentFolder) : std::string(folder)) / name)
                .string();
        if (isExecutableFile(candidate)) return absoluteFolder(candidate);
        if (colon == std::string_view::npos) return std::nullopt;
        from = colon + 1;
    }
}

Launch launchFor(RunTarget target, bool includeXPSkins, std::string_view folder, std::string_view searchPath) {
    Launch launch;
    launch.workingFolder = absoluteFolder(folder);
    launch.arguments.emplace_back(kTestFileName);
    if (target == RunTarget::Compiler) {
        launch.arguments.emplace_back("/DEBUGGER");
        if (includeXPSkins) launch.arguments.emplace_back("/XP");
        const std::string compiler = (std::filesystem::path(launch.workingFolder) / kCompilerPath).string();
        if (isExecutableFile(compiler)) launch.program = compiler;
    } else {
        if (std::optional<std::string> editor = findInSearchPath(kEditorProgram, searchPath, launch.workingFolder))
            launch.program = *editor;
        else
            launch.openFallback = (std::filesystem::path(launch.workingFolder) / kTestFileName).string();
    }
    // The arguments were filled in before it was known whether a program exists; without one they
    // must not reach the caller.
    if (launch.program.empty()) launch.arguments.clear();
    return launch;
}

// Nothing is returned only when the write failed. A missing compiler still gives a Launch, with
// `program` and `openFallback` both empty, so callers must check those as well.
std::optional<Launch> runDesign(const Project& project, RunTarget target, std::string_view folder,
                                std::string_view searchPath, ToolkitServices& toolkit) {
    if (!writeTestFile(joinPath(folder, kTestFileName), fileBody(project.model()))) {
        toolkit.ask(Question::SaveFailed, std::string(kTestFileName));
        return std::nullopt;
    }
    return launchFor(target, project.model().options.includeXPSkins != 0, folder, searchPath);
}

}  // namespace fw
