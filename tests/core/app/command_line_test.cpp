/*
 * Runs the program with --version, --help and an unknown option, and checks exit codes and text.
 */
#include <gtest/gtest.h>

#include "support/run_program.h"

namespace fw {
namespace {

TEST(CommandLine, VersionAndHelp) {
    auto version = test::runFormwright("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Compared whole, newline included, so a new version or build number must be entered here too.
    EXPECT_EQ(version.out, "Korvex Formwright v4.30 Alpha 17 build 1621\n");
    auto help = test::runFormwright("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: formwright [FILE.kx]"), std::string::npos);
    auto bad = test::runFormwright("--no-such-option", "", true);
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.out.find("--no-such-option"), std::string::npos);
}

}  // namespace
}  // namespace fw
