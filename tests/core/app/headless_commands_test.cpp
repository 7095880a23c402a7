// The command line's project commands, run as a user runs them: the built
// program in a folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <sys/stat.h>

#include "core/design/project.h"
#include "core/files/model_json.h"
#include "core/files/startup.h"
#include "core/toolkit.h"
#include "support/golden_check.h"
#include "support/quiet_toolkit.h"
#include "support/run_program.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

// Takes a snapshot of the names below the folder, subfolders included, relative to it. A set makes
// two snapshots comparable whatever order the directory is walked in. It sees names only: a file
// rewritten in place leaves the snapshot equal, so tests that care about contents read the file as
// well.
std::set<std::string> filesIn(const test::ScratchFolder& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
        names.insert(e.path().lexically_relative(dir.path()).string());
    return names;
}

const std::filesystem::path kGolden = std::filesystem::path(FW_GOLDEN_DIR) / "cli";

// Runs --new twice in one folder per case. The settings decide both which template file appears
// and which project text comes out; the last two cases share a template name but not a golden
// file, since only one of them turns UseEventProcNew on.
TEST(HeadlessNew, WritesTheMissingTemplateAndTheProject) {
    struct Case {
        const char* situation;
        const char* settings;  // "" = no settings file
        const char* templateName;
        const char* golden;
    } cases[] = {
        {"any-form-by-default", "", "NewFWFileKX_Any.kx", "new_any.kx"},
        {"constant-form-from-settings", "PreferenceVersion = 400\r\n[Global]\r\nUseKX_Any = 0\r\n",
         "NewFWFileConstant.kx", "new_constant.kx"},
        {"event-procedures-from-settings",
         "PreferenceVersion = 400\r\n[Global]\r\nUseKX_Any = 0\r\nUseEventProcNew = 1\r\n", "NewFWFileConstant.kx",
         "new_constant_events.kx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::ScratchFolder dir;
        if (*c.settings) dir.write("Formwright.prefs", c.settings);
        auto toStdout = test::runFormwright("--new", dir.path());
        ASSERT_EQ(toStdout.exitCode, 0);
        EXPECT_TRUE(test::matchesGolden(kGolden / c.golden, toStdout.out));
        std::set<std::string> expected{c.templateName};
        if (*c.settings) expected.insert("Formwright.prefs");
        EXPECT_EQ(filesIn(dir), expected);  // no catalog, no settings file

        // By now the first run has left its template in the folder. Equal bytes therefore show
        // that starting from an existing template gives the same project as starting without one,
        // and that -o changes only where the text goes.
        auto toFile = test::runFormwright("--new -o out.kx", dir.path());
        ASSERT_EQ(toFile.exitCode, 0);
        EXPECT_EQ(toFile.out, "");
        EXPECT_EQ(dir.read("out.kx"), toStdout.out);
    }
}

TEST(HeadlessNew, AnEditedTemplateIsUsedAndKept) {
    test::ScratchFolder dir;
    const std::string edited = "; my own start\r\n\r\nGlobal Main\r\n";
    dir.write("NewFWFileKX_Any.kx", edited);
    auto r = test::runFormwright("--new", dir.path());
    ASSERT_EQ(r.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // check. The edited first line must open the new project.
    EXPECT_EQ(r.out.rfind("; my own start\r\n", 0), 0u) << r.out;
    EXPECT_EQ(dir.read("NewFWFileKX_Any.kx"), edited);
}

TEST(HeadlessResave, SecondResaveChangesNothingAndDumpWritesNothing) {
    test::ScratchFolder dir;
    ASSERT_EQ(test::runFormwright("--new -o p.kx", dir.path()).exitCode, 0);
    // Hand-written lines, odd indentation and a lone-LF line ending.
    dir.write("p.kx", dir.read("p.kx") + "\n      Debug \"by hand\"\r\n");
    // The first resave may tidy the hand-edited text, so its result is not compared with the
    // input, only searched for the hand-written line. What it wrote becomes the reference: from
    // here on a resave, to another file or in place, must reproduce it byte for byte.
    ASSERT_EQ(test::runFormwright("--resave p.kx", dir.path()).exitCode, 0);
    const std::string once = dir.read("p.kx");
    EXPECT_NE(once.find("Debug \"by hand\""), std::string::npos);
    ASSERT_EQ(test::runFormwright("--resave p.kx -o q.kx", dir.path()).exitCode, 0);
    EXPECT_EQ(dir.read("q.kx"), once);
    ASSERT_EQ(test::runFormwright("--resave p.kx", dir.path()).exitCode, 0);
    EXPECT_EQ(dir.read("p.kx"), once);

    const auto before = filesIn(dir);
    auto dump = test::runFormwright("--dump p.kx", dir.path());
    ASSERT_EQ(dump.exitCode, 0);
    EXPECT_EQ(dump.out.rfind("{\"windows\":[\n{\"number\":1,\"constant\":\"Window_0\"", 0), 0u) << dump.out.substr(0, 200);
    EXPECT_NE(dump.out.find("\"options\":{\"useAnyMode\":1,"), std::string::npos);
    EXPECT_EQ(filesIn(dir), before);
}

TEST(HeadlessResave, KeepsWhatTheUserSetOnTheFileAndRefusesAReadOnlyOne) {
    test::ScratchFolder dir;
    dir.write("p.kx", "Global Window_0\r\n");
    ASSERT_EQ(::chmod(dir.file("p.kx").c_str(), 0600), 0);
    // The link's target is relative, so it resolves within the scratch folder, beside the link
    // itself.
    std::filesystem::create_symlink("p.kx", dir.file("link.kx"));
    ASSERT_EQ(test::runFormwright("--resave link.kx", dir.path()).exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.kx")));
    EXPECT_NE(dir.read("p.kx").find("OpenWindow("), std::string::npos);  // the real file was saved
    // Mode 0600 must survive the save. A save that put a newly created file in place without
    // copying the mode could widen it to the default.
    EXPECT_EQ(std::filesystem::status(dir.file("p.kx")).permissions(), std::filesystem::perms(0600));

    const std::string saved = dir.read("p.kx");
    ASSERT_EQ(::chmod(dir.file("p.kx").c_str(), 0444), 0);
    for (const char* arguments : {"--resave p.kx", "--resave link.kx", "--new -o p.kx"}) {
        SCOPED_TRACE(arguments);
        const auto before = filesIn(dir);
        // The order of the redirections matters: standard error is first sent to where standard
        // output goes, and only then is standard output discarded. `out` thus holds the error text
        // alone.
        auto r = test::runFormwright(std::string(arguments) + " 2>&1 >/dev/null", dir.path());
        EXPECT_EQ(r.exitCode, 1);
        // The last word of the arguments is the name the message must quote. For "--resave
        // link.kx" that is "link.kx": the refusal names the path as the user gave it, not the file
        // the link leads to.
        const std::string named = std::string(arguments).substr(std::string(arguments).rfind(' ') + 1);
        EXPECT_EQ(r.out, "formwright: cannot write '" + named + "': it is read-only\n");
        EXPECT_EQ(dir.read("p.kx"), saved);
        EXPECT_EQ(filesIn(dir), before);
    }
}

// A file without a window gets one, as the designer's Open gives it: titled
// in the word of the language the folder's settings name.
TEST(HeadlessResave, AWindowMadeForAFileWithoutOneIsTitledInTheLanguage) {
    struct Case {
        const char* situation;
        const char* language;  // "" = no settings file
        const char* golden;
    } cases[] = {
        {"english-by-default", "", "window_for_a_file_without_one.kx"},
        {"deutsch-from-settings", "Deutsch", "window_for_a_file_without_one_deutsch.kx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::ScratchFolder dir;
        // Only the case that names a language gets settings and a catalog. The catalog is copied
        // to Catalogs/Deutsch inside the scratch folder, so the run works from the folder's own
        // copy of the shipped file.
        if (*c.language) {
            dir.write("Formwright.prefs",
                      std::string("PreferenceVersion = 400\r\n[Global]\r\nCurrentLanguage = ") + c.language + "\r\n");
            const std::string catalogs = std::string("Catalogs/") + c.language;
            dir.makeFolder(catalogs);
            std::filesystem::copy_file(std::filesystem::path(FW_SHIPPED_CATALOGS_DIR) / c.language /
                                           "Formwright Language.Catalog",
                                       dir.file(catalogs + "/Formwright Language.Catalog"));
        }
        dir.write("p.kx", "Global Window_0\r\n");
        auto r = test::runFormwright("--resave p.kx -o out.kx", dir.path(), true);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_TRUE(test::matchesGolden(kGolden / c.golden, dir.read("out.kx")));
    }
}

// --dump shows the model the designer holds once it opened the file: what
// opening works out besides reading the lines (each object's traits, the
// children a Splitter takes) included. Files without a Panel: where a
// Panel's page begins depends on the height of the toolkit's tab strip,
// which the program takes from Qt.
TEST(HeadlessDump, IsTheModelTheDoorHoldsAfterOpening) {
    const std::filesystem::path reader = std::filesystem::path(FW_FIXTURES_DIR) / "reader";
    for (const char* name : {"splitters.kx", "listicon.kx", "flags.kx", "no-windows.kx", "captions.kx"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = reader / name;
        test::ScratchFolder dir;
        // The single quotes keep a fixture path with blanks in it one argument.
        auto dump = test::runFormwright("--dump '" + file.string() + "'", dir.path());
        ASSERT_EQ(dump.exitCode, 0);

        test::QuietToolkit toolkit;
        SilentListener listener;
        Project project(toolkit, listener);
        // The in-process project goes through the same two steps, start-up settings from the same
        // folder and then opening the file. The settings must come first, so that they are in
        // force while the file is opened.
        project.applyStartUp(startUp(dir.path(), StartUpWrites::None, 1024, 768), false);
        project.open(file.string());
        EXPECT_EQ(dump.out, modelToJson(project.model()));
    }
}

// What a cut-off save of the file left beside it, as the next resave finds
// it (a program that starts after the cut): copies that hold nothing newer
// than the file go; a whole copy of a newer text stops the resave, which
// cannot ask which of the two is the project.
TEST(HeadlessResave, WhatACutOffSaveLeftGoesOrStopsTheResave) {
    test::ScratchFolder dir;
    ASSERT_EQ(test::runFormwright("--new -o p.kx", dir.path()).exitCode, 0);
    const std::string project = dir.read("p.kx");
    // Neither leftover holds anything newer: one is the first 50 bytes of the project, the other
    // an exact copy. Both must go, while p.kx.backup, whose name lacks the ".fw-" mark, must stay.
    dir.write("p.kx.fw-Part01.part", project.substr(0, 50));
    dir.write("p.kx.fw-Same01.saved", project);
    dir.write("p.kx.backup", "the user's own\r\n");
    ASSERT_EQ(test::runFormwright("--resave p.kx", dir.path()).exitCode, 0);
    EXPECT_EQ(dir.read("p.kx"), project);
    EXPECT_EQ(filesIn(dir), (std::set<std::string>{"NewFWFileKX_Any.kx", "p.kx", "p.kx.backup"}));

    // Now the roles are reversed: the project is cut to half its length and the copy beside it
    // holds the full text. Deleting that copy or saving over the project would lose data, so both
    // files must come out of each command unchanged.
    const std::string damaged = project.substr(0, project.size() / 2);
    dir.write("p.kx", damaged);
    dir.write("p.kx.fw-Cut001.saved", project);
    for (const char* command : {"--resave p.kx", "--dump p.kx"}) {
        SCOPED_TRACE(command);
        auto r = test::runFormwright(std::string(command) + " 2>&1 >/dev/null", dir.path());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out,
                  "formwright: cannot read 'p.kx': a save of it was cut off, so it may be incomplete; "
                  "'./p.kx.fw-Cut001.saved' holds the whole text that save was writing. Open the file in the "
                  "designer to choose between them, or remove the copy\n");
        EXPECT_EQ(dir.read("p.kx"), damaged);
        EXPECT_EQ(dir.read("p.kx.fw-Cut001.saved"), project);
    }
}

// Each case gets a fresh folder with one obstacle of every kind, and the whole error output must
// equal the expected line, so an extra remark from the toolkit fails the test too.
TEST(HeadlessCommands, ErrorsSayWhatIsWrongAndWriteNothing) {
    struct Case {
        const char* situation;
        const char* arguments;
        const char* message;
    } cases[] = {
        {"missing-input", "--dump nothere.kx", "formwright: cannot read 'nothere.kx': no such file\n"},
        {"input-is-a-folder", "--resave sub", "formwright: cannot read 'sub': it is a folder\n"},
        {"no-input", "--dump", "formwright: --dump needs a project file\n"},
        {"unknown-option", "--new --fast", "formwright: unknown option '--fast' for --new\n"},
        {"output-for-dump", "--dump p.kx -o x.kx", "formwright: unknown option '-o' for --dump\n"},
        {"output-folder-missing", "--new -o no/such/x.kx", "formwright: cannot write 'no/such/x.kx': no folder 'no/such'\n"},
        {"output-is-a-folder", "--resave p.kx -o sub", "formwright: cannot write 'sub': it is a folder\n"},
        {"two-inputs", "--resave p.kx q.kx", "formwright: unexpected argument 'q.kx' for --resave\n"},
        {"resave-of-another-file", "--resave notes.txt",
         "formwright: cannot read 'notes.txt': not a project file (the name must end in \".kx\")\n"},
        {"dump-of-another-file", "--dump notes.txt",
         "formwright: cannot read 'notes.txt': not a project file (the name must end in \".kx\")\n"},
        // Reading a pipe would wait for a writer for ever, a device would
        // never end: neither is opened.
        {"resave-of-a-pipe", "--resave pipe.kx", "formwright: cannot read 'pipe.kx': it is a pipe, not a plain file\n"},
        {"dump-of-a-pipe", "--dump pipe.kx", "formwright: cannot read 'pipe.kx': it is a pipe, not a plain file\n"},
        {"resave-of-a-link-to-a-device", "--resave zero.kx",
         "formwright: cannot read 'zero.kx': it is a device, not a plain file\n"},
        {"dump-of-a-link-to-a-device", "--dump zero.kx",
         "formwright: cannot read 'zero.kx': it is a device, not a plain file\n"},
        {"resave-of-a-file-too-large", "--resave huge.kx",
         "formwright: cannot read 'huge.kx': it is larger than 256 MiB, more than any project file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::ScratchFolder dir;
        std::filesystem::create_directory(dir.file("sub"));
        dir.write("p.kx", "Global Window_0\r\n");
        dir.write("notes.txt", "Global Window_0\r\n");
        ASSERT_EQ(::mkfifo(dir.file("pipe.kx").c_str(), 0644), 0);
        std::filesystem::create_symlink("/dev/zero", dir.file("zero.kx"));
        dir.write("huge.kx", "");
        // 300u << 20 is 314,572,800 bytes, above the 256 MiB limit of 268,435,456. Growing an
        // empty file this way sets its length without writing the data.
        std::filesystem::resize_file(dir.file("huge.kx"), 300u << 20);  // sparse
        const auto before = filesIn(dir);
        auto r = test::runFormwright(std::string(c.arguments) + " 2>&1 >/dev/null", dir.path(), false, true);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_EQ(r.out, c.message);
        // This also covers --new with a bad output folder or option: the command must fail before
        // it writes its template, which would otherwise show up here as a new name.
        EXPECT_EQ(filesIn(dir), before);
        // The snapshot cannot see a rewritten file, so the two plain inputs are compared by
        // content. A resave that went ahead would have added a window to p.kx.
        EXPECT_EQ(dir.read("p.kx"), "Global Window_0\r\n");
        EXPECT_EQ(dir.read("notes.txt"), "Global Window_0\r\n");
    }
}

}  // namespace
}  // namespace fw
