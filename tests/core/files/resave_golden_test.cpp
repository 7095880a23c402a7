// What the first save of a file writes: each project under
// tests/fixtures/resave, saved by the built program, gives the bytes of its
// golden file. The resave-twice test checks that the second save changes
// nothing; a new case is a new file.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/golden_check.h"
#include "support/run_program.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

TEST(ResaveGolden, FirstSaveOfEachFixtureGivesItsGolden) {
    const auto fixtures = test::filesWithExtension(fs::path(FW_FIXTURES_DIR) / "resave", ".kx");
    ASSERT_FALSE(fixtures.empty());
    test::ScratchFolder folder;
    for (const fs::path& fixture : fixtures) {
        SCOPED_TRACE(fixture.filename().string());
        const test::ProgramResult r =
            test::runFormwright("--resave '" + fixture.string() + "' -o out.kx", folder.path(), true);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_TRUE(test::matchesGolden(fs::path(FW_GOLDEN_DIR) / "resave" / fixture.filename(), folder.read("out.kx")));
    }
}

}  // namespace
}  // namespace fw
