// Lines the reader meets in files written by hand or by other tools: flag
// rows without a constant, item lines of other gadgets, very long lines, the
// MDI numbering and the form a tab takes from its panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/design/project.h"
#include "core/model/design_model.h"
#include "core/files/source_reader.h"
#include "core/text.h"
#include "support/model_compare.h"
#include "support/project_builder.h"
#include "support/reader_fixtures.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using test::lineAfter;
using test::lineWith;

TEST(SourceReader, FlagRowWithoutConstantTakesNoPart) {
    DesignModel m;
    // The flag constants file may hold a row whose constant is empty; it
    // would be found in every flags text.
    m.catalog.flags.append(FlagRow{74, 0x4000, "Empty", ""});
    test::RecordingToolkit tk;
    readProjectSource(m, test::readerFixture("flags.kx"), tk);
    EXPECT_EQ(lineWith(m, "#Button_0").flagBits, 0x2001u);
    EXPECT_EQ(lineWith(m, "#Button_0").extraFlags, "#MyOwnFlag");
}

TEST(SourceReader, MdiLayoutNumbersWindowsFromTwenty) {
    DesignModel m;
    m.mdiLayout = true;
    test::RecordingToolkit tk;
    readProjectSource(m, test::readerFixture("two-windows.kx"), tk);
    ASSERT_EQ(m.windows.size(), 2u);
    EXPECT_EQ(m.windows.front().number, 20);
    EXPECT_EQ(m.windows.back().number, 21);
    EXPECT_EQ(lineWith(m, "#String_1").windowNumber, 21);
}

TEST(SourceReader, ItemsNamingNoPanelOrAPanelFurtherDownStayText) {
    DesignModel m;
    test::RecordingToolkit tk;
    readProjectSource(m,
                      "Procedure Open_Window_0()\r\n"
                      "  If OpenWindow(#Window_0, 5, 5, 600, 400, \"W\", 0)\r\n"
                      "    AddGadgetItem(#Panel_0, 1, \"Early\")\r\n"
                      "    PanelGadget(#Panel_0, 10, 10, 200, 100)\r\n"
                      "    AddGadgetItem(#Panel_0, 1, \"Page\")\r\n"
                      "    ComboBoxGadget(#Combo_0, 10, 120, 100, 60)\r\n"
                      "    AddGadgetItem(#Combo_0, -1, \"Choice\")\r\n"
                      "    CloseGadgetList()\r\n"
                      "  Endif\r\n"
                      "EndProcedure",
                      tk);
    EXPECT_EQ(lineWith(m, "\"Early\"").isObject, 0);
    EXPECT_EQ(lineWith(m, "\"Page\"").kind, GadgetKind::PanelTab);
    EXPECT_EQ(lineWith(m, "\"Choice\"").isObject, 0);
    // The combo box lies on the page, the item line did not close it.
    EXPECT_EQ(lineWith(m, "#Combo_0").parentId, lineWith(m, "\"Page\"").containerId);
}

TEST(SourceReader, LinesOfAnyLength) {
    const std::string caption(70000, 'x');
    DesignModel m;
    test::RecordingToolkit tk;
    readProjectSource(m,
                      "Procedure Open_Window_0()\r\n"
                      "  If OpenWindow(#Window_0, 5, 5, 600, 400, \"W\", 0)\r\n"
                      "    TextGadget(#Text_0, 10, 10, 100, 20, \"" + caption + "\", #KX_Text_Center)\r\n"
                      "  Endif\r\n"
                      "EndProcedure",
                      tk);
    EXPECT_EQ(lineWith(m, "#Text_0").caption, caption);
    EXPECT_EQ(lineWith(m, "#Text_0").flagBits, 1u);
}

// A tab line carries its panel's name without an assignment of its own; it
// takes the panel's form, as renaming and switching the panel keep it.
TEST(SourceReader, PanelTabsTakeTheirPanelsForm) {
    const std::string bytes =
        "Procedure Open_Window_0()\r\n"
        "  Window_0 = OpenWindow(#KX_Any, 5, 5, 400, 200, \"Window 0\", #KX_Window_SystemMenu)\r\n"
        "  Panel_0 = PanelGadget(#KX_Any, 10, 10, 200, 100)\r\n"
        "  AddGadgetItem(Panel_0, 1, \"Tab 1\")\r\n"
        "  CloseGadgetList()\r\n"
        "  PanelGadget(#Panel_1, 10, 120, 200, 100)\r\n"
        "  AddGadgetItem(#Panel_1, 1, \"Tab 1\")\r\n"
        "  CloseGadgetList()\r\n"
        "EndProcedure";
    DesignModel m;
    test::RecordingToolkit tk;
    readProjectSource(m, bytes, tk);
    EXPECT_EQ(lineAfter(m, "Panel_0 = PanelGadget(").kind, GadgetKind::PanelTab);
    EXPECT_EQ(lineAfter(m, "Panel_0 = PanelGadget(").useAny, 1);
    EXPECT_EQ(lineAfter(m, "PanelGadget(#Panel_1").kind, GadgetKind::PanelTab);
    EXPECT_EQ(lineAfter(m, "PanelGadget(#Panel_1").useAny, 0);
}


// A read Panel opens a gadget list before its preview exists: an object
// drawn next to it in a Container goes before the Panel, never between the
// Panel and its pages; one drawn on a page goes after the page's last child.
TEST(SourceReader, ReadPanelsKeepNewObjectsOutOfTheirPages) {
    DesignModel m;
    test::RecordingToolkit tk;
    readProjectSource(m,
                      "Procedure Open_Window_0()\r\n"
                      "  If OpenWindow(#Window_0, 5, 5, 600, 400, \"W\", 0)\r\n"
                      "    ContainerGadget(#Container_0, 10, 10, 300, 300)\r\n"
                      "      ButtonGadget(#Button_0, 5, 5, 80, 24, \"In box\")\r\n"
                      "      PanelGadget(#Panel_0, 5, 40, 200, 150)\r\n"
                      "        AddGadgetItem(#Panel_0, 1, \"Page\")\r\n"
                      "        ButtonGadget(#Button_1, 5, 5, 80, 24, \"On page\")\r\n"
                      "      CloseGadgetList()\r\n"
                      "    CloseGadgetList()\r\n"
                      "  EndIf\r\n"
                      "EndProcedure",
                      tk);
    const int32_t window = m.windows.front().number;
    const int32_t box = lineWith(m, "#Container_0").containerId;
    const int32_t page = lineWith(m, "\"Page\"").containerId;
    ASSERT_NE(box, 0);
    ASSERT_NE(page, 0);
    EXPECT_EQ(insertionPoint(m, window, box)->text, "      PanelGadget(#Panel_0, 5, 40, 200, 150)");
    EXPECT_EQ(insertionPoint(m, window, page)->text, "      CloseGadgetList()");
}

TEST(SourceReader, ScintillaCallbackReadsBackAsWritten) {
    // The line holds the callback followed by the call's own closing
    // parenthesis; the callback is typed into the Text field key by key.
    for (const char* callback :
         {"@ScintillaCallBack()", "@Editor", "@Editor(", "@Notify(*n)", "Callback))", "", "@Notify(a, b)", ", 20, 20"}) {
        SCOPED_TRACE(callback);
        test::ProjectBuilder p(false);
        const auto editor = p.add({.kind = GadgetKind::Scintilla, .x = 10, .y = 10, .width = 200, .height = 100});
        p.project.setCaption(editor, callback);
        test::RecordingToolkit tk;
        Project again(tk, tk);
        again.openBytes(p.save());
        EXPECT_EQ(lineWith(again.model(), "ScintillaGadget").caption, callback);
    }
    // Bytes after the call's closing parenthesis are no part of the callback.
    DesignModel m;
    test::RecordingToolkit tk;
    readProjectSource(m,
                      std::string("Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n"
                                  "    ScintillaGadget(#Editor, 10, 10, 200, 100, @Notify())\0\0 \r\n",
                                  141) +
                          "  EndIf\r\nEndProcedure\r\n",
                      tk);
    EXPECT_EQ(lineWith(m, "ScintillaGadget").caption, "@Notify()");
}

TEST(SourceReader, AContainerLeftOpenEndsWithItsWindow) {
    // A hand-edited file that lacks a CloseGadgetList: the next window
    // starts a gadget list of its own, as the program does when it runs.
    const std::string file =
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Window 0\", 0)\r\n"
        "    ContainerGadget(#Container_0, 100, 50, 200, 100)\r\n"
        "    ButtonGadget(#Button_0, 5, 5, 80, 24, \"Inside\")\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n"
        "Procedure Open_Window_1()\r\n"
        "  If OpenWindow(#Window_1, 5, 5, 400, 200, \"Window 1\", 0)\r\n"
        "    ButtonGadget(#Button_1, 10, 20, 80, 24, \"On the window\")\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n";
    DesignModel m;
    test::RecordingToolkit tk;
    readProjectSource(m, file, tk);
    EXPECT_EQ(lineWith(m, "#Button_0").parentId, lineWith(m, "#Container_0").containerId);
    const DesignLine& onWindow = lineWith(m, "#Button_1");
    EXPECT_EQ(onWindow.parentId, 0);
    EXPECT_EQ(onWindow.x, 10);
    EXPECT_EQ(onWindow.y, 20);
}

TEST(SourceReader, WindowLineIsInVariableFormOnlyWhenTheCallIsAssigned) {
    // An "=" elsewhere on the line (a statement after a colon) assigns no
    // window: the window keeps the constant the call names.
    const std::string file =
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Main\", 0) : Opened = 1\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n"
        "Procedure Open_Window_1()\r\n"
        "  Second = OpenWindow(#KX_Any, 5, 5, 300, 100, \"Second\", 0)\r\n"
        "EndProcedure\r\n";
    test::RecordingToolkit tk;
    Project project(tk, tk);
    project.openBytes(file);
    const DesignModel& m = project.model();
    ASSERT_EQ(m.windows.size(), 2u);
    EXPECT_EQ(m.windows.front().constant, "#Window_0");
    EXPECT_EQ(m.windows.front().useAny, 0);
    EXPECT_EQ(m.windows.back().constant, "Second");
    EXPECT_EQ(m.windows.back().useAny, 1);
    // Moving the window rewrites its line as the same call.
    ASSERT_TRUE(project.setWindowGeometry(m.windows.front().number, 20, 20, 400, 200));
    EXPECT_TRUE(startsWith(lineWith(m, "#Window_0").text, "  If OpenWindow(#Window_0, 20, 20, 400, 200,"));
}

TEST(SourceReader, ListIconWrittenWithoutItsFirstColumnStillGetsOne) {
    // A ListIcon's line written by hand may stop before the first column's
    // title and width. The designer writes them when it renders the line, so
    // the list has its first column from the start, untitled and 0 wide.
    for (const char* call : {"ListIconGadget(#List, 10, 10, 200, 100)", "ListIconGadget(#List, 10, 10, 200",
                             "ListIconGadget(#List, 10, 10, 200, 100, \"Name\")"}) {
        SCOPED_TRACE(call);
        const std::string file = std::string("Procedure Open_Window_0()\r\n"
                                             "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n    ") +
                                 call + "\r\n  Endif\r\nEndProcedure\r\n";
        test::RecordingToolkit tk;
        Project project(tk, tk);
        project.openBytes(file);
        const auto list = std::find_if(project.model().lines.begin(), project.model().lines.end(),
                                       [](const DesignLine& l) { return l.kind == GadgetKind::ListIcon; });
        ASSERT_NE(list, project.model().lines.end());
        const auto first = std::next(list);
        ASSERT_NE(first, project.model().lines.end());
        EXPECT_TRUE(first->firstColumn);
        // Lines written by hand are edited in place: an argument past a gap
        // cannot be written, and then the edit is refused and writes nothing.
        const std::string before = project.fileBytes();
        if (!project.setFlags(list, 0x1)) {
            EXPECT_EQ(project.fileBytes(), before);
        }
        test::RecordingToolkit again;
        Project reopened(again, again);
        reopened.openBytes(project.fileBytes());
        EXPECT_EQ(test::designDifference(project.model(), reopened.model()), "");
    }
}

TEST(SourceReader, CallNamedInsideACaptionIsNoCall) {
    // Only code calls: an assignment of a call written between double quotes
    // is text of the caption, whatever kind holds it.
    test::ProjectBuilder p(false);
    const auto text = p.add({.kind = GadgetKind::Text, .x = 10, .y = 10, .width = 100, .height = 20});
    p.setCaption(text, "a = ButtonGadget(");
    const auto list = p.add({.kind = GadgetKind::ListIcon, .x = 10, .y = 40, .width = 200, .height = 100});
    p.addColumn(list, "= PanelGadget(", 60);
    test::RecordingToolkit tk;
    Project again(tk, tk);
    again.openBytes(p.save());
    EXPECT_EQ(test::designDifference(p.model, again.model()), "");
}

TEST(SourceReader, PlaceALineDoesNotGiveIsTheCornerOfItsParent) {
    // A hand-written call that stops before its position: the coordinates it
    // lacks are 0 within its parent, so moving the parent moves the object
    // as its line will read.
    const std::string file =
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n"
        "    ContainerGadget(#Box, 50, 40, 200, 100)\r\n"
        "    EditorGadget(#Edit\r\n"
        "    ButtonGadget(#Button_0, 10)\r\n"
        "    CloseGadgetList()\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n";
    test::RecordingToolkit tk;
    Project project(tk, tk);
    project.openBytes(file);
    const DesignModel& m = project.model();
    EXPECT_EQ(lineWith(m, "#Edit").x, lineWith(m, "#Box").x);
    EXPECT_EQ(lineWith(m, "#Edit").y, lineWith(m, "#Box").y);
    EXPECT_EQ(lineWith(m, "#Button_0").y, lineWith(m, "#Box").y);
    const auto box = std::find_if(m.lines.begin(), m.lines.end(), [](const DesignLine& l) { return l.constant == "#Box"; });
    project.select(box, true);
    ASSERT_TRUE(project.applyGeometry({70, 60, 200, 100}));
    test::RecordingToolkit again;
    Project reopened(again, again);
    reopened.openBytes(project.fileBytes());
    EXPECT_EQ(test::designDifference(m, reopened.model()), "");
}

TEST(SourceReader, WindowCallAfterOtherCodeOnItsLine) {
    // The window's name and box are the arguments of its call, whatever
    // calls stand before it on the line.
    const std::string file =
        "Procedure Open_Window_0()\r\n"
        "  If IsWindow(0) Or OpenWindow(#Window_0, 5, 5, 400, 200, \"Main\", 0)\r\n"
        "  Endif\r\n"
        "EndProcedure\r\n";
    test::RecordingToolkit tk;
    Project project(tk, tk);
    project.openBytes(file);
    const DesignModel& m = project.model();
    ASSERT_EQ(m.windows.size(), 1u);
    EXPECT_EQ(m.windows.front().constant, "#Window_0");
    EXPECT_EQ(m.windows.front().width, 400);
    EXPECT_EQ(m.windows.front().title, "Main");
    ASSERT_TRUE(project.setWindowGeometry(m.windows.front().number, 20, 20, 400, 200));
    test::RecordingToolkit again;
    Project reopened(again, again);
    reopened.openBytes(project.fileBytes());
    EXPECT_EQ(test::designDifference(m, reopened.model()), "");
}

}  // namespace
}  // namespace fw
