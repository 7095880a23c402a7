// Deleting ListIcon columns of an opened file, one ListIcon numbered by hand
// from 1 (so its second column carries the same number as the first) and
// one numbered as the designer numbers. The file that remains is pinned
// byte for byte under tests/golden/delete/; it reads back as itself and as
// the same objects, and undo gives back the opened bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/design/project.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using Line = Project::Line;

std::string fixture(const std::string& name) {
    return test::readBytes(std::string(FW_FIXTURES_DIR) + "/delete/" + name).value_or("");
}

// The column of the named ListIcon with that title.
Line columnOf(const DesignModel& m, const std::string& list, const std::string& title) {
    int32_t listId = 0;
    for (const DesignLine& l : m.lines)
        if (l.kind == GadgetKind::ListIcon && l.constant == list) listId = l.containerId;
    for (Line it = m.lines.begin(); it != m.lines.end(); ++it)
        if (it->kind == GadgetKind::ListIconColumn && listId != 0 && it->parentId == listId && it->caption == title)
            return it;
    return m.lines.end();
}

// The bytes without the one line (CR LF included) that holds the fragment.
std::string withoutLineHolding(const std::string& bytes, const std::string& fragment) {
    const std::size_t at = bytes.find(fragment);
    if (at == std::string::npos) return bytes;
    const std::size_t start = bytes.rfind('\n', at) + 1;  // npos + 1 is the start
    const std::size_t end = bytes.find('\n', at);
    return bytes.substr(0, start) + (end == std::string::npos ? std::string() : bytes.substr(end + 1));
}

struct ColumnCase {
    const char* name;
    const char* list;
    const char* title;
    // Only the column's own line goes: nothing else is renumbered or rewritten.
    bool onlyItsLine;
};

TEST(DeleteColumns, OfAnOpenedFile) {
    const std::vector<ColumnCase> cases{
        // Numbered 1 like the first column, but not the first column.
        {"hand-numbered-second", "#ListIcon_Log", "Topic", true},
        {"hand-numbered-last", "#ListIcon_Log", "State", true},
        // The first column takes the next one's title and width; the next
        // one's number is still held by the first, so nothing is renumbered.
        {"hand-numbered-first", "#ListIcon_Log", "Date", false},
        // The designer's numbering closes the gap a column leaves.
        {"designer-numbered-second", "#ListIcon_Files", "Size", false},
        {"designer-numbered-first", "#ListIcon_Files", "Name", false},
        {"designer-numbered-last", "#ListIcon_Files", "Kind", true},
    };
    const std::string original = fixture("columns.kx");
    ASSERT_FALSE(original.empty());
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::RecordingToolkit toolkit;
        Project project(toolkit, toolkit);
        project.openBytes(original);
        ASSERT_EQ(project.fileBytes(), original);
        const Line column = columnOf(project.model(), c.list, c.title);
        ASSERT_NE(column, project.model().lines.end());
        ASSERT_TRUE(project.select(column));
        ASSERT_TRUE(project.deleteSelection());
        EXPECT_EQ(columnOf(project.model(), c.list, c.title), project.model().lines.end());

        const std::string after = project.fileBytes();
        EXPECT_TRUE(test::matchesGolden(std::string(FW_GOLDEN_DIR) + "/delete/columns-" + c.name + ".kx", after));
        if (c.onlyItsLine) {
            const std::string title = "\"" + std::string(c.title) + "\"";
            EXPECT_TRUE(test::sameBytes(c.name, withoutLineHolding(original, title), after));
        }

        test::RecordingToolkit again;
        Project reopened(again, again);
        reopened.openBytes(after);
        EXPECT_EQ(reopened.fileBytes(), after);
        EXPECT_EQ(test::modelDifference(reopened.model(), project.model()), "");

        ASSERT_TRUE(project.undo());
        EXPECT_TRUE(test::sameBytes("undone", original, project.fileBytes()));
        ASSERT_TRUE(project.redo());
        EXPECT_TRUE(test::sameBytes("redone", after, project.fileBytes()));
    }
}

// The first column lives in its ListIcon's call. Where that call writes the
// title or the width as code (or cannot be taken apart), the next column
// cannot move into it: Delete leaves the first column, and the file, alone.
// The only column still goes with its ListIcon.
TEST(DeleteColumns, AFirstColumnStaysWhereItsListIconsCallCannotTakeTheNext) {
    const struct {
        const char* situation;
        const char* listLine;
        const char* secondColumn;  // "" for none
        bool deleted;
    } cases[] = {
        {"title-written-as-code", "    ListIconGadget(#L, 10, 10, 200, 100, title$, 100)",
         "    AddGadgetColumn(#L, 1, \"Size\", 80)\r\n", false},
        {"call-without-parenthesis", "    ListIconGadget#L", "    AddGadgetColumn(L, 1, \"Size\", 80)\r\n", false},
        {"title-and-width-plain", "    ListIconGadget(#L, 10, 10, 200, 100, \"Name\", 100)",
         "    AddGadgetColumn(#L, 1, \"Size\", 80)\r\n", true},
        {"only-column-written-as-code", "    ListIconGadget(#L, 10, 10, 200, 100, title$, 100)", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const std::string file = std::string("Procedure Open_Window_0()\r\n"
                                             "  If OpenWindow(#Window_0, 5, 5, 400, 300, \"W\", 0)\r\n") +
                                 c.listLine + "\r\n" +
                                 c.secondColumn +
                                 "  EndIf\r\nEndProcedure\r\n";
        test::RecordingToolkit toolkit;
        Project project(toolkit, toolkit);
        project.openBytes(file);
        const std::string opened = project.fileBytes();
        Line first = project.model().lines.end();
        for (Line it = project.model().lines.begin(); it != project.model().lines.end(); ++it)
            if (it->firstColumn) first = it;
        ASSERT_NE(first, project.model().lines.end());
        ASSERT_TRUE(project.select(first));
        EXPECT_EQ(project.deleteSelection(), c.deleted);
        if (!c.deleted) {
            EXPECT_TRUE(test::sameBytes("left alone", opened, project.fileBytes()));
            EXPECT_FALSE(project.canUndo());
        } else {
            EXPECT_NE(project.fileBytes(), opened);
        }
        test::RecordingToolkit again;
        Project reopened(again, again);
        reopened.openBytes(project.fileBytes());
        EXPECT_EQ(test::designDifference(project.model(), reopened.model()), "") << project.fileBytes();
    }
}

}  // namespace
}  // namespace fw
