// Opening a project and saving it without an edit writes the bytes it was
// opened from, whatever its panels, lists and containers hold: through the
// door the designer opens files with, from a path and from bytes, and on the
// command line. Each file under tests/fixtures/open_save is a case; a new
// case is a new file. The designer adds a first tab only to a Panel the user
// draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "core/design/project.h"
#include "support/golden_check.h"
#include "support/project_builder.h"
#include "support/quiet_toolkit.h"
#include "support/run_program.h"
#include "support/scratch_folder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;
using K = GadgetKind;

std::vector<fs::path> cases() {
    return test::filesWithExtension(fs::path(FW_FIXTURES_DIR) / "open_save", ".kx");
}

// What saving writes right after opening those bytes.
std::string savedAfterOpening(std::string_view bytes) {
    test::QuietToolkit toolkit;
    SilentListener listener;
    Project project(toolkit, listener);
    project.openBytes(bytes);
    return project.fileBytes();
}

int linesOfKind(const DesignModel& model, GadgetKind kind) {
    return int(std::count_if(model.lines.begin(), model.lines.end(),
                             [&](const DesignLine& l) { return l.kind == kind; }));
}

TEST(OpenAndSave, EachFileSavesToItsOwnBytesThroughTheDoor) {
    const std::vector<fs::path> files = cases();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        const std::optional<std::string> input = test::readBytes(file);
        ASSERT_TRUE(input);

        test::QuietToolkit toolkit;
        SilentListener listener;
        Project project(toolkit, listener);
        project.open(file.string());
        EXPECT_FALSE(project.isChanged());
        const std::string first = project.fileBytes();
        EXPECT_TRUE(test::sameBytes(name + ", first save", *input, first));
        // A second save of the same open project, and a save after opening
        // the saved bytes, change nothing either.
        EXPECT_TRUE(test::sameBytes(name + ", second save", *input, project.fileBytes()));
        EXPECT_TRUE(test::sameBytes(name + ", save after reopening", *input, savedAfterOpening(first)));
    }
}

TEST(OpenAndSave, EachFileSavesToItsOwnBytesFromTheCommandLine) {
    test::ScratchFolder folder;
    for (const fs::path& file : cases()) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        const test::ProgramResult r = test::runFormwright("--resave '" + file.string() + "' -o out.kx", folder.path(), true);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::optional<std::string> input = test::readBytes(file);
        ASSERT_TRUE(input);
        EXPECT_TRUE(test::sameBytes(name, *input, folder.read("out.kx")));
    }
}

// The user draws a Panel (it comes with its first tab), deletes that tab and
// saves: the panel without a page is what the file holds from then on.
TEST(OpenAndSave, APanelWhoseTabsWereDeletedStaysWithout) {
    test::ProjectBuilder p(false);
    const Project::Line panel = p.add({.kind = K::Panel, .x = 10, .y = 10, .width = 200, .height = 120});
    const Project::Line tab = std::next(panel);
    ASSERT_EQ(tab->kind, K::PanelTab);
    ASSERT_TRUE(p.project.select(tab));
    ASSERT_TRUE(p.project.deleteSelection());
    ASSERT_EQ(linesOfKind(p.model, K::PanelTab), 0);
    const std::string saved = p.save();

    test::QuietToolkit toolkit;
    SilentListener listener;
    Project reopened(toolkit, listener);
    reopened.openBytes(saved);
    EXPECT_EQ(linesOfKind(reopened.model(), K::PanelTab), 0);
    EXPECT_TRUE(test::sameBytes("reopened", saved, reopened.fileBytes()));

    // Adding a tab is an edit: the user's Add item gives the panel its page.
    const auto found = std::find_if(reopened.model().lines.begin(), reopened.model().lines.end(),
                                    [](const DesignLine& l) { return l.kind == K::Panel; });
    ASSERT_NE(found, reopened.model().lines.end());
    const std::optional<Project::Line> added = reopened.addTab(found);
    ASSERT_TRUE(added);
    EXPECT_EQ((*added)->caption, "Tab 1");
    EXPECT_TRUE(reopened.isChanged());
    EXPECT_EQ(linesOfKind(reopened.model(), K::PanelTab), 1);
}

}  // namespace
}  // namespace fw
