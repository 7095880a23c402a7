/*
 * Checks the new-project text in both forms, #KX_Any for true and constant for false, against
 * golden files and for its ending.
 */
#include "core/codegen/templates.h"

#include <gtest/gtest.h>

#include <string>

#include "support/golden_check.h"

namespace fw {
namespace {

TEST(Templates, MatchTheirGoldenFilesByteForByte) {
    EXPECT_TRUE(test::matchesGolden(FW_GOLDEN_DIR "/codegen/NewFWFileKX_Any.kx", templateText(true)));
    EXPECT_TRUE(test::matchesGolden(FW_GOLDEN_DIR "/codegen/NewFWFileConstant.kx", templateText(false)));
}

TEST(Templates, LinesEndWithAnEmptyOne) {
    for (bool any : {true, false}) {
        const auto lines = templateLines(any);
        EXPECT_EQ(lines.size(), any ? 19u : 25u);
        EXPECT_EQ(lines.back(), "");
        EXPECT_EQ(lines[lines.size() - 2], "End");
        const std::string text = templateText(any);
        // The empty last line gets its own CR LF, so the tail is 3 + 2 + 2 = 7 characters.
        EXPECT_EQ(text.substr(text.size() - 7), "End\r\n\r\n");
    }
}

}  // namespace
}  // namespace fw
