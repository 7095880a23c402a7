// The flag constants file's rows at work: in the flag list, written into
// the source and recognised when a project is read, like built-in rows.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/design/project.h"
#include "core/commands/file_commands.h"
#include "core/files/flag_constants.h"
#include "app/headless_commands.h"
#include "core/files/settings.h"
#include "support/recording_toolkit.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

const std::string kFolder = FW_FIXTURES_DIR "/flag_constants";
const std::string kProject = kFolder + "/extra_flag.kx";
constexpr uint32_t kMyFlag = 0x4000;

// The catalog a designer started in the folder has.
Catalog startedIn(const std::string& folder) {
    Catalog catalog = Catalog::builtIn();
    loadExtraFlags(folder, catalog.flags);
    return catalog;
}

// Opens the project as the Open command does, with the catalog given.
struct Opened {
    test::RecordingToolkit toolkit;
    Project project{toolkit, toolkit};
    Settings settings = defaultSettings(800, 600);
    FileCommands files{project, settings};

    explicit Opened(Catalog catalog, const std::string& path = kProject) {
        project.setCatalog(std::move(catalog));
        EXPECT_TRUE(files.openProjectFile(path));
    }
    const DesignLine& button(const std::string& constant) const {
        for (const DesignLine& line : project.model().lines)
            if (line.isObject && line.constant == constant) return line;
        ADD_FAILURE() << "no object " << constant;
        return project.model().lines.front();
    }
};

TEST(ExtraFlags, TheFilesRowsJoinTheButtonsFlagList) {
    const Catalog catalog = startedIn(kFolder);
    std::vector<const FlagRow*> rows = catalog.flags.rowsOf(GadgetKind::Button);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->label, "My flag");
    EXPECT_EQ(rows.back()->constant, "#My_Button_Flag");
    EXPECT_EQ(rows.back()->value, kMyFlag);
    EXPECT_EQ(catalog.flags.rowsOf(GadgetKind::String).back()->constant, "#My_String_Spare");
    EXPECT_EQ(catalog.flags.rows().size(), builtInFlagRowCount() + 2);
}

TEST(ExtraFlags, AProjectUsingOneReadsItAndWritesItBack) {
    Opened withRows(startedIn(kFolder));
    EXPECT_EQ(withRows.button("#Button_0").flagBits, kMyFlag | 0x1);
    EXPECT_EQ(withRows.button("#Button_1").flagBits, 0u);

    // Saved again: the same bytes, the constant written where it stood.
    test::ScratchFolder dir;
    ASSERT_TRUE(withRows.files.saveProject(dir.file("again.kx")));
    const std::string original = [] {
        std::ifstream in(kProject, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    EXPECT_EQ(dir.read("again.kx"), original);

    // A button drawn with the flag writes its constant.
    std::optional<Project::Line> drawn = withRows.project.drawObject(
        {.kind = GadgetKind::Button, .x = 10, .y = 80, .width = 100, .height = 24, .flags = kMyFlag});
    ASSERT_TRUE(drawn);
    EXPECT_NE((*drawn)->text.find(", #My_Button_Flag)"), std::string::npos) << (*drawn)->text;

    // Without the file's rows the constant means nothing to the reader.
    Opened without(Catalog::builtIn());
    EXPECT_EQ(without.button("#Button_0").flagBits, 0x1u);
}

TEST(ExtraFlags, TheCommandLineStartsUpWithTheFoldersRows) {
    test::RecordingToolkit toolkit;
    app::HeadlessOutcome dump = app::runHeadlessCommand({"--dump", kProject}, kFolder, toolkit);
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"flagBits\":" + std::to_string(kMyFlag | 0x1)), std::string::npos) << dump.out;

    test::ScratchFolder dir;
    app::HeadlessOutcome resave = app::runHeadlessCommand({"--resave", kProject, "-o", dir.file("out.kx")}, kFolder, toolkit);
    ASSERT_EQ(resave.exitCode, 0) << resave.err;
    EXPECT_NE(dir.read("out.kx").find("#KX_Button_Default | #My_Button_Flag)"), std::string::npos);

    // Started where there is no such file, the same project reads without it.
    app::HeadlessOutcome elsewhere = app::runHeadlessCommand({"--dump", kProject}, dir.path(), toolkit);
    ASSERT_EQ(elsewhere.exitCode, 0) << elsewhere.err;
    EXPECT_EQ(elsewhere.out.find("\"flagBits\":" + std::to_string(kMyFlag | 0x1)), std::string::npos);
}

}  // namespace
}  // namespace fw
