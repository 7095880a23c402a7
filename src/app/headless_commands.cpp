#include "app/headless_commands.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/design/project.h"
#include "core/files/file_access.h"
#include "core/files/language_text.h"
#include "core/files/model_json.h"
#include "core/files/project_file.h"
#include "core/files/startup.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace fw::app {

namespace {

struct Request {
    std::string command;  // "--dump", "--resave" or "--new"
    std::string input;
    std::string output;   // "" = none given
};

HeadlessOutcome failure(int code, std::string message) {
    HeadlessOutcome o;
    o.exitCode = code;
    o.err = "formwright: " + std::move(message) + "\n";
    return o;
}

// Parses the arguments; on a usage error returns the outcome to report.
std::optional<HeadlessOutcome> parse(const std::vector<std::string>& args, Request& r) {
    r.command = args.at(0);
    const bool wantsInput = r.command != "--new";
    const bool takesOutput = r.command != "--dump";
    bool options = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (options && a == "--") {
            options = false;
        } else if (options && a == "-o" && takesOutput) {
            if (i + 1 >= args.size()) return failure(2, "-o needs a file name");
            if (!r.output.empty()) return failure(2, "-o given twice");
            r.output = args[++i];
            if (r.output.empty()) return failure(2, "-o needs a file name");
        } else if (options && !a.empty() && a[0] == '-') {
            return failure(2, "unknown option '" + a + "' for " + r.command);
        } else if (wantsInput && r.input.empty()) {
            r.input = a;
        } else {
            return failure(2, "unexpected argument '" + a + "' for " + r.command);
        }
    }
    if (wantsInput && r.input.empty()) return failure(2, r.command + " needs a project file");
    return std::nullopt;
}

// Reads the input as the designer opens it, or says why not.
std::optional<HeadlessOutcome> readInput(const std::string& path, ProjectFileRead& read) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return failure(1, "cannot read '" + path + "': no such file");
    if (std::filesystem::is_directory(path, ec)) return failure(1, "cannot read '" + path + "': it is a folder");
    // The designer opens no other file as a project; it would start a new
    // one in its place, and a resave would put that over the user's file.
    if (!endsWith(lowerCase(path), ".kx"))
        return failure(1, "cannot read '" + path + "': not a project file (the name must end in \".kx\")");
    read = readProjectFile(path);
    if (!read.file) return failure(1, "cannot read '" + path + "': " + readFailureText(read.file));
    // Without anyone to ask which text is the project, neither is used: a
    // resave would make the damage final and take the copy with it.
    if (read.interrupted)
        return failure(1, "cannot read '" + path + "': a save of it was cut off, so it may be incomplete; '" +
                              read.interrupted->path +
                              "' holds the whole text that save was writing. Open the file in the designer to "
                              "choose between them, or remove the copy");
    return std::nullopt;
}

// Checked before anything is made, so that a bad output name writes nothing.
std::optional<HeadlessOutcome> checkWritable(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return failure(1, "cannot write '" + path + "': it is a folder");
    if (isReadOnlyFile(path)) return failure(1, "cannot write '" + path + "': it is read-only");
    // A file that is there may be written even where its folder takes no
    // new files; the write itself says when that cannot be done safely.
    if (std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    if (!std::filesystem::is_directory(folder, ec))
        return failure(1, "cannot write '" + path + "': no folder '" + folder.string() + "'");
    if (access(folder.c_str(), W_OK) != 0)
        return failure(1, "cannot write '" + path + "': " + std::strerror(errno));
    return std::nullopt;
}

}  // namespace

bool isHeadlessCommand(const std::vector<std::string>& args) {
    return !args.empty() && (args[0] == "--dump" || args[0] == "--resave" || args[0] == "--new");
}

HeadlessOutcome runHeadlessCommand(const std::vector<std::string>& args, const std::string& folder,
                                   ToolkitServices& toolkit) {
    Request r;
    if (auto bad = parse(args, r)) return *bad;
    ProjectFileRead input;
    if (!r.input.empty())
        if (auto bad = readInput(r.input, input)) return *bad;
    const std::string target = r.command == "--resave" && r.output.empty() ? r.input : r.output;
    if (!target.empty())
        if (auto bad = checkWritable(target)) return *bad;

    // The desktop size only matters for a main window, which this never opens.
    const StartUp start = startUp(folder, StartUpWrites::None, 1024, 768);
    // The project opens and saves through the door the designer uses, so
    // that a script gets the bytes a user would; nobody watches it change.
    SilentListener listener;
    Project project(toolkit, listener);
    project.applyStartUp(start, start.settings.useMDI != 0);
    if (r.command == "--new") {
        project.newProject(folder, start.settings);
    } else {
        // A file without windows gets one, titled in the language's word as
        // the designer's Open titles it.
        const std::optional<int> windowWord = catalogIndex("NewWindow", "Window");
        project.openBytes(input.file.bytes, windowWord ? start.texts[*windowWord] : "Window");
        // The model holds every line now; a large file's bytes need not
        // stay beside it while it is saved.
        std::string().swap(input.file.bytes);
    }

    HeadlessOutcome outcome;
    if (r.command == "--dump") {
        outcome.out = modelToJson(project.model());
    } else if (target.empty()) {
        outcome.out = project.fileBytes();
    } else if (const WriteResult written = project.save(target); !written) {
        return failure(1, "cannot write '" + target + "': " + writeFailureText(written));
    }
    return outcome;
}

}  // namespace fw::app
