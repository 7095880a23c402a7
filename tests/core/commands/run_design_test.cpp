#include "core/commands/run_design.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/codegen/source_file.h"
#include "core/commands/file_commands.h"
#include "core/files/settings.h"
#include "support/project_builder.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

// Records what it was started with: its arguments one per line, the folder
// it ran in, and the file its first argument names, as it found it.
constexpr const char* kStandIn =
    "#!/bin/sh\n"
    "out=\"$(dirname \"$0\")\"\n"
    "printf '%s\\n' \"$@\" > \"$out/args.txt\"\n"
    "pwd > \"$out/folder.txt\"\n"
    "cat \"$1\" > \"$out/seen.kx\"\n";

void installStandIn(const test::ScratchFolder& dir, const std::string& path) {
    dir.write(path, kStandIn);
    ASSERT_EQ(chmod(dir.file(path).c_str(), 0755), 0);
}

// Starts the launch as the GUI does: no shell, the program with its
// argument list, in the working folder; waits, which the GUI does not.
int start(const Launch& launch) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(launch.program.c_str()));
    for (const std::string& a : launch.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(launch.workingFolder.c_str()) != 0) _exit(126);
        execv(launch.program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct RunSetup {
    test::ScratchFolder scratch;
    std::string folderName = "my forms 'one'";  // blanks and quotes reach no shell
    std::string folder;
    test::ProjectBuilder builder{false};

    RunSetup() {
        scratch.makeFolder(folderName);
        folder = scratch.file(folderName);
        builder.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 24});
    }
    std::string inFolder(const std::string& name) const { return folderName + "/" + name; }
    std::optional<Launch> run(RunTarget target, std::string_view searchPath = "") {
        return runDesign(builder.project, target, folder, searchPath, builder.toolkit);
    }
};

TEST(RunDesign, TheCompilerGetsTheTestFileAndItsOptions) {
    for (bool xp : {false, true}) {
        RunSetup s;
        s.scratch.makeFolder(s.inFolder("compilers"));
        installStandIn(s.scratch, s.inFolder("compilers/KXcompiler.exe"));
        ProjectOptions options = s.builder.model.options;
        options.includeXPSkins = xp ? 1 : 0;
        s.builder.setOptions(options);

        std::optional<Launch> launch = s.run(RunTarget::Compiler);
        ASSERT_TRUE(launch) << xp;
        EXPECT_EQ(launch->program, s.folder + "/compilers/KXcompiler.exe");
        EXPECT_TRUE(launch->openFallback.empty());
        ASSERT_EQ(start(*launch), 0) << xp;

        EXPECT_EQ(s.scratch.read(s.inFolder("compilers/args.txt")),
                  xp ? "FormwrightTestFile.kx\n/DEBUGGER\n/XP\n" : "FormwrightTestFile.kx\n/DEBUGGER\n");
        EXPECT_EQ(s.scratch.read(s.inFolder("compilers/folder.txt")), s.folder + "\n");
        // The compiler found the file by the name it was given, holding the
        // project's lines as they stand.
        const std::string body = fileBody(s.builder.model);
        EXPECT_NE(body.find("ButtonGadget("), std::string::npos);
        EXPECT_EQ(s.scratch.read(s.inFolder("compilers/seen.kx")), body);
        EXPECT_EQ(s.scratch.read(s.inFolder("FormwrightTestFile.kx")), body);
    }
}

TEST(RunDesign, RunningTwiceOverwritesTheTestFileAndLeavesTheProjectAlone) {
    RunSetup s;
    s.scratch.makeFolder(s.inFolder("compilers"));
    installStandIn(s.scratch, s.inFolder("compilers/KXcompiler.exe"));
    Settings settings = defaultSettings(800, 600);
    FileCommands files(s.builder.project, settings);
    s.builder.toolkit.files.push_back(s.scratch.file("saved.kx"));
    ASSERT_TRUE(files.saveProjectAs());
    const std::string savedBytes = s.scratch.read("saved.kx");

    // Unchanged project: running keeps it unchanged.
    ASSERT_TRUE(s.run(RunTarget::Compiler));
    EXPECT_FALSE(s.builder.project.isChanged());
    const std::string first = s.scratch.read(s.inFolder("FormwrightTestFile.kx"));

    // Changed project: running does not count as saving.
    s.builder.add({.kind = GadgetKind::CheckBox, .x = 10, .y = 50, .width = 80, .height = 20});
    std::optional<Launch> launch = s.run(RunTarget::Compiler);
    ASSERT_TRUE(launch);
    ASSERT_EQ(start(*launch), 0);
    const std::string second = s.scratch.read(s.inFolder("FormwrightTestFile.kx"));
    EXPECT_NE(second, first);
    EXPECT_EQ(second, fileBody(s.builder.model));
    EXPECT_EQ(s.scratch.read(s.inFolder("compilers/seen.kx")), second);
    EXPECT_TRUE(s.builder.project.isChanged());
    EXPECT_EQ(files.currentFileName(), s.scratch.file("saved.kx"));
    EXPECT_EQ(files.title(), "Korvex Formwright - " + s.scratch.file("saved.kx"));
    EXPECT_EQ(settings.recentFiles, std::vector<std::string>{s.scratch.file("saved.kx")});
    EXPECT_EQ(s.scratch.read("saved.kx"), savedBytes);
}

TEST(RunDesign, WithoutTheCompilerNothingIsStarted) {
    RunSetup s;
    // A compiler that may not be run counts as none.
    s.scratch.makeFolder(s.inFolder("compilers"));
    s.scratch.write(s.inFolder("compilers/KXcompiler.exe"), kStandIn);
    for (std::string_view path : {"", "/usr/bin"}) {
        std::optional<Launch> launch = s.run(RunTarget::Compiler, path);
        ASSERT_TRUE(launch);
        Launch nothing;
        nothing.workingFolder = s.folder;
        EXPECT_EQ(*launch, nothing);
        EXPECT_TRUE(s.scratch.exists(s.inFolder("FormwrightTestFile.kx")));
    }
}

TEST(RunDesign, TheEditorIsFoundAlongTheSearchPathOrTheFileGoesToTheOpenAction) {
    RunSetup s;
    s.scratch.makeFolder("tools");
    installStandIn(s.scratch, "tools/Korvex.exe");
    const std::string searchPath = "/nonexistent:" + s.scratch.file("tools");
    std::optional<Launch> launch = s.run(RunTarget::Editor, searchPath);
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->program, s.scratch.file("tools/Korvex.exe"));
    EXPECT_EQ(launch->arguments, std::vector<std::string>{"FormwrightTestFile.kx"});
    ASSERT_EQ(start(*launch), 0);
    EXPECT_EQ(s.scratch.read("tools/args.txt"), "FormwrightTestFile.kx\n");
    EXPECT_EQ(s.scratch.read("tools/seen.kx"), fileBody(s.builder.model));

    std::optional<Launch> absent = s.run(RunTarget::Editor, "/nonexistent");
    ASSERT_TRUE(absent);
    Launch opened;
    opened.workingFolder = s.folder;
    opened.openFallback = s.folder + "/FormwrightTestFile.kx";
    EXPECT_EQ(*absent, opened);
}

TEST(RunDesign, ATestFileThatCannotBeWrittenIsReportedAndNothingStarts) {
    RunSetup s;
    s.scratch.makeFolder(s.inFolder("compilers"));
    installStandIn(s.scratch, s.inFolder("compilers/KXcompiler.exe"));
    s.scratch.makeFolder(s.inFolder("FormwrightTestFile.kx"));  // a folder holds the name
    s.builder.toolkit.answers.push_back(Answer::Ok);
    EXPECT_FALSE(s.run(RunTarget::Compiler));
    EXPECT_EQ(s.builder.toolkit.transcript.back(),
              "ask " + std::to_string(int(Question::SaveFailed)) + " FormwrightTestFile.kx");
    EXPECT_TRUE(s.scratch.isFolder(s.inFolder("FormwrightTestFile.kx")));
}

TEST(RunDesign, SearchPathRules) {
    test::ScratchFolder dir;
    dir.makeFolder("a");
    dir.makeFolder("b");
    dir.write("a/tool", "not executable");
    installStandIn(dir, "b/tool");
    installStandIn(dir, "tool");
    // The first executable one wins; a file that may not be run is passed over.
    EXPECT_EQ(findInSearchPath("tool", dir.file("a") + ":" + dir.file("b"), "/"), dir.file("b/tool"));
    // An empty entry stands for the current folder.
    EXPECT_EQ(findInSearchPath("tool", dir.file("a") + "::" + dir.file("b"), dir.path()), dir.file("tool"));
    EXPECT_EQ(findInSearchPath("tool", dir.file("a"), dir.path()), std::nullopt);
}

}  // namespace
}  // namespace fw
