// Every input a fuzz target once failed on, replayed through the same check:
// tests/fuzz/regressions/<target>/<file>.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_checks.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored, with no line-end translation. A file that fails to open
// reads as an empty string.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FuzzRegressions, EveryKeptInputPassesItsTargetsCheck) {
    const fs::path root = FW_FUZZ_REGRESSIONS_DIR;
    ASSERT_TRUE(fs::is_directory(root));
    std::size_t replayed = 0;
    for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory()) continue;
        const std::string target = folder.path().filename().string();
        // The folder name picks the check, so renaming a folder needs a matching target. An
        // unknown name ends the whole test here, leaving later folders unplayed.
        const fuzz::Check check = fuzz::checkNamed(target);
        ASSERT_NE(check, nullptr) << "no fuzz target is called " << target;
        for (const fs::directory_entry& input : fs::directory_iterator(folder.path())) {
            if (!input.is_regular_file()) continue;
            // An empty result means the input passed. EXPECT rather than ASSERT lets the remaining
            // inputs still run.
            EXPECT_EQ(check(readAll(input.path())), "") << target << "/" << input.path().filename().string();
            ++replayed;
        }
    }
    // Without this count, an empty tree would pass without testing anything.
    EXPECT_GT(replayed, 0u) << "the regression folders hold no inputs";
}

}  // namespace
}  // namespace fw
