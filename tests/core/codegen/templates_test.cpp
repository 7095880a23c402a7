/*
 * Checks the text a new project starts from, in its #KX_Any and its constant form. The text is
 * compared with golden files, and writeMissingTemplate is run on a scratch folder to show that it
 * writes a template only where none exists. Its result tells written, existing and failed apart.
 */
#include "core/codegen/templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/golden_check.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

TEST(Templates, MatchTheirGoldenFilesByteForByte) {
    EXPECT_TRUE(test::matchesGolden(FW_GOLDEN_DIR "/codegen/NewFWFileKX_Any.kx", templateText(true)));
    EXPECT_TRUE(test::matchesGolden(FW_GOLDEN_DIR "/codegen/NewFWFileConstant.kx", templateText(false)));
}

class TemplateFolder : public ::testing::Test {
protected:
    test::ScratchFolder scratch;
    // Initialised from scratch, so it has to be declared after it.
    fs::path folder = scratch.path();
};

TEST_F(TemplateFolder, MissingTemplateIsWrittenAndAnEditedOneKept) {
    EXPECT_EQ(writeMissingTemplate(folder.string(), false), TemplateWrite::Written);
    const fs::path path = folder / "NewFWFileConstant.kx";
    EXPECT_EQ(test::readBytes(path), std::optional<std::string>(templateText(false)));
    EXPECT_FALSE(fs::exists(folder / "NewFWFileKX_Any.kx")) << "only the form asked for";

    // The temporary stream is closed at the end of the statement, so the bytes are on file before
    // the next call looks.
    std::ofstream(path, std::ios::binary) << "edited";
    EXPECT_EQ(writeMissingTemplate(folder.string(), false), TemplateWrite::Existing);
    EXPECT_EQ(test::readBytes(path), std::optional<std::string>("edited"));

    std::ofstream(path, std::ios::binary | std::ios::trunc).close();
    EXPECT_EQ(writeMissingTemplate(folder.string(), false), TemplateWrite::Existing) << "an empty file is the user's";
    EXPECT_EQ(fs::file_size(path), 0u);

    fs::remove(path);
    // The trailing slash checks that the path is joined properly either way.
    EXPECT_EQ(writeMissingTemplate(folder.string() + "/", false), TemplateWrite::Written) << "deleted, written again";
    EXPECT_EQ(test::readBytes(path), std::optional<std::string>(templateText(false)));
}

TEST_F(TemplateFolder, UnwritableFolderWritesNothing) {
    // Neither folder exists, and the failed call must not create the outer one.
    EXPECT_EQ(writeMissingTemplate((folder / "missing" / "deeper").string(), true), TemplateWrite::Failed);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(Templates, LinesEndWithAnEmptyOne) {
    for (bool any : {true, false}) {
        const auto lines = templateLines(any);
        EXPECT_EQ(lines.size(), any ? 19u : 25u);
        EXPECT_EQ(lines.back(), "");
        EXPECT_EQ(lines[lines.size() - 2], "End");
        const std::string text = templateText(any);
        // The empty last line gets a break of its own: "End" and two CR LF make the seven
        // characters.
        EXPECT_EQ(text.substr(text.size() - 7), "End\r\n\r\n");
    }
}

}  // namespace
}  // namespace fw
