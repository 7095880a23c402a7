// Opening and saving a project a second time changes nothing: every project
// file among the test inputs and expected outputs, saved once by the built
// program, is saved again to the same bytes. A new file under either folder
// joins by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/golden_check.h"
#include "support/sample_projects.h"
#include "support/run_program.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> projectFilesUnder(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".kx") found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

TEST(ResaveTwice, SecondResaveOfEveryProjectFileChangesNothing) {
    std::vector<fs::path> files = projectFilesUnder(FW_GOLDEN_DIR);
    const std::vector<fs::path> fixtures = projectFilesUnder(FW_FIXTURES_DIR);
    files.insert(files.end(), fixtures.begin(), fixtures.end());
    ASSERT_GE(files.size(), 20u);

    // A folder of its own: no settings, templates or catalogs of the
    // repository take part.
    test::ScratchFolder folder;
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, fs::path(FW_FIXTURES_DIR).parent_path()).string();
        SCOPED_TRACE(name);
        const test::ProgramResult once =
            test::runFormwright("--resave '" + file.string() + "' -o once.kx", folder.path(), true);
        ASSERT_EQ(once.exitCode, 0) << once.out;
        const test::ProgramResult twice = test::runFormwright("--resave once.kx -o twice.kx", folder.path(), true);
        ASSERT_EQ(twice.exitCode, 0) << twice.out;
        EXPECT_TRUE(test::sameBytes(name, folder.read("once.kx"), folder.read("twice.kx")));
        EXPECT_FALSE(folder.read("once.kx").empty());
    }
    // Nothing besides the outputs was written: the commands leave the
    // folder's settings alone.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"once.kx", "twice.kx"}));
}

// The sample projects were saved by the designer's own operations; opening
// and saving them again from the command line gives back the same bytes.
TEST(ResaveTwice, SampleProjectsResaveToThemselves) {
    test::ScratchFolder folder;
    for (const test::SampleProject& sample : test::sampleProjects()) {
        SCOPED_TRACE(sample.golden);
        const fs::path golden = fs::path(FW_GOLDEN_DIR) / "codegen" / sample.golden;
        const test::ProgramResult r = test::runFormwright("--resave '" + golden.string() + "' -o out.kx", folder.path(), true);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::optional<std::string> expected = test::readBytes(golden);
        ASSERT_TRUE(expected);
        EXPECT_TRUE(test::sameBytes(sample.golden, *expected, folder.read("out.kx")));
    }
}

}  // namespace
}  // namespace fw
