/*
 * Checks how a design model becomes source text and how window code is written into it. fileBody
 * joins the lines of the model, writeIdeOptions maintains the option lines at its end,
 * addWindowBlock writes a new window's declaration, procedure and call, and renderWindowLine
 * rewrites the arguments of an open line from the window's record. The last two depend on marks on
 * the lines: the kind tells where a gadget list or the last procedure ends, and windowLine names
 * the window a line opens. Lines that are not written to the file still count in the indices used
 * here.
 */
#include "core/codegen/source_file.h"

#include <gtest/gtest.h>

#include "core/codegen/templates.h"
#include "support/line_texts.h"
#include "support/model_builder.h"

namespace fw {
namespace {

using Texts = std::vector<std::string>;
using test::appendTexts;
using test::lineAt;
using test::lineTexts;

TEST(FileBody, WritesEveryLineButMarkersAndHiddenColumns) {
    struct Case {
        const char* situation;
        std::vector<std::pair<std::string, GadgetKind>> lines;
        std::string expected;
    };
    const auto plain = GadgetKind::Plain;
    // The last entry of the list gets no break unless it is empty. Skipped entries still count as
    // entries: in marker-last the marker is the last one, so "a" keeps its CR LF, while a list
    // holding "a" alone would give just "a".
    const Case cases[] = {
        {"empty-list", {}, ""},
        {"one-line", {{"End", plain}}, "End"},
        {"last-line-without-break", {{"a", plain}, {"b", plain}}, "a\r\nb"},
        // An empty last line is ended, so that reading the text gives it back.
        {"last-line-empty", {{"End", plain}, {"", plain}}, "End\r\n\r\n"},
        {"only-an-empty-line", {{"", plain}}, "\r\n"},
        {"marker-skipped", {{"a", plain}, {"", GadgetKind::GadgetListEnd}, {"b", plain}}, "a\r\nb"},
        {"marker-last", {{"a", plain}, {"", GadgetKind::GadgetListEnd}}, "a\r\n"},
        {"bytes-kept", {{"  \x93T\xE9st\x94\t;", plain}, {"x", plain}}, "  \x93T\xE9st\x94\t;\r\nx"},
    };
    // Lines are appended one by one instead of through appendTexts, because each needs its own
    // kind.
    for (const Case& c : cases) {
        DesignModel m;
        for (const auto& [text, kind] : c.lines) {
            DesignLine l;
            l.text = text;
            l.kind = kind;
            m.lines.append(l);
        }
        EXPECT_EQ(fileBody(m), c.expected) << c.situation;
    }
}

TEST(FileBody, SkipsTheHiddenFirstColumn) {
    DesignModel m;
    appendTexts(m, {"  ListIconGadget(#ListIcon_0, 0, 0, 9, 9, \"Name\", 100)", "",
                    "  AddGadgetColumn(#ListIcon_0, 2, \"Size\", 50)"});
    lineAt(m, 1)->firstColumn = 1;
    lineAt(m, 1)->viewerNote = "; Column 1";
    EXPECT_EQ(fileBody(m),
              "  ListIconGadget(#ListIcon_0, 0, 0, 9, 9, \"Name\", 100)\r\n  AddGadgetColumn(#ListIcon_0, 2, \"Size\", 50)");
}

TEST(WriteIdeOptions, NewProjectGetsHeadingAndThreeLines) {
    DesignModel m;
    appendTexts(m, {"End", ""});
    // The other two options keep their defaults, which the expected lines show as 1 for the
    // bitmaps and 0 for the skins.
    m.options.useAnyMode = 1;
    writeIdeOptions(m);
    EXPECT_EQ(lineTexts(m), (Texts{"End", "", "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621",
                                   "; FW_UseKX_Any = 1", "; FW_IncludeBinaryBitmaps = 1", "; FW_IncludeXPskins = 0"}));
    // Skips the two lines of the source itself; the heading counts as an option line like the
    // three settings.
    for (auto it = std::next(m.lines.begin(), 2); it != m.lines.end(); ++it) EXPECT_EQ(it->optionLine, 1);
    EXPECT_EQ(m.lines.current()->text, "") << "the current line stays";

    // Two values change before the second call, so the lines have to be found and rewritten:
    // appending them again would give ten lines instead of six.
    m.options.useAnyMode = 0;
    m.options.includeXPSkins = 1;
    writeIdeOptions(m);
    EXPECT_EQ(lineTexts(m), (Texts{"End", "", "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621",
                                   "; FW_UseKX_Any = 0", "; FW_IncludeBinaryBitmaps = 1", "; FW_IncludeXPskins = 1"}))
        << "a second save rewrites the lines in place";
}

// The model's values win over those in the text: "FW_IncludeXPskins=1", found even without blanks
// around the =, becomes "= 0" in its old place. The two missing settings go to the end, and the
// foreign lines stay as they are.
TEST(WriteIdeOptions, ForeignBlockGetsOurLinesButNoSecondHeading) {
    DesignModel m;
    appendTexts(m, {"End", "; IDE Options = Korvex 4.20", "; CursorPosition = 3", "; FW_IncludeXPskins=1"});
    // Sets by hand the mark that writeIdeOptions gives its own lines, on everything after "End".
    for (auto it = std::next(m.lines.begin()); it != m.lines.end(); ++it) it->optionLine = 1;
    writeIdeOptions(m);
    EXPECT_EQ(lineTexts(m), (Texts{"End", "; IDE Options = Korvex 4.20", "; CursorPosition = 3",
                                   "; FW_IncludeXPskins = 0", "; FW_UseKX_Any = 0", "; FW_IncludeBinaryBitmaps = 1"}));
}

// The ordinal is the distance from the first window number, which is 1 normally and 20 in the MDI
// layout: 3 gives 2, and 21 gives 1.
TEST(WindowOrdinal, DependsOnTheLayout) {
    DesignModel m;
    EXPECT_EQ(windowOrdinal(m, 1), 0);
    EXPECT_EQ(windowOrdinal(m, 3), 2);
    m.mdiLayout = true;
    EXPECT_EQ(windowOrdinal(m, 20), 0);
    EXPECT_EQ(windowOrdinal(m, 21), 1);
}

// The constant template as the reader leaves it: the open line marked, the
// end of its gadget list after it and its EndProcedure marked as the last.
DesignModel constantProject() {
    DesignModel m;
    for (const std::string& text : templateLines(false)) {
        DesignLine l;
        l.text = text;
        m.lines.append(l);
    }
    DesignWindow w;
    w.number = 1;
    w.constant = "#Window_0";
    m.windows.append(w);
    // Index 10 is the open line of the template, so a line added to the template above it has to
    // be followed up here.
    auto open = lineAt(m, 10);
    open->kind = GadgetKind::Window;
    open->windowLine = 1;
    open->windowNumber = 1;
    open->constant = "#Window_0";
    DesignLine end;
    end.kind = GadgetKind::GadgetListEnd;
    end.windowNumber = 1;
    // The marker takes index 11 and pushes the rest down by one, so the EndProcedure at 13 in the
    // template is reached as 14 below.
    m.lines.insert(std::next(open), end);
    lineAt(m, 14)->kind = GadgetKind::LastEndProcedure;
    return m;
}

TEST(AddWindowBlock, SecondConstantWindowFollowsTheFirstProcedure) {
    DesignModel m = constantProject();
    // Makes sure the marked line really is the EndProcedure before anything is built on it.
    ASSERT_EQ(lineAt(m, 14)->text, "EndProcedure");
    DesignWindow w;
    w.number = 2;
    w.constant = "#Window_1";
    w.title = "Second";
    w.x = 10;
    w.y = 20;
    w.width = 300;
    w.height = 150;
    w.flagBits = 0xCC0000;
    m.windows.append(w);
    addWindowBlock(m, w);
    // The new enumeration entry at index 3 moves all later lines down by one, so the first
    // EndProcedure ends up at 15. The new procedure follows it, and the new call goes ahead of the
    // existing one. The empty texts at 12 and 19 are the markers that end the two gadget lists.
    const Texts expected{
        "",
        "Enumeration",
        "  #Window_0",
        "  #Window_1",
        "EndEnumeration",
        "",
        "Enumeration",
        "EndEnumeration",
        "",
        "Procedure Open_Window_0()",
        "",
        "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"Window 0\",  #KX_Window_SystemMenu | #KX_Window_SizeGadget | "
        "#KX_Window_TitleBar)",
        "",
        "",
        "  EndIf",
        "EndProcedure",
        "",
        "Procedure Open_Window_1()",
        "  If OpenWindow(#Window_1, 10, 20, 300, 150, \"Second\",  #KX_Window_SystemMenu | #KX_Window_SizeGadget | "
        "#KX_Window_TitleBar )",
        "",
        "  Endif",
        "EndProcedure",
        "",
        "Open_Window_1()",
        "",
        "Open_Window_0()",
    };
    Texts texts = lineTexts(m);
    // Cuts off the rest of the template, which is of no interest here.
    texts.resize(expected.size());
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(m.lines.current()->kind, GadgetKind::Window);
    EXPECT_EQ(m.lines.current()->windowLine, 2);
    EXPECT_EQ(lineAt(m, 15)->kind, GadgetKind::Plain) << "the first window's EndProcedure passes its mark on";
    // The mark moves to the newest procedure, so that a further window would be placed behind that
    // one.
    EXPECT_EQ(lineAt(m, 21)->kind, GadgetKind::LastEndProcedure);
    EXPECT_EQ(lineAt(m, 19)->kind, GadgetKind::GadgetListEnd);
    EXPECT_EQ(lineAt(m, 19)->windowNumber, 2);
}

// Number 21 is the second window of the MDI layout, hence Open_Window_1. The variable joins the
// existing Global line, and this form opens the window by assignment, without an If and its end.
TEST(AddWindowBlock, AnyWindowInTheMdiLayoutIsDeclaredGlobal) {
    DesignModel m;
    m.mdiLayout = true;
    appendTexts(m, {"", "Global Window_0", "", "Procedure Open_Window_0()", "EndProcedure", "", "Open_Window_0()"});
    // Without this mark the new procedure would have no last procedure to follow.
    lineAt(m, 4)->kind = GadgetKind::LastEndProcedure;
    DesignWindow w;
    w.number = 21;
    w.constant = "Window_1";
    w.title = "T";
    w.width = 50;
    w.height = 40;
    w.useAny = 1;
    m.windows.append(w);
    addWindowBlock(m, w);
    EXPECT_EQ(lineTexts(m), (Texts{"", "Global Window_0, Window_1", "", "Procedure Open_Window_0()", "EndProcedure", "",
                                   "Procedure Open_Window_1()",
                                   "Window_1 = OpenWindow(#KX_Any, 0, 0, 50, 40, \"T\", 0)", "", "EndProcedure", "",
                                   "Open_Window_1()", "", "Open_Window_0()"}));
    EXPECT_EQ(m.lines.current()->globalSlot, 2) << "the open line is indexed as the variable's owner";
}

TEST(RenderWindowLine, RewritesArgumentsAndKeepsPrefixAndComment) {
    struct Case {
        const char* situation;
        std::string text;
        int16_t useAny;
        uint32_t flags;
        std::string extra;
        std::string expected;
    };
    // In the constant form whatever stands before OpenWindow is kept, so the first case holds on
    // to its two blanks although indent has four. In the #KX_Any form the start is built anew from
    // indent and the variable's name. Flags of 0 are written as a plain 0, and extra arguments
    // follow them when there are some.
    const Case cases[] = {
        {"constant-prefix-survives", "  If OpenWindow(#Old, 1, 1, 1, 1, \"x\", 0) ; =FW_Locked", 0, 0, "",
         "  If OpenWindow(#Main, 5, 6, 70, 80, \"Title; here\", 0); =FW_Locked"},
        {"screen-centred", "  If OpenWindow(#Main, 0, 0, 0, 0, \"\", 0)", 0, 0x1, "",
         "  If OpenWindow(#Main, 5, 6, 70, 80, \"Title; here\",  #KX_Window_ScreenCentered )"},
        {"extra-arguments", "x = 1 : If OpenWindow(#Main, 0, 0, 0, 0, \"\", 0, WindowID(#P))", 0, 0, "WindowID(#P)",
         "x = 1 : If OpenWindow(#Main, 5, 6, 70, 80, \"Title; here\", 0, WindowID(#P))"},
        {"any-form", "Main = OpenWindow(#KX_Any, 0, 0, 0, 0, \"\", 0)", 1, 0xCC0000, "",
         "    Main = OpenWindow(#KX_Any, 5, 6, 70, 80, \"Title; here\",  #KX_Window_SystemMenu | "
         "#KX_Window_SizeGadget | #KX_Window_TitleBar )"},
    };
    for (const Case& c : cases) {
        DesignModel m;
        DesignWindow w;
        w.number = 1;
        w.constant = c.useAny ? "Main" : "#Main";
        // The semicolon belongs to the title and must not be taken for the start of a comment.
        w.title = "Title; here";
        w.x = 5, w.y = 6, w.width = 70, w.height = 80;
        w.flagBits = c.flags;
        w.extraArgs = c.extra;
        w.useAny = c.useAny;
        m.windows.append(w);
        DesignLine open;
        open.kind = GadgetKind::Window;
        open.windowLine = 1;
        open.text = c.text;
        open.indent = "    ";
        // renderWindowLine works on the current line, so the test counts on append making the new
        // line current.
        m.lines.append(open);
        EXPECT_TRUE(renderWindowLine(m)) << c.situation;
        EXPECT_EQ(m.lines.current()->text, c.expected) << c.situation;
    }
}

// The line is tied to a window, so the text alone decides. "Open_Window_0" is not an OpenWindow
// call, and a call inside a comment does not count.
TEST(RenderWindowLine, LeavesLinesWithoutAnOpenCallAlone) {
    for (const std::string text : {"Procedure Open_Window_0()", "; If OpenWindow(#W, 0, 0, 0, 0, \"\", 0)"}) {
        DesignModel m;
        DesignWindow w;
        w.number = 1;
        m.windows.append(w);
        appendTexts(m, {text});
        m.lines.currentItem().windowLine = 1;
        EXPECT_FALSE(renderWindowLine(m)) << text;
        EXPECT_EQ(m.lines.current()->text, text);
    }
}

}  // namespace
}  // namespace fw
