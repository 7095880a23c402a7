/*
 * Checks that writeMissingTemplate creates a template where none stands and leaves one that exists
 * alone, whatever it holds. Each test gets a scratch folder of its own. The first test takes one
 * file through missing, edited, empty and deleted, each step building on the state the last one
 * left.
 */
#include "core/files/template_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/codegen/templates.h"
#include "support/golden_check.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

class TemplateFolder : public ::testing::Test {
protected:
    test::ScratchFolder scratch;
    // Members are initialised in the order they are declared, so scratch has to stay above folder.
    fs::path folder = scratch.path();
};

TEST_F(TemplateFolder, MissingTemplateIsWrittenAndAnEditedOneKept) {
    EXPECT_EQ(writeMissingTemplate(folder.string(), false), TemplateWrite::Written);
    const fs::path path = folder / "NewFWFileConstant.kx";
    EXPECT_EQ(test::readBytes(path), std::optional<std::string>(templateText(false)));
    EXPECT_FALSE(fs::exists(folder / "NewFWFileKX_Any.kx")) << "only the form asked for";

    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the next call looks at it.
    std::ofstream(path, std::ios::binary) << "edited";
    EXPECT_EQ(writeMissingTemplate(folder.string(), false), TemplateWrite::Existing);
    EXPECT_EQ(test::readBytes(path), std::optional<std::string>("edited"));

    std::ofstream(path, std::ios::binary | std::ios::trunc).close();
    EXPECT_EQ(writeMissingTemplate(folder.string(), false), TemplateWrite::Existing) << "an empty file is the user's";
    EXPECT_EQ(fs::file_size(path), 0u);

    fs::remove(path);
    EXPECT_EQ(writeMissingTemplate(folder.string() + "/", false), TemplateWrite::Written) << "deleted, written again";
    EXPECT_EQ(test::readBytes(path), std::optional<std::string>(templateText(false)));
}

TEST_F(TemplateFolder, UnwritableFolderWritesNothing) {
    EXPECT_EQ(writeMissingTemplate((folder / "missing" / "deeper").string(), true), TemplateWrite::Failed);
    // The parent is checked, not just the deeper folder: a failed call must not leave half of the
    // path behind.
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
}  // namespace fw
