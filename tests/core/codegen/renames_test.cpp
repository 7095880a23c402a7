/*
 * Checks that renaming an object or window, and switching an object between constant form and
 * #KX_Any form, rewrites the declarations, calls, event code and viewer notes that name it.
 * ConstantProject and AnyProject build a small line list by hand and render the object lines. A
 * test then makes one line current, because the functions under test take their object from the
 * model's current line, and compares texts and fields with literal expectations. A recording
 * toolkit collects the announcements, which can be matched against the lines that really changed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/codegen/object_line.h"
#include "core/codegen/source_file.h"
#include "core/design/project.h"
#include "support/line_texts.h"
#include "support/model_builder.h"
#include "support/model_compare.h"
#include "support/object_fields.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using Texts = std::vector<std::string>;
using test::appendTexts;
using test::lineAt;
using test::lineTexts;
using test::object;
using test::put;

// renderObjectLine takes no line, so the new one has to be made current first. It is still current
// on return.
DesignModel::LineIter putRendered(DesignModel& m, DesignLine line, test::RecordingToolkit& tk) {
    auto it = put(m, std::move(line));
    m.lines.setCurrent(it);
    renderObjectLine(m, tk);
    return it;
}

// A missing text is a non-fatal failure, so a call that drops the result works as an assertion
// that the line exists.
DesignModel::LineIter findText(DesignModel& m, const std::string& text) {
    for (auto it = m.lines.begin(); it != m.lines.end(); ++it)
        if (it->text == text) return it;
    ADD_FAILURE() << "no line " << text;
    return m.lines.end();
}

// What the Code Viewer shows of every line: its text and its note.
Texts shownLines(const DesignModel& m) {
    Texts out;
    for (const DesignLine& l : m.lines) out.push_back(l.text + "|" + l.viewerNote);
    return out;
}

// A rename leaves every line in its place: the announcements it owes are one
// refresh for each line it changed, in any order, and nothing else.
void expectEachChangedLineAnnounced(const Texts& before, const DesignModel& after,
                                    const test::RecordingToolkit& tk) {
    const Texts now = shownLines(after);
    // Stops here when the counts differ, since the loop below uses one index for both lists.
    ASSERT_EQ(before.size(), now.size());
    Texts expected;
    // Text and note are compared together, so a line whose viewer note alone changed still owes a
    // refresh.
    for (std::size_t i = 0; i < now.size(); ++i)
        if (before[i] != now[i]) expected.push_back("lineTextChanged " + std::to_string(i));
    // Copied because the toolkit is const. Sorting as strings puts 11 before 5, which does no harm
    // as both lists are sorted the same way.
    Texts heard = tk.transcript;
    std::sort(heard.begin(), heard.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(heard, expected);
}

// A constant-form window holding a Panel with one tab and a button on it, a
// ListIcon with two columns and a Splitter over the button and the ListIcon;
// the Panel has an event procedure and a font.
struct ConstantProject {
    DesignModel m;
    test::RecordingToolkit tk;
    // Tests use these after more lines have been inserted, so the fixture depends on the list
    // keeping its iterators valid across insertions.
    DesignModel::LineIter panel, tab, close, listIcon, splitter;

    ConstantProject() {
        // Tests find these lines by position counted from zero: 5 is the #Panel_0 entry, 7
        // #ListIcon_0, 8 #Splitter_0, 11 the event procedure and 12 its Debug line. A line added
        // in between shifts those numbers.
        appendTexts(m, {"Enumeration", "  #Window_0", "EndEnumeration", "", "Enumeration", "  #Panel_0",
                        "  #Button_0", "  #ListIcon_0", "  #Splitter_0 ; split", "EndEnumeration", "",
                        "Procedure Panel_0_Event(Window, Event, Gadget, Type)", "  Debug \"#Panel_0\"",
                        "EndProcedure", " ", "Procedure Open_Window_0()"});
        test::addWindow(m, 1, "#Window_0");
        DesignLine p = object(GadgetKind::Panel, 1, "#Panel_0", 0, 1);
        p.x = 10, p.y = 10, p.width = 200, p.height = 100;
        panel = putRendered(m, p, tk);
        put(m, [] {
            DesignLine l;
            l.windowNumber = 1;
            l.text = "RegisterGadgetEvent(#Panel_0, @Panel_0_Event()) ; reg";
            return l;
        }());
        put(m, [] {
            DesignLine l;
            l.windowNumber = 1;
            l.text = "SetGadgetFont(#Panel_0, FontID1)";
            return l;
        }());
        DesignLine t = object(GadgetKind::PanelTab, 1, "#Panel_0", 1, 2);
        // For a tab, x is the item position and not a coordinate: it comes out as the 1 in
        // AddGadgetItem(#Panel_0, 1, "Tab 1"). The columns below use x the same way.
        t.x = 1;
        t.caption = "Tab 1";
        // Tab, button and closing line are chained with std::next so that they directly follow the
        // panel, ahead of the registration and font lines already put. They bypass putRendered,
        // hence the setCurrent and render by hand.
        tab = m.lines.insert(std::next(panel), t);
        m.lines.setCurrent(tab);
        renderObjectLine(m, tk);
        DesignLine b = object(GadgetKind::Button, 1, "#Button_0", 2);
        b.x = 20, b.y = 40, b.width = 50, b.height = 20;
        auto button = m.lines.insert(std::next(tab), b);
        m.lines.setCurrent(button);
        renderObjectLine(m, tk);
        DesignLine c = test::closeList(1, 1);
        // Gives the rename a name to follow that stands in a note and not in a line's text.
        c.viewerNote = "  ; #Panel_0";
        close = m.lines.insert(std::next(button), c);

        DesignLine li = object(GadgetKind::ListIcon, 1, "#ListIcon_0", 0, 3);
        li.width = 100, li.height = 100;
        listIcon = putRendered(m, li, tk);
        DesignLine first = object(GadgetKind::ListIconColumn, 1, "", 3);
        first.x = 1, first.width = 100, first.caption = "Name", first.firstColumn = 1;
        putRendered(m, first, tk);
        DesignLine second = object(GadgetKind::ListIconColumn, 1, "", 3);
        second.x = 2, second.width = 50, second.caption = "Size";
        putRendered(m, second, tk);
        DesignLine s = object(GadgetKind::Splitter, 1, "#Splitter_0");
        // The children are held by name, so renaming the ListIcon has to update the Splitter's
        // field and its rendered call as well.
        s.width = 300, s.height = 200, s.splitFirst = "#Button_0", s.splitSecond = "#ListIcon_0";
        splitter = putRendered(m, s, tk);
        appendTexts(m, {"EndProcedure"});
        // Runs once the procedure is complete. The registration and font lines were put without
        // indentation, and the tests look for them with two leading spaces.
        reindent(m);
    }
};

TEST(RenameObject, RewritesEveryLineNamingThePanel) {
    ConstantProject p;
    p.m.lines.setCurrent(p.panel);
    const Texts before = shownLines(p.m);
    // Building the fixture rendered through the same recorder, so whatever it noted must go before
    // announcements are counted.
    p.tk.transcript.clear();
    // The recorder is passed twice, as the toolkit and as the optional receiver of announcements.
    // Tests that leave out the last argument look at the model alone.
    ASSERT_TRUE(renameObject(p.m, "#Tabs", p.tk, &p.tk));
    EXPECT_EQ(p.panel->constant, "#Tabs");
    EXPECT_EQ(lineAt(p.m, 5)->text, "  #Tabs") << "enumeration entry";
    // The procedure name is built from the object's name without its #, so #Tabs gives Tabs_Event
    // here and in the @ reference of the registration line.
    EXPECT_EQ(lineAt(p.m, 11)->text, "Procedure Tabs_Event(Window, Event, Gadget, Type)");
    // The name is replaced inside a string literal too.
    EXPECT_EQ(lineAt(p.m, 12)->text, "  Debug \"#Tabs\"");
    findText(p.m, "  RegisterGadgetEvent(#Tabs, @Tabs_Event()); reg");
    findText(p.m, "  SetGadgetFont(#Tabs, FontID1)");
    EXPECT_EQ(p.tab->constant, "#Tabs");
    EXPECT_EQ(p.tab->text, "  AddGadgetItem(#Tabs, 1, \"Tab 1\")");
    EXPECT_EQ(p.close->viewerNote, "  ; #Tabs");
    expectEachChangedLineAnnounced(before, p.m, p.tk);
    // The rename touches lines far from the panel, yet the current line must end where it began.
    EXPECT_EQ(p.m.lines.current(), p.panel);
}

TEST(RenameObject, ColumnsAndSplittersFollowTheirObjects) {
    ConstantProject p;
    p.m.lines.setCurrent(p.listIcon);
    ASSERT_TRUE(renameObject(p.m, "#Files", p.tk));
    findText(p.m, "  AddGadgetColumn(#Files, 2, \"Size\", 50)");
    EXPECT_EQ(p.splitter->text, "  SplitterGadget(#Splitter_0, 0, 0, 300, 200, #Button_0, #Files)");
    EXPECT_EQ(lineAt(p.m, 7)->text, "  #Files");

    // A second rename on the same model: the Splitter's own enumeration entry changes, while the
    // entry at 7 already reads #Files.
    p.m.lines.setCurrent(p.splitter);
    ASSERT_TRUE(renameObject(p.m, "#Split", p.tk));
    EXPECT_EQ(lineAt(p.m, 8)->text, "  #Split; split") << "the entry's comment stays";
}

// A Splitter's line read from a file names its children; when its call
// goes on past the line, the line keeps every argument but its name as
// written, and the Splitter keeps naming the child the line names.
TEST(RenameObject, ASplitterHoldsTheChildrenItsLineNames) {
    const struct {
        const char* situation;
        const char* splitterLine;
        const char* secondChild;  // after #B was renamed #C
    } cases[] = {
        {"call-closed", "    SplitterGadget(#S, 10, 10, 200, 100, #A, #B)", "#C"},
        {"call-going-on-past-the-line", "    SplitterGadget(#S, 10, 10, 200, 100, #A, #B, #KX_Splitter_Vertical \"x", "#B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const std::string file = std::string("Procedure Open_Window_0()\r\n"
                                             "  If OpenWindow(#Window_0, 5, 5, 400, 300, \"W\", 0)\r\n"
                                             "    ButtonGadget(#A, 0, 0, 10, 10, \"\")\r\n"
                                             "    ButtonGadget(#B, 0, 0, 10, 10, \"\")\r\n") +
                                 c.splitterLine + "\r\n  EndIf\r\nEndProcedure\r\n";
        test::RecordingToolkit tk;
        Project p(tk, tk);
        p.openBytes(file);
        const auto& lines = p.model().lines;
        // Searches afresh by constant at each use, so the button is found as #B before the rename
        // and not afterwards.
        auto named = [&](const Project& project, const char* name) {
            return std::find_if(project.model().lines.begin(), project.model().lines.end(),
                                [&](const DesignLine& l) { return l.isObject && l.constant == name; });
        };
        ASSERT_NE(named(p, "#S"), lines.end());
        ASSERT_EQ(named(p, "#S")->splitSecond, "#B");
        // Starts from the button's present fields, so the name is the one difference that gets
        // applied.
        Project::ObjectFields f = test::fieldsOf(*named(p, "#B"));
        f.name = "#C";
        ASSERT_TRUE(p.applyObjectProperties(named(p, "#B"), f).changed);
        EXPECT_EQ(named(p, "#S")->splitSecond, c.secondChild);
        // Saving and reading again must give the same design. In the unclosed case a Splitter
        // holding #C in memory would differ from the reread one, whose line still says #B.
        test::RecordingToolkit again;
        Project reread(again, again);
        reread.openBytes(p.fileBytes());
        EXPECT_EQ(test::designDifference(p.model(), reread.model()), "") << p.fileBytes();
    }
}

// With nothing left of the name, an underscore stands in for it; joined to _Event that makes the
// two underscores in __Event.
TEST(RenameObject, EmptyNameGivesAnUnderscoreProcedure) {
    ConstantProject p;
    p.m.lines.setCurrent(p.panel);
    renameObject(p.m, "", p.tk);
    EXPECT_EQ(lineAt(p.m, 11)->text, "Procedure __Event(Window, Event, Gadget, Type)");
}

// #KX_Any form: "Global Window_0", "Global Button_0, Text_0 ; mine", two
// buttons with event lines.
struct AnyProject {
    DesignModel m;
    test::RecordingToolkit tk;
    DesignModel::LineIter button, text;

    AnyProject() {
        appendTexts(m, {"Global Window_0", "Global Button_0, Text_0 ; mine", "",
                        "Procedure Button_0_Event(Window, Event, Gadget, Type)", "  Debug \"Button_0\"",
                        "EndProcedure", " ", "Procedure Open_Window_0()"});
        test::addWindow(m, 1, "Window_0");
        DesignLine b = object(GadgetKind::Button, 1, "Button_0");
        // With useAny set the call's result is assigned to the name, as in Button_0 =
        // ButtonGadget(#KX_Any, ...), and the name is declared on a Global line instead of in an
        // enumeration.
        b.useAny = 1, b.width = 10, b.height = 10;
        button = putRendered(m, b, tk);
        put(m, [] {
            DesignLine l;
            l.windowNumber = 1;
            l.text = "RegisterGadgetEvent(Button_0, @Button_0_Event())";
            return l;
        }());
        DesignLine t = object(GadgetKind::Text, 1, "Text_0");
        t.useAny = 1, t.width = 10, t.height = 10;
        text = putRendered(m, t, tk);
        appendTexts(m, {"EndProcedure"});
        reindent(m);
        // Comes last, when both the Global lines and the objects exist. Slots count from one
        // within a line: Button_0 has 1 and Text_0 has 2.
        indexGlobals(m);
    }
};

TEST(RenameObject, AnyFormReplacesTheNameInItsSlot) {
    AnyProject p;
    p.m.lines.setCurrent(p.text);
    ASSERT_TRUE(renameObject(p.m, "Label", p.tk));
    // Label takes over slot 2 and the user's comment survives, though the space before the
    // semicolon goes.
    EXPECT_EQ(lineAt(p.m, 1)->text, "Global Button_0, Label; mine");
    EXPECT_EQ(p.text->globalSlot, 2);
}

TEST(SwitchForm, FirstNameOfAGlobalLineGoesToConstantForm) {
    AnyProject p;
    p.m.lines.setCurrent(p.button);
    // The flag is the wanted form: false for constant, true for #KX_Any.
    ASSERT_TRUE(switchForm(p.m, false, p.tk, &p.tk));
    // The fixture has no enumerations, so two blocks appear above the Global lines, the second
    // holding the new constant. Button_0 leaves its Global line, and the event procedure keeps its
    // name because that never contained the #.
    const Texts expected{"Enumeration", "EndEnumeration", "", "Enumeration", "  #Button_0", "EndEnumeration",
                         "Global Window_0", "Global Text_0; mine", "",
                         "Procedure Button_0_Event(Window, Event, Gadget, Type)", "  Debug \"#Button_0\"",
                         "EndProcedure", "", "Procedure Open_Window_0()"};
    Texts texts = lineTexts(p.m);
    // Cuts the list to the 14 leading lines; the object lines after them are checked one by one
    // below.
    texts.resize(expected.size());
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(p.button->constant, "#Button_0");
    EXPECT_EQ(p.button->useAny, 0);
    EXPECT_EQ(p.button->text, "  ButtonGadget(#Button_0, 0, 0, 10, 10, \"\")");
    EXPECT_EQ(std::next(p.button)->text, "  RegisterGadgetEvent(#Button_0, @Button_0_Event())");
    EXPECT_EQ(p.text->globalSlot, 1) << "the remaining name moved up a slot";
    EXPECT_TRUE(p.tk.saw("linesChanged"));
    EXPECT_TRUE(p.tk.saw("objectTreeChanged")) << "the viewer lists the captionless button by its name";

    EXPECT_FALSE(switchForm(p.m, false, p.tk)) << "already in constant form";
    ASSERT_TRUE(switchForm(p.m, true, p.tk));
    // Position 4 held #Button_0 before the switch back. The emptied block itself stays.
    EXPECT_EQ(lineAt(p.m, 4)->text, "EndEnumeration") << "the enumeration entry went";
    // Switching back appends the name at the end of the line, so the round trip does not restore
    // the order: Text_0 keeps slot 1 and Button_0 now has 2.
    EXPECT_EQ(findText(p.m, "Global Text_0, Button_0; mine")->globalLine, 2);
    EXPECT_EQ(p.button->text, "  Button_0 = ButtonGadget(#KX_Any, 0, 0, 10, 10, \"\")");
    EXPECT_EQ(p.button->globalSlot, 2);
}

TEST(SwitchForm, PanelTabsFollowThePanel) {
    ConstantProject p;
    p.m.lines.setCurrent(p.panel);
    ASSERT_TRUE(switchForm(p.m, true, p.tk));
    EXPECT_EQ(p.tab->text, "  AddGadgetItem(Panel_0, 1, \"Tab 1\")");
    EXPECT_EQ(p.close->viewerNote, "  ; Panel_0");
    EXPECT_EQ(p.panel->text, "  Panel_0 = PanelGadget(#KX_Any, 10, 10, 200, 100)");
    // The fixture declares no globals, so the switch has to create this line.
    findText(p.m, "Global Panel_0");
}

TEST(RenameWindow, RenamesDeclarationIfLinesAndOpenLine) {
    DesignModel m;
    appendTexts(m, {"Enumeration", "  #Window_0", "EndEnumeration", "Procedure Open_Window_0()"});
    DesignWindow w;
    w.number = 1;
    w.constant = "#Window_0";
    w.title = "Main";
    w.width = 100, w.height = 50;
    m.windows.append(w);
    DesignLine open;
    open.kind = GadgetKind::Window;
    open.windowLine = 1;
    open.constant = "#Window_0";
    open.text = "  If OpenWindow(#Window_0, 0, 0, 100, 50, \"Main\", 0)";
    auto openLine = m.lines.append(open);
    // The spaced # Window_0 must still be recognised as the window's name. The second
    // CreateGadgetList and the If after EndProcedure are there to show where the rewriting stops.
    appendTexts(m, {"  If # Window_0 ; old style", "    If CreateGadgetList(WindowID(#Window_0))",
                    "    CreateGadgetList(WindowID(#Window_0))", "  EndIf", "EndProcedure", "If #Window_0"});
    m.lines.setCurrent(openLine);
    test::RecordingToolkit tk;
    const Texts before = shownLines(m);
    ASSERT_TRUE(renameWindow(m, "#Main", &tk));
    // Comparing the whole list also proves what stays: the procedure is still called
    // Open_Window_0.
    EXPECT_EQ(lineTexts(m),
              (Texts{"Enumeration", "  #Main", "EndEnumeration", "Procedure Open_Window_0()",
                     "  If OpenWindow(#Main, 0, 0, 100, 50, \"Main\", 0)", "  If #Main; old style",
                     "    If CreateGadgetList(WindowID(#Main))", "    CreateGadgetList(WindowID(#Window_0))",
                     "  EndIf", "EndProcedure", "If #Window_0"}))
        << "the walk ends at the first gadget-list line and never leaves the procedure";
    // The name is stored in the window record and on the open line besides the texts, and the
    // three must agree.
    EXPECT_EQ(m.windows.front().constant, "#Main");
    EXPECT_EQ(openLine->constant, "#Main");
    // Four refreshes are expected, for positions 1, 4, 5 and 6.
    expectEachChangedLineAnnounced(before, m, tk);
}

}  // namespace
}  // namespace fw
