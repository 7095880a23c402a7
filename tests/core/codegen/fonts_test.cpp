/*
 * Checks how fonts, and in the last test pictures, are written into a project. applyFont works on
 * the selected gadgets of the current window: it enters the font in the model's table, declares it
 * on a "Global" line, puts a "SetGadgetFont" line below each gadget, removes repeated declarations
 * and tells the toolkit. The first tests call it on a hand-built model and compare lines and
 * notifications. The later ones go through Project: they open a file, edit it, save it, open the
 * result in a second project and compare the two designs, and some then undo everything and
 * compare the bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/codegen/fonts_images.h"
#include "core/design/project.h"
#include "core/model/design_model.h"
#include "support/line_texts.h"
#include "support/model_builder.h"
#include "support/model_compare.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using Texts = std::vector<std::string>;

// The line comes out selected and on window 1, the current window of the models here, so applyFont
// will include it. A test that wants a gadget left out has to clear selected or pass another
// window.
DesignLine gadget(GadgetKind kind, const std::string& constant, const std::string& text, int32_t window = 1) {
    DesignLine l = test::object(kind, window, constant);
    l.text = text;
    l.indent = "  ";
    l.selected = 1;
    return l;
}

// A #KX_Any project with two buttons on window 1, both selected.
struct AnyProject : ::testing::Test {
    DesignModel m;
    test::RecordingToolkit tk;
    DesignModel::LineIter button0, button1;

    // The indexes matter to the tests: names at 1, a blank at 2, the procedure at 3, the window at
    // 5, Button_0 at 6 and Button_1 at 7. GadgetListEnd closes the window's objects at 8.
    void SetUp() override {
        m.currentWindowNumber = 1;
        test::appendTexts(m, {"", "Global Window_0, Button_0, Button_1", "", "Procedure Open_Window_0()", ""});
        DesignLine open;
        open.kind = GadgetKind::Window;
        open.windowNumber = 1;
        open.windowLine = 1;
        open.constant = "Window_0";
        open.text = "  Window_0 = OpenWindow(#KX_Any, 5, 5, 400, 200, \"Window 0\", 0)";
        m.lines.append(open);
        button0 = m.lines.append(gadget(GadgetKind::Button, "Button_0", "  Button_0 = ButtonGadget(#KX_Any, 1, 1, 9, 9, \"\")"));
        button1 = m.lines.append(gadget(GadgetKind::Button, "Button_1", "  Button_1 = ButtonGadget(#KX_Any, 2, 2, 9, 9, \"\")"));
        DesignLine end;
        end.kind = GadgetKind::GadgetListEnd;
        end.windowNumber = 1;
        m.lines.append(end);
        test::appendTexts(m, {"EndProcedure", "", "Open_Window_0()"});
        m.lines.setCurrent(button0);
    }
};

TEST_F(AnyProject, OneBoldFontOnTwoButtonsIsDeclaredOnce) {
    EXPECT_TRUE(applyFont(m, "Arial", 10, 0x100, 0xFF, &tk));
    EXPECT_EQ(test::lineTexts(m), (Texts{
                                      "",
                                      "Global Window_0, Button_0, Button_1",
                                      "Global FontID1 = LoadFont(1, \"Arial\", 10, #KX_Font_Bold)",
                                      "",
                                      "Procedure Open_Window_0()",
                                      "",
                                      "  Window_0 = OpenWindow(#KX_Any, 5, 5, 400, 200, \"Window 0\", 0)",
                                      "  Button_0 = ButtonGadget(#KX_Any, 1, 1, 9, 9, \"\")",
                                      "  SetGadgetFont(Button_0, FontID1)",
                                      "  Button_1 = ButtonGadget(#KX_Any, 2, 2, 9, 9, \"\")",
                                      "  SetGadgetFont(Button_1, FontID1)",
                                      "",
                                      "EndProcedure",
                                      "",
                                      "Open_Window_0()",
                                  }));
    ASSERT_EQ(m.fonts.size(), 1u);
    EXPECT_EQ(m.fonts[0].name, "Arial");
    EXPECT_EQ(button1->fontName, "Arial");
    EXPECT_EQ(button1->fontSize, 10);
    EXPECT_EQ(button1->fontStyle, 0x100u);
    // The colour is kept on the gadget's line only; none of the written lines contains it.
    EXPECT_EQ(button1->fontColor, 0xFFu);
    EXPECT_EQ(m.lines.current(), button0);
    // The numbers are line indexes at the moment of the call. The new declaration moves Button_0
    // from 6 to 7, and its font line at 8 then moves Button_1 to 9. The table entry is reported
    // first and the changed lines last, once for the whole edit.
    EXPECT_EQ(tk.transcript,
              (Texts{"fontAdded 1", "previewFontChanged 7", "previewFontChanged 9", "linesChanged"}));
}

TEST_F(AnyProject, SecondFontReplacesTheFontLineAndKeepsTheFirstDeclaration) {
    applyFont(m, "Arial", 10, 0x100, 0);
    // Only Button_0 gets the second font. Button_1 still uses FontID1, so that declaration has to
    // stay.
    button1->selected = 0;
    tk.transcript.clear();
    EXPECT_TRUE(applyFont(m, "Courier", 12, 0, 0, &tk));
    const Texts t = test::lineTexts(m);
    // The new declaration goes below the last one of the group, which keeps the fonts in the order
    // of their numbers.
    EXPECT_EQ(Texts(t.begin() + 1, t.begin() + 4),
              (Texts{"Global Window_0, Button_0, Button_1",
                     "Global FontID1 = LoadFont(1, \"Arial\", 10, #KX_Font_Bold)",
                     "Global FontID2 = LoadFont(2, \"Courier\", 12)"}));
    EXPECT_EQ(std::count(t.begin(), t.end(), "  SetGadgetFont(Button_0, FontID2)"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "  SetGadgetFont(Button_0, FontID1)"), 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "  SetGadgetFont(Button_1, FontID1)"), 1);
    EXPECT_TRUE(tk.saw("fontAdded 2"));
}

// The first call passes no toolkit, so a "fontAdded 1" in the transcript could only come from the
// second call entering the font again. A font already in the table is found there, and the old
// lines are replaced by equal ones.
TEST_F(AnyProject, SameFontAppliedTwiceLeavesOneLineOfEach) {
    applyFont(m, "Arial", 10, 0, 0);
    const Texts once = test::lineTexts(m);
    applyFont(m, "Arial", 10, 0, 0, &tk);
    EXPECT_EQ(test::lineTexts(m), once);
    EXPECT_EQ(m.fonts.size(), 1u);
    EXPECT_FALSE(tk.saw("fontAdded 1"));
}

TEST_F(AnyProject, DefaultFontRemovesTheFontLineOnly) {
    applyFont(m, "Arial", 10, 0, 0);
    tk.transcript.clear();
    // An empty name stands for the default font: the gadget's font line goes and nothing is
    // declared for it.
    EXPECT_TRUE(applyFont(m, "", 0, 0, 0, &tk));
    const Texts t = test::lineTexts(m);
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& s) { return s.find("SetGadgetFont") != s.npos; }), 0);
    // A declaration nobody uses any more stays.
    EXPECT_EQ(t[2], "Global FontID1 = LoadFont(1, \"Arial\", 10)");
    EXPECT_EQ(button0->fontName, "");
    EXPECT_EQ(m.fonts.size(), 1u);
    // The declaration at index 2 is still there, so Button_0 is at 7. Its font line is already
    // gone when Button_1 is reported, which therefore is at 8 and not at 9 as it was when the font
    // was set.
    EXPECT_EQ(tk.transcript, (Texts{"previewFontChanged 7", "previewFontChanged 8", "linesChanged"}));
}

// Only Button_1 is selected. Its search for an old font line must compare the whole name, or it
// would also take the line of Button_10, which stands higher up and begins with the same letters.
// Its own old line has to be replaced, so one of each is left.
TEST_F(AnyProject, FontLineOfAnotherGadgetWithALongerNameStays) {
    DesignLine ten = gadget(GadgetKind::Button, "Button_10", "  Button_10 = ButtonGadget(#KX_Any, 3, 3, 9, 9, \"\")");
    ten.selected = 0;
    // Both insertions go in front of Button_0, so the font line ends up between Button_10 and
    // Button_0, directly below the gadget it belongs to.
    auto it = m.lines.insert(button0, ten);
    m.lines.insert(button0, gadget(GadgetKind::Plain, "", "  SetGadgetFont(Button_10, FontID1)"));
    m.lines.insert(std::next(button1), gadget(GadgetKind::Plain, "", "  SetGadgetFont(Button_1, FontID1)"));
    m.lines.setCurrent(it);
    button0->selected = 0;
    applyFont(m, "Arial", 10, 0, 0);
    const Texts t = test::lineTexts(m);
    EXPECT_EQ(std::count(t.begin(), t.end(), "  SetGadgetFont(Button_10, FontID1)"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "  SetGadgetFont(Button_1, FontID1)"), 1);
}

TEST_F(AnyProject, HandWrittenDuplicateDeclarationsAreRemoved) {
    // Four declarations are put between the blank line and the procedure. The second one for
    // FontID1 differs in size and has a comment, so comparing whole lines would not find it; the
    // number on the line has to decide.
    auto procedure = test::lineAt(m, 3);
    m.lines.insert(procedure, gadget(GadgetKind::Plain, "", "Global FontID1 = LoadFont(1, \"Arial\", 10)"));
    m.lines.insert(procedure, gadget(GadgetKind::Plain, "", "Global FontID1 = LoadFont(1, \"Arial\", 11) ; again"));
    m.lines.insert(procedure, gadget(GadgetKind::Plain, "", "Global FontID7 = LoadFont(7, \"Unused\", 8)"));
    m.lines.insert(procedure, gadget(GadgetKind::Plain, "", "Global FontID7 = LoadFont(7, \"Unused\", 8)"));
    button1->selected = 0;
    applyFont(m, "Arial", 10, 0, 0);
    const Texts t = test::lineTexts(m);
    EXPECT_EQ(std::count_if(t.begin(), t.end(),
                            [](const std::string& s) { return s.rfind("Global FontID1 = LoadFont(", 0) == 0; }),
              1);
    // Index 2 is right below the line of names and above the blank line, where applyFont puts a
    // new declaration. The copies written by hand stood below the blank line.
    EXPECT_EQ(t[2], "Global FontID1 = LoadFont(1, \"Arial\", 10)");
    // Only fonts a gadget uses are cleaned.
    EXPECT_EQ(std::count(t.begin(), t.end(), "Global FontID7 = LoadFont(7, \"Unused\", 8)"), 2);
}

// Every gadget that takes a font adds a declaration, and the copies go
// again; "Global" lines further down keep their right ordinal.
TEST_F(AnyProject, GlobalLinesBelowRemovedDuplicatesAreNumberedAgain) {
    // Inserted in front of the procedure, the list declaration lands at index 3 below the existing
    // blank line, followed by a blank line of its own. It is thus the second "Global" line before
    // the font is set.
    auto procedure = test::lineAt(m, 3);
    m.lines.insert(procedure, gadget(GadgetKind::Plain, "", "Global NewList Items.s()"));
    m.lines.insert(procedure, gadget(GadgetKind::Plain, "", ""));
    applyFont(m, "Arial", 10, 0, 0);
    const Texts t = test::lineTexts(m);
    ASSERT_EQ(Texts(t.begin() + 1, t.begin() + 5), (Texts{"Global Window_0, Button_0, Button_1",
                                                        "Global FontID1 = LoadFont(1, \"Arial\", 10)", "",
                                                        "Global NewList Items.s()"}));
    EXPECT_EQ(test::lineAt(m, 4)->globalLine, 3);
}

// The hidden first column belongs right below its ListIcon, where reading
// the file puts it again.
TEST_F(AnyProject, FontLineOfAListIconGoesBelowItsFirstColumn) {
    DesignLine listIcon = gadget(GadgetKind::ListIcon, "ListIcon_0",
                                 "  ListIcon_0 = ListIconGadget(#KX_Any, 3, 3, 99, 99, \"Name\", 100)");
    // The column is tied to its list by this number, which its parentId repeats.
    listIcon.containerId = 4;
    auto list = m.lines.insert(std::next(button1), listIcon);
    DesignLine first = test::object(GadgetKind::ListIconColumn, 1, "");
    first.parentId = 4;
    first.firstColumn = 1;
    auto column = m.lines.insert(std::next(list), first);
    button0->selected = button1->selected = 0;
    applyFont(m, "Arial", 10, 0, 0);
    // The column must still follow the list directly, with the font line only after it. Put
    // straight below the list, the font line would separate the two.
    EXPECT_EQ(std::next(list), column);
    EXPECT_EQ(std::next(column)->text, "  SetGadgetFont(ListIcon_0, FontID1)");
}

// All the inserted lines are selected, so selection is not what keeps them out: it is their kind,
// or for the last one its window, 2 instead of the current 1.
TEST_F(AnyProject, KindsWithoutFontsAndOtherWindowsAreLeftAlone) {
    button0->selected = 0;
    button1->selected = 0;
    const GadgetKind kinds[] = {GadgetKind::PanelTab, GadgetKind::Web,    GadgetKind::ButtonImage,
                                GadgetKind::TrackBar, GadgetKind::ProgressBar, GadgetKind::Image,
                                GadgetKind::ListIconColumn, GadgetKind::StatusBarField, GadgetKind::Reserved106};
    for (GadgetKind k : kinds) m.lines.insert(button1, gadget(k, "G", "  G = x()"));
    m.lines.insert(button1, gadget(GadgetKind::Button, "Other", "  Other = ButtonGadget()", 2));
    const Texts before = test::lineTexts(m);
    EXPECT_FALSE(applyFont(m, "Arial", 10, 0, 0, &tk));
    EXPECT_EQ(test::lineTexts(m), before);
    // The table must stay empty too. Entering the font before knowing whether a gadget takes it
    // would leave an entry that no line uses.
    EXPECT_TRUE(m.fonts.empty());
    EXPECT_TRUE(tk.transcript.empty());
}

// There is no "Global" line to follow, so the declaration goes above the procedure and brings a
// blank line with it. The enumeration blocks above are not touched.
TEST(FontDeclaration, ConstantProjectGetsItsOwnLineAboveTheProcedure) {
    DesignModel m;
    m.currentWindowNumber = 1;
    test::appendTexts(m, {"", "Enumeration", "  #Window_0", "EndEnumeration", "", "Enumeration", "  #Button_0",
                          "EndEnumeration", "", "Procedure Open_Window_0()", "", "  If OpenWindow(#Window_0)"});
    // The text begins with four blanks, but the helper sets the indent field to two, and the
    // expected font line has two.
    auto b = m.lines.append(gadget(GadgetKind::Button, "#Button_0", "    ButtonGadget(#Button_0, 1, 1, 9, 9, \"\")"));
    test::appendTexts(m, {"  Endif", "EndProcedure"});
    m.lines.setCurrent(b);
    // The bits 0x200 and 0x4 come out as italic and underline, joined by " | " in the declaration.
    applyFont(m, "Tahoma", 8, 0x200 | 0x4, 0);
    EXPECT_EQ(test::lineTexts(m), (Texts{
                                      "",
                                      "Enumeration",
                                      "  #Window_0",
                                      "EndEnumeration",
                                      "",
                                      "Enumeration",
                                      "  #Button_0",
                                      "EndEnumeration",
                                      "",
                                      "Global FontID1 = LoadFont(1, \"Tahoma\", 8, #KX_Font_Italic | #KX_Font_Underline)",
                                      "",
                                      "Procedure Open_Window_0()",
                                      "",
                                      "  If OpenWindow(#Window_0)",
                                      "    ButtonGadget(#Button_0, 1, 1, 9, 9, \"\")",
                                      "  SetGadgetFont(#Button_0, FontID1)",
                                      "  Endif",
                                      "EndProcedure",
                                  }));
}

TEST(FontDeclaration, StyleTexts) {
    // The names are written in the fixed order bold (0x100), italic (0x200), underline (0x4). A
    // bit that has no name, such as 0x8, is left out, and if nothing remains the fourth argument
    // is left out as well instead of being written empty.
    struct Case {
        const char* situation;
        uint32_t style;
        const char* expected;
    } cases[] = {
        {"plain-has-no-fourth-argument", 0, "Global FontID3 = LoadFont(3, \"Arial\", 9)"},
        {"bold-underline", 0x104, "Global FontID3 = LoadFont(3, \"Arial\", 9, #KX_Font_Bold | #KX_Font_Underline)"},
        {"all-three", 0x304,
         "Global FontID3 = LoadFont(3, \"Arial\", 9, #KX_Font_Bold | #KX_Font_Italic | #KX_Font_Underline)"},
        {"unknown-bits-only", 0x8, "Global FontID3 = LoadFont(3, \"Arial\", 9)"},
    };
    for (const Case& c : cases) EXPECT_EQ(fontDeclarationLine(3, "Arial", 9, c.style), c.expected) << c.situation;
}

// Font numbers count from 1, so 0 is free to mean no font: addFont returns it for an empty name
// and findFont for a font that is not in the table. Asking again for a known font gives its old
// number without another notification, which is why the transcript has two entries for four calls.
TEST(FontTable, SameNameSizeAndStyleIsOneEntry) {
    DesignModel m;
    test::RecordingToolkit tk;
    EXPECT_EQ(addFont(m, "Arial", 10, 0, &tk), 1);
    EXPECT_EQ(addFont(m, "Arial", 10, 0x100, &tk), 2);
    EXPECT_EQ(addFont(m, "Arial", 10, 0, &tk), 1);
    EXPECT_EQ(addFont(m, "", 10, 0, &tk), 0);
    EXPECT_EQ(findFont(m, "Arial", 11, 0), 0);
    EXPECT_EQ(tk.transcript, (Texts{"fontAdded 1", "fontAdded 2"}));
}

TEST(FontDeclaration, NeverGoesAmongAWindowsObjects) {
    // A hand-written file may hold a Global line among the objects of a
    // window, with no procedure above it: declarations put after it would
    // push a gadget's font line out of the few lines reading looks through.
    const std::string file =
        "Global Counter\r\n"
        "Global FontID1 = LoadFont(1, \"Arial\", 10)\r\n"
        "If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n"
        "  ButtonGadget(#Button_0, 10, 10, 80, 24, \"A\")\r\n"
        "  Global Total\r\n"
        "  SetGadgetFont(#Button_0, FontID1)\r\n"
        "  ButtonGadget(#Button_1, 10, 40, 80, 24, \"B\")\r\n"
        "EndIf\r\n";
    test::RecordingToolkit tk;
    Project project(tk, tk);
    project.openBytes(file);
    // The iterator is taken once and used for three edits, each of which may insert lines above
    // it. The list has to keep it valid throughout.
    const auto second = std::find_if(project.model().lines.begin(), project.model().lines.end(),
                                     [](const DesignLine& l) { return l.constant == "#Button_1"; });
    // Size is part of what makes a font, so each pass needs a declaration of its own. The loop
    // thus adds lines several times, where a single one might still leave the font line of
    // #Button_0 within reach.
    for (int size : {11, 12, 13}) ASSERT_TRUE(project.setFont(second, {"Tahoma", size, 0, 0}));
    test::RecordingToolkit again;
    Project reopened(again, again);
    reopened.openBytes(project.fileBytes());
    EXPECT_EQ(test::designDifference(project.model(), reopened.model()), "");
}

// The same for an enumeration entry: a block a hand-written file keeps
// among a window's objects takes none, or a new window's constant would
// push the gadget's font line out of reach.
TEST(FontDeclaration, NoEnumerationEntryGoesAmongAWindowsObjects) {
    const std::string file =
        "Global FontID1 = LoadFont(1, \"Arial\", 10)\r\n"
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n"
        "    ButtonGadget(#Button_0, 10, 10, 80, 24, \"A\")\r\n"
        "Enumeration\r\n"
        "  #Extra\r\n"
        "EndEnumeration\r\n"
        "    SetGadgetFont(#Button_0, FontID1)\r\n"
        "  EndIf\r\n"
        "EndProcedure\r\n";
    test::RecordingToolkit tk;
    Project project(tk, tk);
    project.openBytes(file);
    // This gadget's font line stands four lines below it, behind the block. One more entry in that
    // block would make it five.
    const auto button = std::find_if(project.model().lines.begin(), project.model().lines.end(),
                                     [](const DesignLine& l) { return l.constant == "#Button_0"; });
    // Reading must have found the font to begin with. Otherwise both designs could lack it, and
    // the comparison at the end would pass without testing anything.
    ASSERT_EQ(button->fontName, "Arial");
    // A new window needs a constant, and the only enumeration block in the file is the one among
    // the objects. The result is 0 when no window was made.
    ASSERT_NE(project.addWindow("Second", 200, 100, 0), 0);
    test::RecordingToolkit again;
    Project reopened(again, again);
    reopened.openBytes(project.fileBytes());
    EXPECT_EQ(test::designDifference(project.model(), reopened.model()), "") << project.fileBytes();
}

// A hand-written file may give two gadgets one name. Each font line then
// belongs to the nearer of them above it, as the later call makes the
// gadget the font goes to; setting, renaming and deleting one of them
// leaves the other's font as it was, and the file reads back as the
// designer shows it.
TEST(FontsOfObjectsSharingAName, EachKeepsItsOwnFontLine) {
    using Line = Project::Line;
    const std::string file =
        "Global FontID1 = LoadFont(1, \"Arial\", 10)\r\n"
        "\r\n"
        "Procedure Open_Window_0()\r\n"
        "  If OpenWindow(#Window_0, 5, 5, 400, 300, \"W\", 0)\r\n"
        "    ButtonGadget(#B, 10, 10, 100, 25, \"One\")\r\n"
        "    SetGadgetFont(#B, FontID1)\r\n"
        "    ButtonGadget(#B, 10, 40, 100, 25, \"Two\")\r\n"
        "  EndIf\r\n"
        "EndProcedure\r\n";
    const FontChoice tahoma{"Tahoma", 12, 0, 0};
    // The edit gets both buttons as iterators, because the name they share cannot tell them apart.
    struct Case {
        const char* situation;
        std::function<bool(Project&, Line first, Line second)> edit;
        const char* firstFont;  // as the designer shows it afterwards
        // A null pointer means that the second button has been deleted, so its line must not be
        // read any more.
        const char* secondFont;
    };
    const Case cases[] = {
        {"as-read", [](Project&, Line, Line) { return true; }, "Arial", ""},
        {"font-set-on-the-second", [&](Project& p, Line, Line second) { return p.setFont(second, tahoma); },
         "Arial", "Tahoma"},
        {"font-set-on-the-first", [&](Project& p, Line first, Line) { return p.setFont(first, tahoma); }, "Tahoma",
         ""},
        {"second-renamed-with-a-font",
         [&](Project& p, Line, Line second) {
             // The font is set first so that there is a font line to carry over to the new name.
             // Without it the rename would have nothing to lose.
             if (!p.setFont(second, tahoma)) return false;
             // Caption, position and size are taken over unchanged, so the rename is what makes
             // applyObjectProperties report a change.
             Project::ObjectFields f{false, "#C", "Two", "", "", second->x, second->y, second->width, second->height,
                                     0, 0, 0, std::nullopt, std::nullopt};
             return p.applyObjectProperties(second, f).changed;
         },
         "Arial", "Tahoma"},
        {"first-renamed", [](Project& p, Line first, Line) {
             // The font of the first button comes from the file here. Its font line has to follow
             // the new name, and must not be left behind to be read as the font of another #B.
             Project::ObjectFields f{false, "#A", "One", "", "", first->x, first->y, first->width, first->height,
                                     0, 0, 0, std::nullopt, std::nullopt};
             return p.applyObjectProperties(first, f).changed;
         },
         "Arial", ""},
        {"second-deleted-with-a-font",
         [&](Project& p, Line, Line second) {
             return p.setFont(second, tahoma) && p.select(second, true) && p.deleteSelection();
         },
         "Arial", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::RecordingToolkit tk;
        Project p(tk, tk);
        p.openBytes(file);
        // Undoing is measured against what the project saves before the edit and not against the
        // text above, since saving may write more than the file held.
        const std::string opened = p.fileBytes();
        std::vector<Line> buttons;
        // The buttons are collected in file order, so index 0 is the one with the font line
        // directly below it.
        for (auto it = p.model().lines.begin(); it != p.model().lines.end(); ++it)
            if (it->isObject && it->kind == GadgetKind::Button) buttons.push_back(it);
        ASSERT_EQ(buttons.size(), 2u);
        ASSERT_TRUE(c.edit(p, buttons[0], buttons[1]));
        EXPECT_EQ(buttons[0]->fontName, c.firstFont);
        // After the deletion the iterator of the second button may point to a line that is gone,
        // so it is used only when a font is expected.
        if (c.secondFont) {
            EXPECT_EQ(buttons[1]->fontName, c.secondFont);
        }
        test::RecordingToolkit again;
        Project reopened(again, again);
        reopened.openBytes(p.fileBytes());
        EXPECT_EQ(test::designDifference(p.model(), reopened.model()), "");
        while (p.canUndo()) p.undo();
        // Some cases consist of two or three edits, so undo runs until nothing is left. For the
        // case without an edit the loop does not run at all.
        EXPECT_EQ(p.fileBytes(), opened);
    }
}

// A file indented with tabs: the lines the designer looks for (a gadget's
// font line, a picture's label and data, the font and picture declarations)
// are the lines reading finds, whatever blanks stand before them; each edit
// reads back as the designer shows it, and undoing it gives the file back.
TEST(TabIndentedFile, EditsOfFontsAndPicturesReadBackAsShown) {
    // Blanks differ in depth on purpose: one tab before the declarations and the label, two before
    // the gadgets and the "IncludeBinary" line. The options at the end belong to the text, as the
    // file must be written back byte for byte, without a line break after the last line.
    const std::string file =
        "\tGlobal FontID1 = LoadFont(1, \"Arial\", 10)\r\n"
        "\tGlobal Image1\r\n"
        "\tImage1= CatchImage(#KX_Any, ?Image1)\r\n"
        "\r\n"
        "\tDataSection\r\n"
        "\tImage1:\r\n"
        "\t\tIncludeBinary \"pics/a.png\"\r\n"
        "\tEndDataSection\r\n"
        "\r\n"
        "Procedure Open_Main()\r\n"
        "\tIf OpenWindow(#Main, 100, 80, 420, 320, \"Stock\", #KX_Window_SystemMenu)\r\n"
        "\t\tTextGadget(#Title, 10, 10, 200, 20, \"Items\")\r\n"
        "\t\tSetGadgetFont(#Title, FontID1)\r\n"
        "\t\tButtonGadget(#Add, 10, 40, 90, 28, \"Add\")\r\n"
        "\t\tImageGadget(#Pic, 10, 80, 32, 24, ImageID(Image1))\r\n"
        "\tEndIf\r\n"
        "EndProcedure\r\n"
        "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n"
        "; FW_UseKX_Any = 0\r\n"
        "; FW_IncludeBinaryBitmaps = 1\r\n"
        "; FW_IncludeXPskins = 0";
    // Looks the object up again on each call. It gives the end of the list when there is none, and
    // the callers use the result unchecked, so only names that are in the file may be asked for.
    auto named = [](const Project& p, const std::string& name) {
        const auto& lines = p.model().lines;
        return std::find_if(lines.begin(), lines.end(),
                            [&](const DesignLine& l) { return l.isObject && l.constant == name; });
    };
    const FontChoice tahoma{"Tahoma", 12, 0, 0}, courier{"Courier New", 9, 0x100, 0};
    struct Case {
        const char* situation;
        std::function<bool(Project&)> edit;
    };
    // #Title has a font line from the start, so its old tab-indented line must be found and
    // replaced or removed. #Add has none, and the second of its two fonts has to replace the line
    // that the first one wrote.
    const Case cases[] = {
        {"font-set-where-a-font-line-stands", [&](Project& p) { return p.setFont(named(p, "#Title"), tahoma); }},
        {"font-set-twice",
         [&](Project& p) { return p.setFont(named(p, "#Add"), tahoma) && p.setFont(named(p, "#Add"), courier); }},
        {"default-font-where-a-font-line-stands",
         [&](Project& p) { return p.setFont(named(p, "#Title"), FontChoice{"", 0, 0, 0}); }},
        {"picture-changed", [&](Project& p) { return p.setImage(named(p, "#Pic"), "pics/b.png"); }},
        {"picture-deleted", [&](Project& p) { return p.select(named(p, "#Pic"), true) && p.deleteSelection(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::RecordingToolkit tk;
        // The toolkit answers from this table instead of reading files. a.png has the 32 by 24
        // that the file gives #Pic, while b.png differs from it in both directions.
        tk.pictures["pics/a.png"] = Picture{0, 32, 24};
        tk.pictures["pics/b.png"] = Picture{0, 48, 40};
        Project p(tk, tk);
        p.openBytes(file);
        // Opening and saving must change nothing. Only then can the comparison after undoing use
        // the file itself.
        ASSERT_EQ(p.fileBytes(), file);
        // Reading takes the picture from the label however it is indented.
        ASSERT_EQ(named(p, "#Pic")->caption, "pics/a.png");
        ASSERT_EQ(named(p, "#Title")->fontName, "Arial");
        ASSERT_TRUE(c.edit(p));
        const std::string saved = p.fileBytes();
        test::RecordingToolkit again;
        // The second project has to know the same pictures, or a difference could come from the
        // toolkit and not from the saved lines.
        again.pictures = tk.pictures;
        Project reopened(again, again);
        reopened.openBytes(saved);
        EXPECT_EQ(test::designDifference(p.model(), reopened.model()), "") << saved;
        // Saving what was just read gives the same bytes, so the edit left nothing that reading
        // would put in order differently.
        EXPECT_EQ(reopened.fileBytes(), saved);
        // Nothing the edit replaced stays behind: one font line a gadget,
        // one label a picture number.
        for (const char* once : {"SetGadgetFont(#Title,", "SetGadgetFont(#Add,", "Image1:", "Image2:"}) {
            std::size_t count = 0;
            for (std::size_t at = saved.find(once); at != std::string::npos; at = saved.find(once, at + 1)) ++count;
            // At most one and not exactly one, because some cases leave none: the default font
            // removes the line of #Title, and #Add has no font line unless its case sets one. The
            // colon keeps "Image1:" from matching the declaration or the CatchImage line.
            EXPECT_LE(count, 1u) << once << " in\n" << saved;
        }
        while (p.canUndo()) ASSERT_TRUE(p.undo());
        // Every step must succeed on the way back, and the result is the opened file to the byte,
        // tabs included.
        EXPECT_EQ(p.fileBytes(), file);
    }
}

}  // namespace
}  // namespace fw
