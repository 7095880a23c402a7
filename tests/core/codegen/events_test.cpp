/*
 * Checks the lines that make a project handle gadget events: a block with the event list and its
 * procedures, the dispatch inside the main loop, and one procedure with its registration for each
 * gadget. addEventSupport writes the first two when the event option is on, and the tests call it
 * before addGadgetEvent, whose procedures go below the list line of that block. The Scintilla
 * lines are tested in the same way. RecordingToolkit keeps the notifications so that they can be
 * checked, and the last test goes through Project and compares the design with the one read back
 * from the saved file.
 */
#include "core/codegen/events.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/codegen/templates.h"
#include "core/design/project.h"
#include "support/line_texts.h"
#include "support/model_compare.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using Texts = std::vector<std::string>;
using test::appendTexts;
using test::lineAt;
using test::lineTexts;

// The template has 19 lines. Appending them leaves the last one current, so the first is chosen
// again, which gives the tests a known current line to compare with after an edit.
DesignModel anyTemplate(bool eventOption = true) {
    DesignModel m;
    for (const std::string& t : templateLines(true)) appendTexts(m, {t});
    m.lines.setCurrent(m.lines.begin());
    m.options.eventProcedures = eventOption ? 1 : 0;
    return m;
}

// Gives the first match, or -1 when there is none. Callers add offsets to the result without
// checking it, so they must ask for a text that is there.
std::ptrdiff_t indexOf(const DesignModel& m, const std::string& text) {
    const Texts texts = lineTexts(m);
    auto it = std::find(texts.begin(), texts.end(), text);
    return it == texts.end() ? -1 : it - texts.begin();
}

TEST(EventSupport, BlockBeforeFirstProcedureAndDispatchInTheLoop) {
    DesignModel m = anyTemplate();
    test::RecordingToolkit tk;
    EXPECT_FALSE(hasEventSupport(m));
    ASSERT_TRUE(addEventSupport(m, &tk));
    EXPECT_TRUE(hasEventSupport(m));
    EXPECT_TRUE(tk.saw("linesChanged"));
    const Texts texts = lineTexts(m);
    // The 19 template lines are followed in the sum by 28 for the block and 9 for the dispatch.
    // The block fills indexes 3 to 30, which moves the first procedure from index 3 to 31, and the
    // dispatch runs from the line after the wait to the "EndSelect" nine lines below it.
    ASSERT_EQ(texts.size(), 19u + 28u + 9u);
    EXPECT_EQ(texts[3], "Structure FormwrightGadgets");
    EXPECT_EQ(texts[8], "Global NewList EventProcedures.FormwrightGadgets()");
    EXPECT_EQ(texts[14], "    EventProcedures()\\Gadget        = Gadget");
    EXPECT_EQ(texts[30], " ");
    EXPECT_EQ(texts[31], "Procedure Open_Window_0()");
    const std::ptrdiff_t wait = indexOf(m, "  Event  = WaitWindowEvent()");
    EXPECT_EQ(texts[std::size_t(wait + 1)], "  Gadget = EventGadget()");
    EXPECT_EQ(texts[std::size_t(wait + 2)], "  Type   = EventType()");
    EXPECT_EQ(texts[std::size_t(wait + 7)], "      CallEventFunction(Window, Event, Gadget, Type)");
    EXPECT_EQ(texts[std::size_t(wait + 9)], "  EndSelect");
    EXPECT_EQ(m.lines.current(), m.lines.begin());
}

TEST(EventSupport, NothingTwiceNothingWhenOff) {
    DesignModel off = anyTemplate(false);
    EXPECT_FALSE(addEventSupport(off));
    EXPECT_EQ(off.lines.size(), 19u);

    // The return value alone would not show a repeated part, so the texts are compared as well.
    DesignModel m = anyTemplate();
    addEventSupport(m);
    const Texts once = lineTexts(m);
    EXPECT_FALSE(addEventSupport(m));
    EXPECT_EQ(lineTexts(m), once);
}

TEST(EventSupport, ProjectWithoutMainLoopGetsTheBlockOnce) {
    DesignModel m;
    m.options.eventProcedures = 1;
    appendTexts(m, {"Global Window_0", "", "Procedure Open_Window_0()", "EndProcedure", "End"});
    // The call succeeds although only the block could be written. hasEventSupport stays false
    // afterwards, so it cannot be what stops the second call: the block itself has to be
    // recognised.
    ASSERT_TRUE(addEventSupport(m));
    EXPECT_FALSE(hasEventSupport(m)) << "the dispatch line lives in the main loop";
    const std::size_t size = m.lines.size();
    EXPECT_FALSE(addEventSupport(m)) << "switching the option on again must not repeat the block";
    EXPECT_EQ(m.lines.size(), size);
}

TEST(GadgetEvent, ProceduresLandAfterTheEventListNewestFirst) {
    DesignModel m = anyTemplate();
    addEventSupport(m);
    test::RecordingToolkit tk;
    // Two lines below the procedure line is the line that opens the window. The registrations are
    // placed after the current line, so the current line decides where they land.
    auto windowLine = lineAt(m, std::size_t(indexOf(m, "Procedure Open_Window_0()") + 2));
    m.lines.setCurrent(windowLine);
    addGadgetEvent(m, "Button_0", &tk);
    // The "#" is dropped from the procedure's name but kept in the Debug text and in the
    // registration, where the gadget is named as a constant.
    addGadgetEvent(m, "#Text_0", &tk);
    EXPECT_TRUE(tk.saw("eventProcedureAdded Button_0_Event()"));
    EXPECT_TRUE(tk.saw("eventProcedureAdded Text_0_Event()"));
    EXPECT_EQ(m.lines.current(), windowLine);
    const std::ptrdiff_t list = indexOf(m, "Global NewList EventProcedures.FormwrightGadgets()");
    const Texts texts = lineTexts(m);
    // Each procedure goes directly below the list line and its blank line, so Text_0, added
    // second, stands above Button_0. A line with a single blank closes each procedure.
    const Texts expected{"Global NewList EventProcedures.FormwrightGadgets()",
                         "",
                         "Procedure Text_0_Event(Window, Event, Gadget, Type)",
                         "  Debug \"#Text_0\"",
                         "EndProcedure",
                         " ",
                         "Procedure Button_0_Event(Window, Event, Gadget, Type)",
                         "  Debug \"Button_0\"",
                         "EndProcedure",
                         " ",
                         "Procedure RegisterGadgetEvent(Gadget, *Function)"};
    EXPECT_EQ(Texts(texts.begin() + list, texts.begin() + list + std::ptrdiff_t(expected.size())), expected);
    // Both registrations were inserted right after the same current line, so they are in reverse
    // order too.
    auto after = std::next(windowLine);
    EXPECT_EQ(after->text, "RegisterGadgetEvent(#Text_0, @Text_0_Event())");
    EXPECT_EQ(std::next(after)->text, "RegisterGadgetEvent(Button_0, @Button_0_Event())");
}

// The registration is found in spite of its indentation and its trailing comment, while the one
// for B2 must stay although its name begins with B. The line with a single blank after the
// procedure is left, and a second call finds nothing more and returns false.
TEST(GadgetEvent, RemovalTakesProcedureAndRegistrationButNotTheSeparator) {
    DesignModel m;
    appendTexts(m, {"Procedure B_Event(Window, Event, Gadget, Type)", "  Debug \"B\"", "EndProcedure", " ",
                    "Procedure Open_Window_0()", "  RegisterGadgetEvent(B, @B_Event()) ; =FW_Locked",
                    "  RegisterGadgetEvent(B2, @B2_Event())", "EndProcedure"});
    EXPECT_TRUE(removeGadgetEvent(m, "B"));
    EXPECT_EQ(lineTexts(m), (Texts{" ", "Procedure Open_Window_0()", "  RegisterGadgetEvent(B2, @B2_Event())",
                                   "EndProcedure"}));
    EXPECT_FALSE(removeGadgetEvent(m, "B"));
}

// Without an "EndProcedure" nothing marks where the procedure stops, and removing up to the end of
// the file would take "x = 1" along.
TEST(GadgetEvent, ProcedureWithoutEndIsLeftAlone) {
    DesignModel m;
    appendTexts(m, {"Procedure B_Event(Window, Event, Gadget, Type)", "  Debug \"B\"", "x = 1"});
    EXPECT_FALSE(removeGadgetEvent(m, "B"));
    EXPECT_EQ(m.lines.size(), 3u);
}

TEST(ScintillaSupport, WrittenOnceBeforeTheFirstProcedure) {
    // The event option is off here: the Scintilla lines do not depend on it.
    DesignModel m = anyTemplate(false);
    test::RecordingToolkit tk;
    ASSERT_TRUE(addScintillaSupport(m, &tk));
    EXPECT_TRUE(tk.saw("linesChanged"));
    const Texts texts = lineTexts(m);
    const Texts expected{"CompilerIf #KX_Compiler_OS = #KX_OS_Windows",
                         "InitScintilla(\"Scintilla.dll\")",
                         "CompilerEndif",
                         "",
                         "ProcedureDLL ScintillaCallBack(Gadget, *scinotify.SCNotification)",
                         "",
                         "",
                         "EndProcedure",
                         "",
                         "Procedure Open_Window_0()"};
    // Nine lines are inserted from index 3 on, so the tenth of this range is the procedure that
    // stood there before.
    EXPECT_EQ(Texts(texts.begin() + 3, texts.begin() + 13), expected);
    EXPECT_FALSE(addScintillaSupport(m)) << "a second Scintilla gadget adds nothing";
    EXPECT_EQ(lineTexts(m), texts);
}

TEST(EventSupport, NeverGoesIntoAWindowThatStandsBeforeEveryProcedure) {
    // A hand-written file may open its window before any procedure line, and
    // go on with its objects below one: the support block and the event
    // procedures go above that window, since an "EndProcedure" among its
    // objects ends them for reading.
    const std::string file =
        "If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n"
        "  ButtonGadget(#Button_0, 10, 10, 80, 24, \"A\")\r\n"
        "Procedure Helper()\r\n"
        "  TextGadget(#Text_0, 10, 40, 80, 24, \"B\")\r\n"
        "EndIf\r\n"
        "EndProcedure\r\n";
    test::RecordingToolkit tk;
    Project project(tk, tk);
    project.openBytes(file);
    // The options are changed on a copy and handed to setOptions, so that the project itself
    // reacts to the switch and writes the support lines. The drawn button then adds its own event
    // procedure.
    ProjectOptions options = project.model().options;
    options.eventProcedures = 1;
    ASSERT_TRUE(project.setOptions(options));
    ASSERT_TRUE(project.drawObject({.kind = GadgetKind::Button, .x = 10, .y = 70, .width = 80, .height = 24}));
    test::RecordingToolkit again;
    Project reopened(again, again);
    reopened.openBytes(project.fileBytes());
    // designDifference gives an empty text when both designs agree, so a failure prints what was
    // read back differently.
    EXPECT_EQ(test::designDifference(project.model(), reopened.model()), "");
}

}  // namespace
}  // namespace fw
