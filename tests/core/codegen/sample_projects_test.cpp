// The sample projects saved byte for byte against their golden files.
#include <gtest/gtest.h>

#include "support/golden_check.h"
#include "support/sample_projects.h"

namespace fw {
namespace {

// Each sample is built afresh, and a mismatch is reported by name without stopping the loop.
TEST(SampleProjects, SaveMatchesTheGoldenFiles) {
    for (const test::SampleProject& sample : test::sampleProjects()) {
        auto project = sample.make();
        EXPECT_TRUE(test::matchesGolden(std::string(FW_GOLDEN_DIR) + "/codegen/" + sample.golden, project->save()))
            << sample.what;
    }
}

// Both saves run on the same project object, so a save that changed the project, say by adding
// lines again, would show here.
TEST(SampleProjects, SavingTwiceGivesTheSameBytes) {
    for (const test::SampleProject& sample : test::sampleProjects()) {
        auto project = sample.make();
        const std::string first = project->save();
        EXPECT_EQ(project->save(), first) << sample.what;
    }
}

}  // namespace
}  // namespace fw
