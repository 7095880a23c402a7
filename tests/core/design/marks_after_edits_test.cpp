// What the door keeps up to date piecemeal instead of walking the file for
// each object: which objects are hidden, which declaration each name has,
// whether anything is selected, and where a window's gadget list and the
// declarations end. After every
// change the marks are what a whole recount gives, and a paste of many
// objects in one step writes the bytes pasting them one at a time writes,
// whatever the declarations at the top of the file look like.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/codegen/source_file.h"
#include "core/design/object_clipboard.h"
#include "core/design/project.h"
#include "core/model/hidden_marks.h"
#include "core/text.h"
#include "support/project_builder.h"
#include "support/random_changes.h"

namespace fw {
namespace {

using Line = Project::Line;
using K = GadgetKind;

// Copies some objects of the current window and pastes them again, now
// and then into a selected container.
void randomPaste(test::ProjectBuilder& p, std::mt19937& rng) {
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    std::vector<Line> objects;
    for (auto it = p.model.lines.begin(); it != p.model.lines.end(); ++it)
        if (it->isObject && it->windowNumber == p.model.currentWindowNumber && it->kind != K::PanelTab &&
            it->kind != K::ListIconColumn)
            objects.push_back(it);
    if (objects.empty()) return;
    p.project.deselectAll();
    const int count = 1 + pick(4);
    for (int i = 0; i < count; ++i) p.project.select(objects[std::size_t(pick(int(objects.size())))], false);
    const CopiedObjects copied = copySelection(p.model);
    if (copied.empty()) return;
    if (pick(3) != 0) p.project.deselectAll();
    p.project.paste(copied.data, pick(2) == 0, 10);
}

void expectMarksOfAWholeRecount(const DesignModel& model) {
    // A selection said to be empty is.
    if (model.lines.markedCount() == 0) {
        for (const DesignLine& l : model.lines) EXPECT_FALSE(l.selected) << l.text;
    }
    DesignModel whole = model;
    updateHiddenMarks(whole);
    indexGlobals(whole);
    auto kept = model.lines.begin();
    for (const DesignLine& l : whole.lines) {
        ASSERT_NE(kept, model.lines.end());
        EXPECT_EQ(int(kept->hidden), int(l.hidden)) << l.text;
        EXPECT_EQ(kept->globalLine, l.globalLine) << l.text;
        EXPECT_EQ(kept->globalSlot, l.globalSlot) << l.text;
        ++kept;
    }
}

TEST(MarksAfterEdits, EveryChangeLeavesTheMarksAWholeRecountGives) {
    for (unsigned seed : {7u, 21u, 404u, 2027u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        test::ProjectBuilder p(seed % 2 == 1, seed % 3 == 0);
        for (int n = 0; n < 300; ++n) {
            switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
            case 0: p.project.undo(); break;
            case 1: p.project.redo(); break;
            case 2:
            case 3: randomPaste(p, rng); break;
            default: test::randomChange(p, rng); break;
            }
            expectMarksOfAWholeRecount(p.model);
            if (testing::Test::HasFailure()) return;
        }
    }
}

// The declarations at the top of a file as a user may have left them.
struct Layout {
    const char* name;
    bool useAny;
    bool eventProcedures;
    // Applied to the project before the objects are drawn; may be empty.
    void (*shape)(DesignModel&);
};

DesignModel::LineIter firstLineStarting(DesignModel& m, std::string_view start) {
    for (auto it = m.lines.begin(); it != m.lines.end(); ++it)
        if (startsWith(blankTrimmed(it->text), start)) return it;
    return m.lines.end();
}

DesignLine textLine(std::string text) {
    DesignLine l;
    l.text = std::move(text);
    return l;
}

const Layout kLayouts[] = {
    {"globals-then-an-empty-line", true, false, nullptr},
    {"globals-straight-into-a-procedure", true, false,
     [](DesignModel& m) {
         // The empty line between the declarations and the first procedure goes.
         auto procedure = firstLineStarting(m, "Procedure");
         if (procedure != m.lines.begin() && blankTrimmed(std::prev(procedure)->text).empty())
             m.lines.erase(std::prev(procedure));
     }},
    {"no-globals-below-enumerations", true, false,
     [](DesignModel& m) {
         // A file of the constant form whose new objects are variables.
         for (auto it = m.lines.begin(); it != m.lines.end();)
             it = startsWith(blankTrimmed(it->text), "Global") ? m.lines.erase(it) : std::next(it);
         auto top = m.lines.begin();
         for (const char* text : {"Enumeration", "  #Main", "EndEnumeration", ""}) m.lines.insert(top, textLine(text));
     }},
    {"globals-with-comments-and-a-list", true, false,
     [](DesignModel& m) {
         auto first = firstLineStarting(m, "Global");
         auto top = first == m.lines.end() ? m.lines.begin() : first;
         m.lines.insert(top, textLine("Global NewList Names.s()"));
         m.lines.insert(top, textLine("Global Count ; how many"));
         m.lines.insert(top, textLine("; kept by hand"));
     }},
    {"globals-with-event-procedures", true, true, nullptr},
    {"constant-form", false, false, nullptr},
    {"constant-form-with-event-procedures", false, true, nullptr},
};

class PasteInOneStep : public testing::TestWithParam<Layout> {};

// The project of the layout with `objects` buttons and strings drawn on
// its window.
void build(test::ProjectBuilder& p, const Layout& layout, int objects) {
    if (layout.shape) layout.shape(p.editedByHand());
    for (int i = 0; i < objects; ++i)
        p.add({.kind = i % 2 ? K::String : K::Button, .x = int16_t(10 + (i % 6) * 50),
               .y = int16_t(10 + (i / 6) * 30), .width = 40, .height = 20});
}

TEST_P(PasteInOneStep, WritesWhatPastingOneAtATimeWrites) {
    const Layout& layout = GetParam();
    constexpr int kObjects = 13;  // more than two "Global" lines hold
    test::ProjectBuilder once(layout.useAny, layout.eventProcedures), oneByOne(layout.useAny, layout.eventProcedures);
    build(once, layout, kObjects);
    build(oneByOne, layout, kObjects);
    ASSERT_EQ(once.save(), oneByOne.save());

    once.project.selectAll();
    const CopiedObjects all = copySelection(once.model);
    ASSERT_FALSE(all.empty());
    std::vector<std::string> each;
    for (auto it = oneByOne.model.lines.begin(); it != oneByOne.model.lines.end(); ++it)
        if (it->isObject && it->windowNumber == oneByOne.model.currentWindowNumber) {
            oneByOne.project.select(it, true);
            each.push_back(copySelection(oneByOne.model).data);
        }
    ASSERT_EQ(each.size(), std::size_t(kObjects));

    once.project.deselectAll();
    ASSERT_EQ(once.project.paste(all.data, false, 10), "");
    oneByOne.project.deselectAll();
    for (const std::string& data : each) ASSERT_EQ(oneByOne.project.paste(data, false, 10), "");

    EXPECT_EQ(once.save(), oneByOne.save());
    expectMarksOfAWholeRecount(once.model);
    // The file read back has the marks the paste left.
    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    again.openBytes(once.save());
    auto line = once.model.lines.begin();
    for (const DesignLine& read : again.model().lines) {
        ASSERT_NE(line, once.model.lines.end());
        EXPECT_EQ(line->globalLine, read.globalLine) << read.text;
        EXPECT_EQ(line->globalSlot, read.globalSlot) << read.text;
        ++line;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PasteInOneStep, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& testInfo) {
                             std::string name = testInfo.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// Deleting recounts the declarations' marks only where a "Global" line
// went or changed, or a line that owned a declared name went; hand-written
// declarations that name objects in unusual ways still get their marks.
TEST(MarksAfterEdits, DeletingLeavesTheMarksAWholeRecountGives) {
    struct Case {
        const char* name;
        const char* declaration;  // the file's first line
        const char* objects;      // the window's objects
    };
    const Case cases[] = {
        {"constant-named-by-a-global", "Global #Button_1, Other",
         "    ButtonGadget(#Button_1, 10, 10, 40, 20, \"Gone\")\r\n"
         "    ButtonGadget(#Button_2, 10, 40, 40, 20, \"Kept\")\r\n"},
        {"a-second-object-of-the-name-takes-its-declaration", "Global #Button_1",
         "    ButtonGadget(#Button_1, 10, 10, 40, 20, \"Gone\")\r\n"
         "    ButtonGadget(#Button_1, 10, 40, 40, 20, \"Kept\")\r\n"},
        {"variable-among-others", "Global First, Button_1, Last ; mine",
         "    Button_1 = ButtonGadget(#KX_Any, 10, 10, 40, 20, \"Gone\")\r\n"
         "    Last = ButtonGadget(#KX_Any, 10, 40, 40, 20, \"Kept\")\r\n"},
        {"variable-alone-on-its-line", "Global Button_1\r\nGlobal Last",
         "    Button_1 = ButtonGadget(#KX_Any, 10, 10, 40, 20, \"Gone\")\r\n"
         "    Last = ButtonGadget(#KX_Any, 10, 40, 40, 20, \"Kept\")\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = std::string(c.declaration) +
                                   "\r\nEnumeration\r\n  #Window_0\r\nEndEnumeration\r\n\r\n"
                                   "Procedure Open_Window_0()\r\n"
                                   "  If OpenWindow(#Window_0, 5, 5, 300, 200, \"Window 0\", #KX_Window_SystemMenu)\r\n" +
                                   c.objects + "  EndIf\r\nEndProcedure\r\n\r\nOpen_Window_0()\r\n";
        test::RecordingToolkit toolkit;
        Project project(toolkit, toolkit);
        project.openBytes(source);
        expectMarksOfAWholeRecount(project.model());
        auto gone = project.model().lines.begin();
        while (gone != project.model().lines.end() && !(gone->isObject && gone->caption == "Gone")) ++gone;
        ASSERT_NE(gone, project.model().lines.end());
        project.setCurrentWindow(gone->windowNumber);
        project.select(gone, true);
        ASSERT_TRUE(project.deleteSelection());
        expectMarksOfAWholeRecount(project.model());
        project.undo();
        expectMarksOfAWholeRecount(project.model());
    }
}

// A window's gadget list end is remembered: lines that come and go around
// it, the window's own objects deleted and brought back, leave new objects
// going where they always went.
TEST(MarksAfterEdits, ObjectsGoBeforeTheEndOfTheirWindowsListAfterOthersCameAndWent) {
    test::ProjectBuilder p(true);
    const Line first = p.add({.kind = K::Button, .x = 10, .y = 10, .width = 40, .height = 20});
    const int32_t window = p.model.currentWindowNumber;
    // Another window drawn on, taken back and made again: its list's end
    // goes and comes while the first one's is remembered.
    p.addWindow("Other", 200, 100, 0);
    p.add({.kind = K::Button, .x = 10, .y = 10, .width = 40, .height = 20});
    p.project.undo();
    p.project.undo();
    p.project.redo();
    p.add({.kind = K::Button, .x = 10, .y = 10, .width = 40, .height = 20});
    p.project.setCurrentWindow(window);
    p.project.select(first, true);
    p.project.deleteSelection();
    p.project.undo();
    p.project.redo();
    p.add({.kind = K::CheckBox, .x = 10, .y = 40, .width = 60, .height = 20});
    p.project.undo();
    p.project.undo();
    const Line last = p.add({.kind = K::Text, .x = 10, .y = 70, .width = 60, .height = 20});
    ASSERT_NE(std::next(last), p.model.lines.end());
    EXPECT_EQ(std::next(last)->kind, K::GadgetListEnd);
    EXPECT_EQ(std::next(last)->windowNumber, window);
    // The saved file reads back as itself.
    const std::string bytes = p.save();
    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    again.openBytes(bytes);
    EXPECT_EQ(again.fileBytes(), bytes);
}

}  // namespace
}  // namespace fw
