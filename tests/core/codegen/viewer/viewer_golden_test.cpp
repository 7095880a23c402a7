// Golden files for the Code Viewer: each project source in the fixtures
// folder is turned into a line list, and what the viewer shows of it is
// compared byte for byte as a token listing (<name>.tokens) and as the rich
// text document (<name>.rtf).
#include <gtest/gtest.h>

#include <filesystem>

#include "core/codegen/viewer/rtf_document.h"
#include "core/codegen/viewer/viewer_content.h"
#include "core/model/design_model.h"
#include "core/text.h"
#include "support/golden_check.h"
#include "support/token_listing.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// One record per file line (CR LF or LF ends a line); the trailing comment
// block that starts with the IDE-options line is marked, as the reader does.
void fillLines(DesignModel& model, const std::string& bytes) {
    bool inOptions = false;
    std::size_t from = 0;
    while (from <= bytes.size()) {
        std::size_t end = bytes.find('\n', from);
        std::string line = bytes.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (startsWith(line, "; IDE Options = ")) inOptions = true;
        DesignLine record;
        record.text = line;
        record.optionLine = inOptions ? 1 : 0;
        model.lines.append(record);
        if (end == std::string::npos) break;
        from = end + 1;
    }
}

TEST(ViewerGolden, FixturesMatchTheirGoldens) {
    const fs::path fixtures = fs::path(FW_FIXTURES_DIR) / "viewer";
    const fs::path goldens = fs::path(FW_GOLDEN_DIR) / "viewer";
    const auto sources = test::filesWithExtension(fixtures, ".kx");
    ASSERT_FALSE(sources.empty()) << "no fixtures in " << fixtures;
    for (const fs::path& source : sources) {
        SCOPED_TRACE(source.filename().string());
        auto bytes = test::readBytes(source);
        ASSERT_TRUE(bytes);
        DesignModel model;
        fillLines(model, *bytes);
        const std::string shown = viewerText(model.lines);
        const std::string stem = source.stem().string();
        EXPECT_TRUE(test::matchesGolden(goldens / (stem + ".tokens"), test::tokenTable(shown)));
        EXPECT_TRUE(test::matchesGolden(goldens / (stem + ".rtf"), rtfDocument(shown, ViewerColours{})));
    }
}

}  // namespace
}  // namespace fw
