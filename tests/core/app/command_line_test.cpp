/*
 * Checks how a list of arguments turns into a launch decision, from two sides. A table feeds words
 * straight to readCommandLine and compares the request it returns, without starting a process or a
 * toolkit. The other tests start the built program and judge its exit code, output and files, so
 * they also cover what main does with that request. The runs of the last test share one scratch
 * folder, because the second resaves what the first made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "support/run_program.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

TEST(CommandLine, VersionAndHelp) {
    auto version = test::runFormwright("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Korvex Formwright v4.30 Alpha 17 build 1621\n");
    auto help = test::runFormwright("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: formwright [FILE.kx]"), std::string::npos);
    // main writes a misuse to standard error. This run passes true as third argument, unlike the
    // two before it, and finds the message in `out`.
    auto bad = test::runFormwright("--no-such-option", "", true);
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.out.find("--no-such-option"), std::string::npos);
}

// How the arguments are read: options anywhere and in either form, "--"
// ending them, the toolkit's own options set aside for it, and a wrong
// argument named as it was written.
TEST(CommandLine, ArgumentsAreReadAsGetoptLongReadsThem) {
    using app::Launch;
    using Args = std::vector<std::string>;
    struct Case {
        const char* situation;
        Args arguments;
        Launch launch;
        std::string projectFile;
        Args commandArguments;
        Args toolkitArguments;
        std::string message;  // Misused: the line without "formwright: "
    };
    // The expected lists show the normal form the reader produces. A toolkit option comes out with
    // one dash and its value as a word of its own: "--platform=offscreen" gives "-platform",
    // "offscreen". A command comes first, then -o, then "--" and the input: "-o out.kx --resave
    // in.kx" gives "--resave -o out.kx -- in.kx". An unknown option before -h is still blamed.
    const Case cases[] = {
        {"file", {"good.kx"}, Launch::Designer, "good.kx", {}, {}, ""},
        {"nothing", {}, Launch::Designer, "", {}, {}, ""},
        {"help-after-a-file", {"good.kx", "--help"}, Launch::Help, "", {}, {}, ""},
        {"help-with-an-unknown-option", {"--bogus", "-h"}, Launch::Misused, "", {}, {}, "unknown option '--bogus'"},
        {"short-version", {"-v"}, Launch::Version, "", {}, {}, ""},
        {"unknown-option-blamed", {"--bogus", "good.kx"}, Launch::Misused, "", {}, {}, "unknown option '--bogus'"},
        {"unknown-short-option", {"good.kx", "-x"}, Launch::Misused, "", {}, {}, "unknown option '-x'"},
        {"two-files", {"a.kx", "b.kx"}, Launch::Misused, "", {}, {}, "unexpected argument 'b.kx'"},
        {"dash-name-after-double-dash", {"--", "-dash.kx"}, Launch::Designer, "-dash.kx", {}, {}, ""},
        {"dash-name-alone", {"-dash.kx"}, Launch::Misused, "", {}, {},
         "unknown option '-dash.kx' (put \"--\" before a file name that starts with '-')"},
        {"toolkit-options-set-aside",
         {"-style", "Fusion", "good.kx", "--platform=offscreen", "-reverse"},
         Launch::Designer, "good.kx", {}, {"-style", "Fusion", "-platform", "offscreen", "-reverse"}, ""},
        {"toolkit-window-name", {"--name=other", "good.kx"}, Launch::Designer, "good.kx", {}, {"-name", "other"}, ""},
        {"toolkit-option-without-value", {"good.kx", "-style"}, Launch::Misused, "", {}, {},
         "option '-style' needs a value"},
        {"output-with-equals", {"--new", "--output=out.kx"}, Launch::ProjectCommand, "", {"--new", "-o", "out.kx"}, {},
         ""},
        {"output-before-the-command", {"-o", "out.kx", "--resave", "in.kx"}, Launch::ProjectCommand, "",
         {"--resave", "-o", "out.kx", "--", "in.kx"}, {}, ""},
        {"resave-of-a-dash-name", {"--resave", "--", "-dash.kx"}, Launch::ProjectCommand, "",
         {"--resave", "--", "-dash.kx"}, {}, ""},
        {"command-with-toolkit-option", {"--dump", "p.kx", "-platform", "offscreen"}, Launch::ProjectCommand, "",
         {"--dump", "--", "p.kx"}, {"-platform", "offscreen"}, ""},
        {"output-without-command", {"-o", "out.kx"}, Launch::Misused, "", {}, {}, "-o goes with --resave or --new"},
        {"output-missing-its-name", {"--new", "-o"}, Launch::Misused, "", {}, {}, "-o needs a file name"},
        {"two-commands", {"--dump", "--new"}, Launch::Misused, "", {}, {}, "--dump and --new cannot be given together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const app::LaunchRequest r = app::readCommandLine(c.arguments);
        EXPECT_EQ(r.launch, c.launch);
        EXPECT_EQ(r.projectFile, c.projectFile);
        EXPECT_EQ(r.commandArguments, c.commandArguments);
        EXPECT_EQ(r.toolkitArguments, c.toolkitArguments);
        // An empty expected message must stay empty, so the rows that launch something also prove
        // that no complaint was left in the request.
        EXPECT_EQ(r.message, c.message.empty() ? std::string() : "formwright: " + c.message + "\n");
    }
}

// The program itself: a name with a leading dash after "--" is resaved, and
// the toolkit's options do not reach the command as arguments.
TEST(CommandLine, TheProgramTakesADashNameAfterDoubleDashAndLeavesTheToolkitItsOptions) {
    test::ScratchFolder dir;
    // The "./" keeps the output name from starting with a dash, so this step does not depend on
    // the "--" handling tested below.
    auto made = test::runFormwright("--new -o ./-dash.kx", dir.path());
    ASSERT_EQ(made.exitCode, 0) << made.out;
    const std::string before = dir.read("-dash.kx");
    // Two empty strings would satisfy the final comparison, so the file must hold something first.
    ASSERT_FALSE(before.empty());
    auto resaved = test::runFormwright("-platform offscreen --resave -- -dash.kx", dir.path(), true);
    EXPECT_EQ(resaved.exitCode, 0) << resaved.out;
    EXPECT_EQ(dir.read("-dash.kx"), before);
}

}  // namespace
}  // namespace fw
