// An edit of a line read from a file rewrites only the arguments whose
// value it changes; every other byte of the line stays as its author wrote
// it. An edit that would have to rewrite an argument written as code (an
// expression, a constant of the user's) is refused: nothing is written, and
// the door says which field and how it is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/design/project.h"
#include "core/model/property_field.h"
#include "support/golden_check.h"
#include "support/model_compare.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

namespace F = PropertyField;
using Line = Project::Line;

// Read once and shared by the tests. A fixture that cannot be read gives an empty string, which
// OnlyTheEditedArgumentChanges asserts against before it runs its cases.
const std::string& handWritten() {
    static const std::string bytes = [] {
        auto read = test::readBytes(std::string(FW_FIXTURES_DIR) + "/in_place/hand_written.kx");
        return read ? *read : std::string();
    }();
    return bytes;
}

// A tab's line carries its panel's name as its constant, so tabs are passed over here and found
// through tabOf instead. An unknown name gives the end iterator; the helpers that read through the
// result at once need a name that exists.
Line named(const Project& p, const std::string& name) {
    const DesignModel& m = p.model();
    return std::find_if(m.lines.begin(), m.lines.end(), [&](const DesignLine& l) {
        return l.isObject && l.kind != GadgetKind::PanelTab && l.constant == name;
    });
}

Line tabOf(const Project& p, const std::string& panel) {
    const DesignModel& m = p.model();
    return std::find_if(m.lines.begin(), m.lines.end(),
                        [&](const DesignLine& l) { return l.kind == GadgetKind::PanelTab && l.constant == panel; });
}

// The column is tied to its ListIcon by parentId, which equals the ListIcon's containerId. The
// ListIcon must exist, since its line is read without a check for the end.
Line firstColumnOf(const Project& p, const std::string& listIcon) {
    const DesignModel& m = p.model();
    const int32_t container = named(p, listIcon)->containerId;
    return std::find_if(m.lines.begin(), m.lines.end(),
                        [&](const DesignLine& l) { return l.firstColumn && l.parentId == container; });
}

// The Right arrow on the object, grid off: ten pixels to the right.
bool nudgeRight(Project& p, const std::string& name) {
    // The object's window is made current before the object is selected, because the nudge is
    // given no object and works on the selection. With snapping off the step is exactly 10, so an
    // x of 20 is expected to be saved as 30.
    p.setCurrentWindow(named(p, name)->windowNumber);
    p.select(named(p, name));
    SurfaceSettings settings;
    settings.snap = false;
    return p.nudge(10, 0, 0, 0, settings);
}

// applyObjectProperties takes the whole set of fields at once. A test starts from the values as
// read and changes one of them, so any other argument that gets rewritten is an error of the edit
// and not of the test's input.
Project::ObjectFields fieldsOf(Line l) {
    Project::ObjectFields f;
    f.useAny = l->useAny != 0;
    f.name = l->constant;
    f.text = l->caption;
    f.x = l->x, f.y = l->y, f.width = l->width, f.height = l->height;
    f.minimum = l->minimum, f.maximum = l->maximum;
    return f;
}

// The braces fill the fields by position: name, title, x, y, width, height. A number that no
// window has gives the default fields.
Project::WindowFields windowFieldsOf(const Project& p, int32_t number) {
    Project::WindowFields f;
    for (const DesignWindow& w : p.model().windows)
        if (w.number == number) f = {w.constant, w.title, w.x, w.y, w.width, w.height};
    return f;
}

// A result of 0 can mean a window without flags or no such window. The callers combine the result
// with the new bits, so that the flags already set are passed on with the added ones.
uint32_t windowFlags(const Project& p, int32_t number) {
    for (const DesignWindow& w : p.model().windows)
        if (w.number == number) return w.flagBits;
    return 0;
}

// The bytes with each line given replaced once, in order.
std::string replaced(std::string bytes, const std::vector<std::pair<std::string, std::string>>& lines) {
    // Searching with the CR LF attached finds only text that ends a line: "  #Save" matches the
    // declaration and not the ButtonGadget call, where a comma follows the name. Only the text
    // before the CR LF is replaced, so the line ending stays. A later pair searches the bytes
    // already changed by the earlier ones.
    for (const auto& [before, after] : lines) {
        const std::size_t at = bytes.find(before + "\r\n");
        // A gtest ASSERT can only stand in a function returning void, so a missing line is
        // reported with EXPECT and the replacement is skipped by the test that follows.
        EXPECT_NE(at, std::string::npos) << "the fixture has no line " << before;
        if (at != std::string::npos) bytes.replace(at, before.size(), after);
    }
    return bytes;
}

// The edit returns whether it changed anything. The pairs hold whole line ends without their CR
// LF, and a line that the edit changes but no pair names makes the case fail, because the expected
// file is built from the opened bytes and these pairs alone.
struct EditCase {
    const char* situation;
    std::function<bool(Project&)> edit;
    std::vector<std::pair<std::string, std::string>> rewritten;  // line as read, line as saved
};

// Each case runs on a project opened afresh, so the cases don't build on one another and their
// order is free. Many lines pair a plain argument that is edited with one written as code that
// must survive, as in #Total, whose x changes beside a caption expression. Doubled blanks, tight
// commas and trailing comments in the expected lines are deliberate and must not be tidied.
const EditCase kEdits[] = {
    {"statement-after-a-colon", [](Project& p) { return nudgeRight(p, "#Name"); },
     {{R"(    StringGadget(#Name, 20, 20, 150, 20, "") : DisableGadget(#Name, 1))",
       R"(    StringGadget(#Name, 30, 20, 150, 20, "") : DisableGadget(#Name, 1))"}}},
    {"caption-expression-moved", [](Project& p) { return nudgeRight(p, "#Total"); },
     {{R"(    TextGadget(#Total, 20, 50, 150, 20, "Total: " + Str(total)))",
       R"(    TextGadget(#Total, 30, 50, 150, 20, "Total: " + Str(total)))"}}},
    {"caption-format-call-moved", [](Project& p) { return nudgeRight(p, "#Stamp"); },
     {{R"(    TextGadget(#Stamp, 20, 80, 150, 20, FormatDate("%yyyy-%mm-%dd", Date())))",
       R"(    TextGadget(#Stamp, 30, 80, 150, 20, FormatDate("%yyyy-%mm-%dd", Date())))"}}},
    {"image-id-of-a-constant-moved", [](Project& p) { return nudgeRight(p, "#Ok"); },
     {{R"(    ButtonImageGadget(#Ok, 20, 110, 80, 24, ImageID(#Img_Ok)))",
       R"(    ButtonImageGadget(#Ok, 30, 110, 80, 24, ImageID(#Img_Ok)))"}}},
    {"image-loaded-under-a-constant-moved", [](Project& p) { return nudgeRight(p, "#Logo"); },
     {{R"(    ImageGadget(#Logo, 110, 110, 32, 32, LoadImage(#Img_Logo, "logo.png")))",
       R"(    ImageGadget(#Logo, 120, 110, 32, 32, LoadImage(#Img_Logo, "logo.png")))"}}},
    {"scintilla-callback-zero-moved", [](Project& p) { return nudgeRight(p, "#Editor"); },
     {{R"(    ScintillaGadget(#Editor, 20, 150, 200, 100, 0))", R"(    ScintillaGadget(#Editor, 30, 150, 200, 100, 0))"}}},
    {"date-value-call-moved", [](Project& p) { return nudgeRight(p, "#Due"); },
     {{R"(    DateGadget(#Due, 20, 260, 120, 20, "%dd.%mm.%yyyy", Date(2024, 1, 1)))",
       R"(    DateGadget(#Due, 30, 260, 120, 20, "%dd.%mm.%yyyy", Date(2024, 1, 1)))"}}},
    {"colour-written-tight-moved", [](Project& p) { return nudgeRight(p, "#Link"); },
     {{R"(    HyperLinkGadget(#Link, 20, 350, 100, 20, "site", RGB(0,0,255)))",
       R"(    HyperLinkGadget(#Link, 30, 350, 100, 20, "site", RGB(0,0,255)))"}}},
    {"variable-form-moved", [](Project& p) { return nudgeRight(p, "b"); },
     {{R"(    b = ButtonGadget(#KX_Any, 160, 320, 60, 24, "B"))", R"(    b = ButtonGadget(#KX_Any, 170, 320, 60, 24, "B"))"}}},
    {"caption-typed-before-a-spaced-comment", [](Project& p) { return p.setCaption(named(p, "#Save"), "Store"); },
     {{R"(    ButtonGadget(#Save, 150, 260, 80, 24, "Save")  ; saves the form)",
       R"(    ButtonGadget(#Save, 150, 260, 80, 24, "Store")  ; saves the form)"}}},
    {"locked-beside-a-spaced-comment", [](Project& p) { return p.setLock(named(p, "#Save"), true); },
     {{R"(    ButtonGadget(#Save, 150, 260, 80, 24, "Save")  ; saves the form)",
       R"(    ButtonGadget(#Save, 150, 260, 80, 24, "Save")  ; saves the form =FW_Locked)"}}},
    {"locked-without-a-comment", [](Project& p) { return p.setLock(named(p, "#Name"), true); },
     {{R"(    StringGadget(#Name, 20, 20, 150, 20, "") : DisableGadget(#Name, 1))",
       R"(    StringGadget(#Name, 20, 20, 150, 20, "") : DisableGadget(#Name, 1) ;=FW_Locked)"}}},
    {"flag-appended-to-a-tight-call", [](Project& p) { return p.setFlags(named(p, "#Go"), 0x1); },
     {{R"(    ButtonGadget(#Go,  20, 320, 60,24, "Go"))",
       R"(    ButtonGadget(#Go,  20, 320, 60,24, "Go", #KX_Button_Default))"}}},
    {"last-flag-removed", [](Project& p) { return p.setFlags(named(p, "#Stop"), 0); },
     {{R"(    ButtonGadget(#Stop, 90, 320, 60, 24, "Stop", #KX_Button_Default))",
       R"(    ButtonGadget(#Stop, 90, 320, 60, 24, "Stop"))"}}},
    {"picture-chosen-for-an-empty-image", [](Project& p) { return p.setImage(named(p, "#Pic"), "pic.bmp"); },
     {{R"(    ImageGadget(#Pic, 240, 20, 32, 32, 0)  ; filled at run time)",
       R"(    ImageGadget(#Pic, 240, 20, 32, 32, LoadImage(1, "pic.bmp"))  ; filled at run time)"}}},
    {"first-column-title-typed", [](Project& p) { return p.setCaption(firstColumnOf(p, "#Columns"), "File"); },
     {{R"(    ListIconGadget(#Columns, 130, 350, 150, 40, "Name", 100, #KX_ListIcon_GridLines))",
       R"(    ListIconGadget(#Columns, 130, 350, 150, 40, "File", 100, #KX_ListIcon_GridLines))"}}},
    {"tab-caption-typed", [](Project& p) { return p.setCaption(tabOf(p, "#Pages"), "Main"); },
     {{R"(    AddGadgetItem(#Pages, 1, "First" ))", R"(    AddGadgetItem(#Pages, 1, "Main" ))"}}},
    {"renamed-in-its-declaration-and-its-call",
     [](Project& p) {
         // Only the name differs from what was read. It stands in two places, the declaration and
         // the call, so two lines are expected to change, while the geometry, the caption and the
         // comment keep their bytes.
         Project::ObjectFields f = fieldsOf(named(p, "#Save"));
         f.name = "#Store";
         return p.applyObjectProperties(named(p, "#Save"), f).changed;
     },
     {{"  #Save", "  #Store"},
      {R"(    ButtonGadget(#Save, 150, 260, 80, 24, "Save")  ; saves the form)",
       R"(    ButtonGadget(#Store, 150, 260, 80, 24, "Save")  ; saves the form)"}}},
    {"variable-renamed-in-its-declaration-and-its-call",
     [](Project& p) {
         // In the variable form the name stands before the equals sign and in a Global list. Only
         // the b in that list may change: its neighbours, the uneven blanks around the commas and
         // the comment after it stay.
         Project::ObjectFields f = fieldsOf(named(p, "b"));
         f.name = "bee";
         return p.applyObjectProperties(named(p, "b"), f).changed;
     },
     {{"Global name$,total,  b  ; values the form shows", "Global name$,total,  bee  ; values the form shows"},
      {R"(    b = ButtonGadget(#KX_Any, 160, 320, 60, 24, "B"))", R"(    bee = ButtonGadget(#KX_Any, 160, 320, 60, 24, "B"))"}}},
    {"call-going-on-past-the-line-renamed",
     [](Project& p) {
         // This call doesn't end on its line, yet its name can be changed. Moving the same gadget
         // is refused, as the table of refused edits shows, so the two cases together mark the
         // limit for an unfinished call.
         Project::ObjectFields f = fieldsOf(named(p, "#Wide"));
         f.name = "#Broad";
         return p.applyObjectProperties(named(p, "#Wide"), f).changed;
     },
     {{"  #Wide", "  #Broad"}, {"    ButtonGadget(#Wide, 20, 380, 100, 24,", "    ButtonGadget(#Broad, 20, 380, 100, 24,"}}},
    {"window-flag-ticked-beside-a-sum-and-an-expression",
     [](Project& p) { return p.setWindowFlags(1, windowFlags(p, 1) | 0xC40000); },
     {{R"(  If OpenWindow(#Window_0, 5, 5, 300 + 20, 400, "Edit " + name$, #KX_Window_SystemMenu | #KX_Window_ScreenCentered))",
       R"(  If OpenWindow(#Window_0, 5, 5, 300 + 20, 400, "Edit " + name$, #KX_Window_SystemMenu | #KX_Window_SizeGadget | #KX_Window_TitleBar | #KX_Window_ScreenCentered))"}}},
    {"window-moved-beside-a-user-flag",
     [](Project& p) {
         // The flags hold #MyWindowFlag, which an edit of the flags could not rewrite. The move
         // goes through because the flags are handed back as read and only x changes, from 40 to
         // 60.
         Project::WindowFields f = windowFieldsOf(p, 2);
         f.x = 60;
         return p.applyWindowProperties(2, f).changed;
     },
     {{R"(  If OpenWindow(#Window_1, 40, 40, 200, 150, "Tools", #KX_Window_SystemMenu | #MyWindowFlag))",
       R"(  If OpenWindow(#Window_1, 60, 40, 200, 150, "Tools", #KX_Window_SystemMenu | #MyWindowFlag))"}}},
};

// The text with each line's leading pairs of blanks written as tabs, as an
// author who indents with tabs has it.
std::string withTabs(std::string_view text) {
    // Four leading blanks become two tabs; three become one tab and a blank. Blanks after the
    // first other character stay, so the two blanks before "; saves the form" are not touched.
    std::string out;
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lineStart && text.substr(i, 2) == "  ") {
            out += '\t';
            // The pair's second blank is skipped here and the loop's own step moves past the
            // first.
            ++i;
            continue;
        }
        // A tab already in the text keeps the line start open. A line feed closes it here and the
        // check below opens it again, so the order of the two matters.
        lineStart = lineStart && text[i] == '\t';
        out += text[i];
        if (text[i] == '\n') lineStart = true;
    }
    return out;
}

TEST(EditsInPlace, OnlyTheEditedArgumentChanges) {
    ASSERT_FALSE(handWritten().empty());
    for (const bool tabs : {false, true})
    for (const EditCase& c : kEdits) {
        SCOPED_TRACE(std::string(tabs ? "indented with tabs: " : "") + c.situation);
        const std::string opened = tabs ? withTabs(handWritten()) : handWritten();
        // A copy, because the table is used for both passes and must keep its blanks for the
        // first. The pairs are indented the same way as the file, or replaced would not find their
        // lines.
        std::vector<std::pair<std::string, std::string>> rewritten = c.rewritten;
        if (tabs)
            for (auto& [before, after] : rewritten) before = withTabs(before), after = withTabs(after);
        test::RecordingToolkit toolkit;
        // The picture chosen for #Pic has the same 32 by 32 size as the gadget's call, whose size
        // arguments are expected to stay.
        toolkit.pictures["pic.bmp"] = Picture{0, 32, 32};
        Project p(toolkit, toolkit);
        p.openBytes(opened);
        // Opening and saving without an edit must give back the same bytes; otherwise a difference
        // found below could not be put down to the edit.
        ASSERT_TRUE(test::sameBytes("opened and saved", opened, p.fileBytes()));

        // An edit that does nothing ends only its own case, so the rest of the table still runs.
        if (!c.edit(p)) {
            ADD_FAILURE() << "the edit changed nothing";
            continue;
        }
        const std::string expected = replaced(opened, rewritten);
        EXPECT_TRUE(test::sameBytes("saved", expected, p.fileBytes()));
        // Saving a second time shows that the first save left nothing behind in the project that
        // alters the output.
        EXPECT_TRUE(test::sameBytes("saved again", expected, p.fileBytes()));

        // What was saved reads back as itself.
        test::RecordingToolkit again;
        Project reread(again, again);
        reread.openBytes(expected);
        EXPECT_TRUE(test::sameBytes("read back and saved", expected, reread.fileBytes()));

        // One undo must take back the whole edit, also where it changed two lines, as a rename
        // does with the declaration and the call.
        EXPECT_TRUE(p.undo());
        EXPECT_TRUE(test::sameBytes("undone", opened, p.fileBytes()));
        EXPECT_TRUE(p.redo());
        EXPECT_TRUE(test::sameBytes("redone", expected, p.fileBytes()));
    }
}

// Here the edit has to return false. The other two values are what refusal() must report
// afterwards: the bit of the field that stood in the way and the text of its argument as the file
// has it.
struct RefusedCase {
    const char* situation;
    std::function<bool(Project&)> edit;
    uint32_t fields;
    const char* written;
};

// Several of these gadgets also appear among the accepted edits. #Total, #Ok and #Logo can be
// moved but not given a new caption or picture, which shows that a refusal belongs to the argument
// being changed and not to the whole line.
const RefusedCase kRefused[] = {
    {"caption-expression-typed", [](Project& p) { return p.setCaption(named(p, "#Total"), "Sum"); }, F::Text,
     R"("Total: " + Str(total))"},
    {"caption-format-call-typed", [](Project& p) { return p.setCaption(named(p, "#Stamp"), "Now"); }, F::Text,
     R"(FormatDate("%yyyy-%mm-%dd", Date()))"},
    {"caption-expression-typed-in-the-panel",
     [](Project& p) {
         // The same refusal as for setCaption, reached through the call that takes all fields. The
         // name and the geometry go back as read, so only the text is reported.
         Project::ObjectFields f = fieldsOf(named(p, "#Total"));
         f.text = "Sum";
         return p.applyObjectProperties(named(p, "#Total"), f).changed;
     },
     F::Text, R"("Total: " + Str(total))"},
    {"flag-beside-a-user-constant", [](Project& p) { return p.setFlags(named(p, "#Keep"), 0x200); }, F::Flags,
     "#MyCheck"},
    {"picture-for-an-image-id-of-a-constant", [](Project& p) { return p.setImage(named(p, "#Ok"), "ok.png"); },
     F::Text, "ImageID(#Img_Ok)"},
    {"picture-for-an-image-loaded-under-a-constant",
     [](Project& p) { return p.setImage(named(p, "#Logo"), "other.png"); }, F::Text,
     R"(LoadImage(#Img_Logo, "logo.png"))"},
    {"call-going-on-past-the-line-moved", [](Project& p) { return nudgeRight(p, "#Wide"); }, F::X, "20"},
    {"window-width-given-as-a-sum", [](Project& p) { return p.setWindowGeometry(1, 5, 5, 330, 400); }, F::Width,
     "300 + 20"},
    {"window-title-expression-typed",
     [](Project& p) {
         // The width of this window is written as 300 + 20, yet F::Text alone is expected: a width
         // handed back unchanged needs no rewriting and so is no reason to refuse.
         Project::WindowFields f = windowFieldsOf(p, 1);
         f.title = "Edit";
         return p.applyWindowProperties(1, f).changed;
     },
     F::Text, R"("Edit " + name$)"},
    {"window-flag-beside-a-user-constant",
     [](Project& p) { return p.setWindowFlags(2, windowFlags(p, 2) | 0x1); }, F::Flags,
     "#KX_Window_SystemMenu | #MyWindowFlag"},
};

TEST(EditsInPlace, AnArgumentWrittenAsCodeIsNotRewritten) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.situation);
        test::RecordingToolkit toolkit;
        // Both pictures are made known to the toolkit, so that a refusal comes from the way the
        // argument is written and not from a picture that isn't there.
        toolkit.pictures["ok.png"] = Picture{0, 16, 16};
        toolkit.pictures["other.png"] = Picture{0, 16, 16};
        Project p(toolkit, toolkit);
        p.openBytes(handWritten());

        EXPECT_FALSE(c.edit(p));
        EXPECT_EQ(p.refusal().fields, c.fields);
        EXPECT_EQ(p.refusal().written, c.written);
        // A refused edit leaves no trace: the same bytes, no undo step and no changed mark. An
        // undo step here would give the user an undo that does nothing.
        EXPECT_TRUE(test::sameBytes("saved", handWritten(), p.fileBytes()));
        EXPECT_FALSE(p.canUndo());
        EXPECT_FALSE(p.isChanged());
    }
}

// The fields the properties panel shows read-only, with the text it shows.
TEST(EditsInPlace, TheDoorTellsWhichFieldsAreWrittenAsCode) {
    test::RecordingToolkit toolkit;
    Project p(toolkit, toolkit);
    p.openBytes(handWritten());
    // Each answer is compared with the full set of bits, so a field wrongly reported beside the
    // right one fails too.
    EXPECT_EQ(p.fieldsWrittenAsCode(named(p, "#Total")), F::Text);
    EXPECT_EQ(p.fieldsWrittenAsCode(named(p, "#Name")), 0u);
    EXPECT_EQ(p.fieldsWrittenAsCode(named(p, "#Keep")), F::Flags);
    EXPECT_EQ(p.fieldsWrittenAsCode(named(p, "#Link")), 0u) << "RGB() without blanks reads without loss";
    EXPECT_EQ(p.writtenAsCode(named(p, "#Keep"), F::Flags), "#MyCheck");
    // A field that isn't written as code gives an empty text, even on a line where another field
    // is.
    EXPECT_EQ(p.writtenAsCode(named(p, "#Keep"), F::Text), "");
    // Window 1 mixes two such arguments, the sum in its width and the expression in its title.
    // Window 2 has only its flags, because of #MyWindowFlag.
    EXPECT_EQ(p.windowFieldsWrittenAsCode(1), F::Width | F::Text);
    EXPECT_EQ(p.windowWrittenAsCode(1, F::Width), "300 + 20");
    EXPECT_EQ(p.windowFieldsWrittenAsCode(2), F::Flags);
}

// The reader takes a line for an object by its fields before a statement
// separator, so "1:0" passes for the number 1 and "1:" for a name; written
// over, the call would take in what stood after the separator, and the line
// might read back as no object. A call with a separator inside its
// parentheses is kept as written.
TEST(EditsInPlace, ACallCutShortByAStatementSeparatorIsKeptAsWritten) {
    // The first line has the separator inside its y argument, the second directly after the name,
    // before any geometry. Both must still be found as the object #B.
    const std::string lines[] = {"  ButtonGadget(#B, 10, 1:0, 100, 25, Label$)", "  ButtonGadget(#B:))"};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::string file = "If OpenWindow(#W, 5, 5, 600, 400, \"W\", 0)\r\n" + line + "\r\nEndIf\r\n";
        test::RecordingToolkit toolkit;
        Project p(toolkit, toolkit);
        p.openBytes(file);
        // The refused edits are measured against the project's own save and not against the input
        // text, since this short input has no options at its end.
        const std::string opened = p.fileBytes();
        const Line b = named(p, "#B");
        ASSERT_NE(b, p.model().lines.end());
        // The mask leaves the remaining fields open, such as the caption Label$, and asks that the
        // name and every geometry bit be reported.
        EXPECT_EQ(p.fieldsWrittenAsCode(b) & (F::Geometry | F::Name), F::Geometry | F::Name);
        EXPECT_FALSE(p.setGeometry(b, 25, 26, 100, 25));
        Project::ObjectFields f = fieldsOf(b);
        f.name = "#C";
        EXPECT_FALSE(p.applyObjectProperties(b, f).changed);
        EXPECT_TRUE(test::sameBytes("refused", opened, p.fileBytes()));
    }
}

// A ListIcon's first column has its title and width in the ListIcon's own
// call: its width can change only where that call holds it, or can take it
// after the title. Elsewhere the edit is refused and the file stays as it is.
TEST(EditsInPlace, AFirstColumnsWidthChangesOnlyWhereItsListIconsCallCanHoldIt) {
    // A null saved stands for a refusal; otherwise it is the line expected in the file. The test
    // derives both the expected result of setGeometry and the expected F::Width bit from it.
    struct Case {
        const char* situation;
        std::string line;
        const char* saved;  // nullptr: refused
    };
    const Case cases[] = {
        {"title-and-width", R"(ListIconGadget(#L, 10, 10, 200, 100, "Name", 100))",
         R"(ListIconGadget(#L, 10, 10, 200, 100, "Name", 120))"},
        {"title-written-as-code", R"(ListIconGadget(#L, 10, 10, 200, 100, title$, 100))",
         R"(ListIconGadget(#L, 10, 10, 200, 100, title$, 120))"},
        {"title-without-width", R"(ListIconGadget(#L, 10, 10, 200, 100, "Name"))",
         R"(ListIconGadget(#L, 10, 10, 200, 100, "Name", 20))"},
        {"stops-before-the-title", "ListIconGadget(#L, 10, 10, 200, 100)", nullptr},
        {"empty-title-argument", "ListIconGadget(#L, 10, 10, 200, 100, , 100)", nullptr},
        {"call-going-on-past-the-line", R"(ListIconGadget(#L, 10, 10, 200, 100, "Name", 100)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const std::string head = "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 400, 300, \"W\", 0)\r\n    ";
        // The options end the input, so the saved file can be compared with it as a whole.
        const std::string tail =
            "\r\n  EndIf\r\nEndProcedure\r\n; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n"
            "; FW_UseKX_Any = 0\r\n; FW_IncludeBinaryBitmaps = 1\r\n; FW_IncludeXPskins = 0";
        const std::string bytes = head + c.line + tail;
        test::RecordingToolkit toolkit;
        Project p(toolkit, toolkit);
        p.openBytes(bytes);
        const Line column = firstColumnOf(p, "#L");
        ASSERT_NE(column, p.model().lines.end());
        // The new width is the one read plus 20: 100 becomes 120. The call that gives a title but
        // no width is expected to gain 20, so its column is read with width 0.
        const int16_t width = int16_t(column->width + 20);
        const bool changed = p.setGeometry(column, column->x, column->y, width, column->height);
        EXPECT_EQ(changed, c.saved != nullptr);
        // What the door reports must agree with what the edit does: the width counts as written as
        // code exactly in the cases where changing it is refused.
        EXPECT_EQ((p.fieldsWrittenAsCode(column) & F::Width) != 0, c.saved == nullptr);
        if (!c.saved) {
            // Only the width bit is checked, so the refusal may name other fields as well.
            EXPECT_EQ(p.refusal().fields & F::Width, F::Width);
            EXPECT_TRUE(test::sameBytes("refused", bytes, p.fileBytes()));
            EXPECT_FALSE(p.canUndo());
            continue;
        }
        const std::string expected = head + c.saved + tail;
        EXPECT_TRUE(test::sameBytes("saved", expected, p.fileBytes()));
        test::RecordingToolkit again;
        Project reread(again, again);
        reread.openBytes(expected);
        EXPECT_EQ(firstColumnOf(reread, "#L")->width, width);
    }
}

// Clearing the flags takes the flag argument off the end of the call, unless
// the argument before it is written as code: as the last argument a caption
// expression would take the call's closing parenthesis, and the line would
// read as no object. Then the flags are written as 0.
TEST(EditsInPlace, FlagsClearedLeaveACallThatStillReadsAsTheObject) {
    // Both cases clear the same flag and differ only in the caption before it. After "Go" in
    // quotes the argument disappears; after caption$ it stays as 0.
    struct Case {
        const char* situation;
        const char* line;
        const char* saved;
    };
    const Case cases[] = {
        {"after-a-quoted-caption", R"(ButtonGadget(#Go, 10, 10, 60, 24, "Go", #KX_Button_Default))",
         R"(ButtonGadget(#Go, 10, 10, 60, 24, "Go"))"},
        {"after-a-caption-variable", "ButtonGadget(#Go, 10, 10, 60, 24, caption$, #KX_Button_Default)",
         "ButtonGadget(#Go, 10, 10, 60, 24, caption$, 0)"},
    };
    const std::string head = "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 400, 300, \"W\", 0)\r\n    ";
    const std::string tail =
        "\r\n  EndIf\r\nEndProcedure\r\n; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n"
        "; FW_UseKX_Any = 0\r\n; FW_IncludeBinaryBitmaps = 1\r\n; FW_IncludeXPskins = 0";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        test::RecordingToolkit toolkit;
        Project p(toolkit, toolkit);
        p.openBytes(head + c.line + tail);
        ASSERT_NE(named(p, "#Go"), p.model().lines.end());
        ASSERT_TRUE(p.setFlags(named(p, "#Go"), 0));
        const std::string expected = head + c.saved + tail;
        EXPECT_TRUE(test::sameBytes("saved", expected, p.fileBytes()));
        test::RecordingToolkit again;
        Project reread(again, again);
        reread.openBytes(expected);
        const Line go = named(reread, "#Go");
        // The saved line must still be found as an object, a Button with no flags. This also shows
        // that a written 0 reads back the same as a missing flag argument.
        ASSERT_NE(go, reread.model().lines.end());
        EXPECT_EQ(go->kind, GadgetKind::Button);
        EXPECT_EQ(go->flagBits, 0u);
        EXPECT_EQ(test::designDifference(p.model(), reread.model()), "");
    }
}

// A Scintilla's callback is the rest of its call, commas and all: a new one
// takes the place of all of it.
TEST(EditsInPlace, ANewCallbackReplacesTheWholeRestOfTheCall) {
    const std::string head = "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 400, 300, \"W\", 0)\r\n    ";
    const std::string tail =
        "\r\n  EndIf\r\nEndProcedure\r\n; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n"
        "; FW_UseKX_Any = 0\r\n; FW_IncludeBinaryBitmaps = 1\r\n; FW_IncludeXPskins = 0";
    test::RecordingToolkit toolkit;
    Project p(toolkit, toolkit);
    p.openBytes(head + "ScintillaGadget(#Ed, 20, 150, 200, 100, @Callback(), 24, W)" + tail);
    const Line ed = named(p, "#Ed");
    ASSERT_NE(ed, p.model().lines.end());
    // The caption holds the callback and the two arguments after it as one text. Replacing only up
    // to the first comma would leave ", 24, W" behind the new callback.
    EXPECT_EQ(ed->caption, "@Callback(), 24, W");
    ASSERT_TRUE(p.setCaption(ed, "@Other()"));
    const std::string expected = head + "ScintillaGadget(#Ed, 20, 150, 200, 100, @Other())" + tail;
    EXPECT_TRUE(test::sameBytes("saved", expected, p.fileBytes()));
    test::RecordingToolkit again;
    Project reread(again, again);
    reread.openBytes(expected);
    EXPECT_EQ(test::designDifference(p.model(), reread.model()), "");
    // Code is read back without the blanks around it, so it holds none.
    for (const char* typed : {"  @Third()  ", " "}) {
        SCOPED_TRACE(typed);
        // The result isn't checked here. What counts is that the caption held after typing equals
        // the one read back from the saved file, so "  @Third()  " must not keep its outer blanks
        // in the model.
        p.setCaption(ed, typed);
        test::RecordingToolkit third;
        Project reopened(third, third);
        reopened.openBytes(p.fileBytes());
        EXPECT_EQ(test::designDifference(p.model(), reopened.model()), "");
    }
}

// A callback or an expression is code: a ":" standing alone would end the
// statement there and a ";" would make the rest of the line a comment, the
// call's end with it. The field drops them (between double quotes, and as
// "::", they stay), so the line reads back as the object the designer shows.
TEST(EditsInPlace, CodeTypedAsACaptionHoldsNoStatementEndOrComment) {
    // Only the offending character is dropped and the text around it stays. "x:y" becomes "xy",
    // and "@Callback() ; note" keeps both blanks that stood around the semicolon.
    const std::string head = "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 400, 300, \"W\", 0)\r\n    ";
    const std::string tail =
        "\r\n  EndIf\r\nEndProcedure\r\n; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n"
        "; FW_UseKX_Any = 0\r\n; FW_IncludeBinaryBitmaps = 1\r\n; FW_IncludeXPskins = 0";
    const struct {
        const char* typed;
        const char* caption;
        bool callbackOnly;  // a Calendar reads the text between quotes out of its expression
    } cases[] = {
        {"x:y", "xy", false},
        {"@Callback() ; note", "@Callback()  note", false},
        {"@App::Notify()", "@App::Notify()", false},
        {"@Callback(\"a:b;c\")", "@Callback(\"a:b;c\")", true},
    };
    for (const std::string line :
         {"ScintillaGadget(#Ed, 20, 150, 200, 100, @Callback())", "CalendarGadget(#Ed, 20, 150, 200, 100)"}) {
        for (const auto& c : cases) {
            // The case with quoted text runs for the Scintilla only, for the reason given at
            // callbackOnly.
            if (c.callbackOnly && !line.starts_with("Scintilla")) continue;
            SCOPED_TRACE(std::string(line) + " " + c.typed);
            test::RecordingToolkit toolkit;
            Project p(toolkit, toolkit);
            p.openBytes(head + line + tail);
            const Line ed = named(p, "#Ed");
            ASSERT_NE(ed, p.model().lines.end());
            // The Calendar's call has no argument for the expression when it is opened, so here
            // the edit has to add one, while the Scintilla's existing callback is replaced.
            ASSERT_TRUE(p.setCaption(ed, c.typed));
            EXPECT_EQ(ed->caption, c.caption);
            test::RecordingToolkit again;
            Project reread(again, again);
            reread.openBytes(p.fileBytes());
            // The comparison covers the design as a whole, so a typed character that cut the call
            // short and changed the object would show up here as well as in its caption.
            EXPECT_EQ(test::designDifference(p.model(), reread.model()), "") << p.fileBytes();
        }
    }
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

// The language lets a window be opened without flags; such a window is read
// as one, with its gadgets, and a flag set later is written after its title.
TEST(EditsInPlace, AWindowOpenedWithoutFlagsIsAWindow) {
    const std::string file =
        "Procedure Open_Window_0()\r\n  If OpenWindow(#Window_0, 5, 5, 300, 200, \"Plain\")\r\n"
        "    ButtonGadget(#Go, 10, 10, 80, 24, \"Go\")\r\n  EndIf\r\nEndProcedure\r\n";
    test::RecordingToolkit toolkit;
    Project p(toolkit, toolkit);
    p.openBytes(file);
    ASSERT_EQ(p.model().windows.size(), 1u);
    EXPECT_EQ(p.model().windows.begin()->title, "Plain");
    EXPECT_EQ(p.model().windows.begin()->flagBits, 0u);
    EXPECT_NE(named(p, "#Go"), p.model().lines.end());
    const std::string opened = p.fileBytes();
    // Only the beginning is compared, because the save may hold more after the end of this input,
    // which has no options of its own.
    EXPECT_EQ(opened.substr(0, file.size()), file);

    const int32_t number = p.model().windows.begin()->number;
    // The window has no flags yet, so the bits passed are just the new ones. The flag argument
    // doesn't exist in the call and has to be added, comma included, between the title and the
    // closing parenthesis.
    ASSERT_TRUE(p.setWindowFlags(number, windowFlags(p, number) | 0xC80000));
    const std::string saved = p.fileBytes();
    EXPECT_NE(saved.find("If OpenWindow(#Window_0, 5, 5, 300, 200, \"Plain\", #KX_Window_SystemMenu | #KX_Window_TitleBar)\r\n"),
              std::string::npos)
        << saved;
    test::RecordingToolkit again;
    Project reread(again, again);
    reread.openBytes(saved);
    EXPECT_EQ(reread.fileBytes(), saved);
    // Undo has to take the added argument out again entirely, not leave a 0 in its place.
    EXPECT_TRUE(p.undo());
    EXPECT_EQ(p.fileBytes(), opened);
}

}  // namespace
}  // namespace fw
