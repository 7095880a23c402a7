// Each reader fixture, read, and what its lines and windows became.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/design_model.h"
#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"
#include "core/files/source_reader.h"
#include "support/line_texts.h"
#include "support/reader_fixtures.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using test::lineAfter;
using test::lineWith;

// Returns the counter of the first catalog entry whose mask equals the given text exactly. A mask
// that matches nothing gives -1, which keeps a mistyped mask from passing as an expected counter
// of 0.
int counterOf(const DesignModel& m, const std::string& mask) {
    for (const KindEntry& e : m.catalog.entries)
        if (e.mask == mask) return e.counter;
    return -1;
}


// One row of the table below: a name for the situation, the reader fixture to load, and the
// expectations to run on the result. The check gets the model as const, so it can only look at
// what the reader left behind.
struct ReaderCase {
    // Doubles as the printed parameter and, with punctuation replaced, as the test name. It must
    // therefore stay unique after the replacement: "a-b" and "a b" would both become "a_b", and
    // GoogleTest refuses duplicate names.
    const char* situation;
    const char* fixture;
    // Takes the toolkit as well as the model, so a case can also ask which toolkit calls the
    // reading caused. Cases that don't need it leave the second parameter unnamed.
    std::function<void(const DesignModel&, const test::RecordingToolkit&)> check;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ReaderCase. Without it a failing case would print the bytes of the struct instead of its
// situation.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.situation; }

// Carries no state of its own. It only ties the ReaderCase parameter to TEST_P; the model and the
// toolkit are built afresh inside the test body, so no case sees what another one read.
class SourceReaderTest : public ::testing::TestWithParam<ReaderCase> {};

// Reads the fixture of the current row into an empty model and then hands model and toolkit to the
// row's check. An ASSERT in a check leaves only that lambda, which is enough here because nothing
// follows the call.
TEST_P(SourceReaderTest, ReadsFixture) {
    const ReaderCase& c = GetParam();
    DesignModel m;
    test::RecordingToolkit tk;
    // The toolkit has to be set up before the read, since positions are worked out while reading.
    // The nesting case counts on this 21: a panel at y 30 with a child at relative y 6 puts the
    // child at 30 + 21 + 6 = 57.
    tk.tabStripHeight = 21;
    // The one picture registered with the toolkit. The images case relies on "pics/zero.bmp"
    // having no entry here, so that it ends up with the placeholder.
    tk.pictures["pics/twelve.bmp"] = Picture{0, 32, 32};
    readProjectSource(m, test::readerFixture(c.fixture), tk);
    c.check(m, tk);
}

using K = GadgetKind;
using Lines = std::vector<std::string>;

// Each row becomes a test of its own, so one failing fixture does not hide the others. A new
// situation needs a fixture name that test::readerFixture knows and a row here; the test body
// stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, SourceReaderTest,
    ::testing::Values(
        ReaderCase{"last-line-without-terminator", "last-line-unterminated.kx",
                   [](const DesignModel& m, auto&) {
                       // The text after the last terminator must still count as a line, although
                       // nothing ends it. The size check next to it catches a line lost or added
                       // elsewhere.
                       EXPECT_EQ(test::writtenTexts(m).back(), "End");
                       EXPECT_EQ(test::writtenTexts(m).size(), 6u);
                       EXPECT_EQ(m.lines.back().text, "End");
                   }},
        ReaderCase{"final-cr-lf-adds-no-line", "final-crlf.kx",
                   [](const DesignModel& m, auto&) {
                       EXPECT_EQ(test::writtenTexts(m), (Lines{"Enumeration", "EndEnumeration", "End"}));
                       // The terminator after "End" closes that line and opens no fourth one.
                       // Counting m.lines as well makes sure no empty line is kept in the model
                       // that writtenTexts might not show.
                       EXPECT_EQ(m.lines.size(), 3u);
                   }},
        ReaderCase{"cr-lf-lone-cr-lone-lf-and-zero-byte", "mixed-terminators.kx",
                   [](const DesignModel& m, auto&) {
                       // A zero byte ends no line: it stays in its line.
                       EXPECT_EQ(test::writtenTexts(m),
                                 (Lines{"one", "two", "three", std::string("four\0five", 9), "", "seven"}));
                   }},
        ReaderCase{"options-block-starts-at-column-one-heading", "options-heading.kx",
                   [](const DesignModel& m, auto&) {
                       // Gathers the option mark of each line in order, so one comparison shows
                       // exactly where the block begins: the first three lines carry 0, and from
                       // the fourth to the eighth they carry 1.
                       std::vector<int> marks;
                       for (const DesignLine& l : m.lines) marks.push_back(l.optionLine);
                       EXPECT_EQ(marks, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1}));
                       // Only lines of the block count, letter case matters, the last one wins;
                       // an option the block does not name keeps its value.
                       EXPECT_EQ(m.options.useAnyMode, 1);
                       // Compared with a freshly built model instead of a number, so the
                       // expectation follows the default if that is ever changed.
                       EXPECT_EQ(m.options.includeBinaryBitmaps, DesignModel().options.includeBinaryBitmaps);
                       EXPECT_EQ(m.options.includeXPSkins, 0);
                   }},
        ReaderCase{"variable-form-window", "variable-window.kx",
                   [](const DesignModel& m, auto&) {
                       // An ASSERT, because front() on an empty list would be undefined behaviour.
                       // The cases below that index fonts or take the back of windows guard
                       // themselves in the same way.
                       ASSERT_EQ(m.windows.size(), 1u);
                       const DesignWindow& w = m.windows.front();
                       // A window held in a variable keeps its name without "#" and has useAny
                       // set. The constant form in the two-windows case keeps the "#", as in
                       // "#Window_1".
                       EXPECT_EQ(w.constant, "Window_0");
                       EXPECT_EQ(w.number, 1);
                       EXPECT_EQ((std::vector<int>{w.x, w.y, w.width, w.height}), (std::vector<int>{5, 5, 400, 200}));
                       EXPECT_EQ(w.title, "Window 0");
                       EXPECT_EQ(w.flagBits, 0xC80000u);
                       EXPECT_EQ(w.useAny, 1);
                       EXPECT_EQ(w.extraArgs, "");
                       const DesignLine& open = lineWith(m, "OpenWindow(");
                       EXPECT_EQ(open.kind, K::Window);
                       // The opening line is marked through windowLine and its kind, while
                       // isObject stays 0: code that walks the objects of a model does not meet
                       // the window itself among them.
                       EXPECT_EQ(open.windowLine, 1);
                       EXPECT_EQ(open.constant, "Window_0");
                       EXPECT_EQ(open.useAny, 1);
                       EXPECT_EQ(open.isObject, 0);
                       // Its variable is declared on the first "Global" line.
                       EXPECT_EQ(open.globalLine, 1);
                       EXPECT_EQ(open.globalSlot, 1);
                       // The declaring line and the line that opens the window carry the same
                       // globalLine, 1. That shared number is what links a variable's use to its
                       // declaration, and globalSlot gives the place belonging to it.
                       EXPECT_EQ(lineWith(m, "Global Window_0").globalLine, 1);
                       const DesignLine& b = lineWith(m, "ButtonGadget(");
                       EXPECT_EQ(b.kind, K::Button);
                       EXPECT_EQ(b.constant, "Button_0");
                       EXPECT_EQ(b.useAny, 1);
                       EXPECT_EQ((std::vector<int>{b.x, b.y, b.width, b.height}), (std::vector<int>{10, 20, 80, 24}));
                       EXPECT_EQ(b.caption, "Go");
                       // After the read the current window is the one just opened, counted from 1
                       // like DesignWindow::number.
                       EXPECT_EQ(m.currentWindowNumber, 1);
                   }},
        ReaderCase{"objects-outside-window-procedures-stay-text", "object-before-window.kx",
                   [](const DesignModel& m, auto&) {
                       // A gadget line outside a window procedure is kept but not turned into an
                       // object: isObject is 0 and the kind stays Plain. #Button_0, in the same
                       // fixture, becomes a Button.
                       EXPECT_EQ(lineWith(m, "#Button_9").isObject, 0);
                       EXPECT_EQ(lineWith(m, "#Button_9").kind, K::Plain);
                       EXPECT_EQ(lineWith(m, "#Button_0").kind, K::Button);
                       EXPECT_EQ(lineWith(m, "EndProcedure").kind, K::LastEndProcedure);
                       EXPECT_EQ(lineWith(m, "#Button_8").isObject, 0);
                   }},
        ReaderCase{"commented-out-and-locked-objects", "commented-and-locked.kx",
                   [](const DesignModel& m, auto&) {
                       // An object inside a comment must not come to life as a gadget; the line
                       // remains text.
                       EXPECT_EQ(lineWith(m, "#Button_0").isObject, 0);
                       const DesignLine& locked = lineWith(m, "#Button_1");
                       EXPECT_EQ(locked.kind, K::Button);
                       // Locking does not stop the parsing: kind and caption are filled as for any
                       // other button, and the lock is an extra mark on the line. It concerns that
                       // line alone, as #Button_2 shows with locked at 0.
                       EXPECT_EQ(locked.locked, 1);
                       EXPECT_EQ(locked.caption, "kept");
                       EXPECT_EQ(lineWith(m, "#Button_2").kind, K::Button);
                       EXPECT_EQ(lineWith(m, "#Button_2").locked, 0);
                       // The marker locks any line, object or not.
                       EXPECT_EQ(lineWith(m, "Debug").locked, 1);
                       EXPECT_EQ(lineWith(m, "Debug").isObject, 0);
                   }},
        ReaderCase{"caption-naming-an-earlier-call", "caption-names-earlier-call.kx",
                   [](const DesignModel& m, auto&) {
                       // The caption names a call that stands earlier in the
                       // table, but nothing assigns it: the line is the Text
                       // call it begins with.
                       const DesignLine& odd = lineWith(m, "#Text_0");
                       EXPECT_EQ(odd.kind, K::Text);
                       EXPECT_EQ(odd.caption, "ButtonGadget");
                       // With no assignment in front of the call useAny must be 0, even though the
                       // caption contains the name of another gadget call.
                       EXPECT_EQ(odd.useAny, 0);
                       const DesignLine& text = lineWith(m, "#Text_1");
                       EXPECT_EQ(text.kind, K::Text);
                       EXPECT_EQ(text.constant, "#Text_1");
                       EXPECT_EQ(text.useAny, 0);
                   }},
        ReaderCase{"two-windows-with-their-own-end-lines", "two-windows.kx",
                   [](const DesignModel& m, auto&) {
                       // Guards the calls to back() below, and also shows that the second window
                       // is added beside the first instead of replacing it.
                       ASSERT_EQ(m.windows.size(), 2u);
                       EXPECT_EQ(m.windows.back().number, 2);
                       EXPECT_EQ(m.windows.back().flagBits, 0u);
                       EXPECT_EQ(m.windows.back().constant, "#Window_1");
                       // Gadgets get the number of the window they belong to. Numbers start at 1,
                       // so #Button_0 of the first window has 1 and both strings of the second
                       // have 2.
                       EXPECT_EQ(lineWith(m, "#Button_0").windowNumber, 1);
                       EXPECT_EQ(lineWith(m, "#String_0").windowNumber, 2);
                       EXPECT_EQ(lineWith(m, "#String_1").windowNumber, 2);
                       // The registration line stays with its gadget.
                       const DesignLine& end1 = lineAfter(m, "RegisterGadgetEvent");
                       // Each window has its own GadgetListEnd line, carrying that window's
                       // number. It comes after the registration line, so that line is not cut off
                       // from the gadget it serves.
                       EXPECT_EQ(end1.kind, K::GadgetListEnd);
                       EXPECT_EQ(end1.windowNumber, 1);
                       const DesignLine& end2 = lineAfter(m, "#String_1");
                       EXPECT_EQ(end2.kind, K::GadgetListEnd);
                       EXPECT_EQ(end2.windowNumber, 2);
                       // Only the last window procedure's end keeps the mark new windows follow.
                       std::vector<K> procedureEnds;
                       // Compares the whole text, so only bare "EndProcedure" lines are collected.
                       // Their order matters: the first window's end has to be Plain and the
                       // second's LastEndProcedure.
                       for (const DesignLine& l : m.lines)
                           if (l.text == "EndProcedure") procedureEnds.push_back(l.kind);
                       EXPECT_EQ(procedureEnds, (std::vector<K>{K::Plain, K::LastEndProcedure}));
                       // The current window is held twice, as a number in the model and as the
                       // current item of the window list. Both have to point at the last window
                       // read, or code using one would disagree with code using the other.
                       EXPECT_EQ(m.currentWindowNumber, 2);
                       EXPECT_EQ(m.windows.currentItem().number, 2);
                   }},
        ReaderCase{"font-lines-and-their-assignments", "font-assignment.kx",
                   [](const DesignModel& m, auto&) {
                       // Exactly three fonts are expected, and the checks below index 0 to 2. Font
                       // numbers start at 1, so the list index is one less: fonts[0] has number 1.
                       ASSERT_EQ(m.fonts.size(), 3u);
                       EXPECT_EQ(m.fonts[0].variable, "FontID1");
                       EXPECT_EQ(m.fonts[0].number, 1);
                       EXPECT_EQ(m.fonts[0].name, "Arial");
                       EXPECT_EQ(m.fonts[0].size, 10);
                       EXPECT_EQ(m.fonts[0].style, 768u);
                       EXPECT_EQ(m.fonts[1].name, "Courier New");
                       EXPECT_EQ(m.fonts[1].style, 0u);
                       EXPECT_EQ(m.fonts[2].variable, "FontID3");
                       EXPECT_EQ(m.fonts[2].style, 4u);
                       // The comma belongs to the searched text and narrows the match to a place
                       // where the name is followed by another argument.
                       const DesignLine& near = lineWith(m, "#Button_0,");
                       // The gadget line holds the name, size and style of its font itself. Here
                       // they equal those of fonts[0]: "Arial", 10 and 768.
                       EXPECT_EQ(near.fontName, "Arial");
                       EXPECT_EQ(near.fontSize, 10);
                       EXPECT_EQ(near.fontStyle, 768u);
                       // Five lines up is too far.
                       EXPECT_EQ(lineWith(m, "#Button_1,").fontName, "");
                       // Shows that the empty name of #Button_1 comes from its distance to a font
                       // line and not from its position in the file: a further button gets its
                       // font again.
                       EXPECT_EQ(lineWith(m, "#Button_2,").fontName, "Tahoma");
                   }},
        ReaderCase{"file-without-windows", "no-windows.kx",
                   [](const DesignModel& m, auto&) {
                       EXPECT_TRUE(m.windows.empty());
                       // Without a window nothing may become an object. Streaming the text into
                       // the expectation names the offending line, which the loop would otherwise
                       // not reveal.
                       for (const DesignLine& l : m.lines) {
                           EXPECT_EQ(l.kind, K::Plain) << l.text;
                           EXPECT_EQ(l.isObject, 0) << l.text;
                       }
                       EXPECT_EQ(m.lines.size(), 4u);
                   }},
        ReaderCase{"panel-raises-its-counter-by-three", "panel-counter.kx",
                   [](const DesignModel& m, auto&) {
                       EXPECT_EQ(counterOf(m, "#Panel_*"), 3);
                       EXPECT_EQ(counterOf(m, "#Button_*"), 1);
                       // Since counterOf gives -1 for an unknown mask, this 0 also proves that the
                       // window entry exists in the catalog.
                       EXPECT_EQ(counterOf(m, "#Window_*"), 0);
                       const DesignLine& panel = lineWith(m, "PanelGadget(");
                       // Container ids are handed out from 1, and a tab page takes one just as the
                       // panel does. The panel is 1 and its second tab is 3, which leaves 2 for
                       // the first tab; the nesting case finds a button with parent 2.
                       EXPECT_EQ(panel.containerId, 1);
                       EXPECT_EQ(panel.activeTab, 1);
                       const DesignLine& tab2 = lineWith(m, "\"Tab 2\"");
                       EXPECT_EQ(tab2.kind, K::PanelTab);
                       EXPECT_EQ(tab2.constant, "#Panel_0");
                       // A tab's parentId is the panel, while its containerId is the id that
                       // gadgets on that page refer to as their parent. Its x is no coordinate but
                       // the position of the tab, counted from 1.
                       EXPECT_EQ(tab2.parentId, 1);
                       EXPECT_EQ(tab2.containerId, 3);
                       EXPECT_EQ(tab2.x, 2);
                       EXPECT_EQ(tab2.caption, "Tab 2");
                       // The line stores its traits, so they have to agree with what traitsOf
                       // gives for the final kind. A line whose kind is changed later needs its
                       // traits set again.
                       EXPECT_EQ(tab2.traits, traitsOf(K::PanelTab));
                       const DesignLine& close = lineWith(m, "CloseGadgetList()");
                       EXPECT_EQ(close.kind, K::CloseGadgetList);
                       // The closing line points back at the container it closes, and its
                       // viewerNote names that container. The two leading spaces are part of the
                       // expected note.
                       EXPECT_EQ(close.parentId, 1);
                       EXPECT_EQ(close.traits, traitsOf(K::CloseGadgetList));
                       EXPECT_EQ(close.isObject, 0);
                       EXPECT_EQ(close.viewerNote, "  ; #Panel_0");
                       // 0 stands for no container, which is why container ids can't start there.
                       EXPECT_EQ(lineWith(m, "#Button_0").parentId, 0);
                   }},
        ReaderCase{"empty-variable-and-quoted-captions", "captions.kx",
                   [](const DesignModel& m, auto&) {
                       EXPECT_EQ(m.baseLanguageTexts, (Lines{"Zero", "One"}));
                       EXPECT_EQ(lineWith(m, "#Button_0").caption, "");
                       EXPECT_EQ(lineWith(m, "#Button_1").caption, "");
                       // An empty caption must not disturb the arguments after it: the flag is
                       // still read.
                       EXPECT_EQ(lineWith(m, "#Button_1").flagBits, 1u);
                       // A variable in the caption's place is kept by its name, with no attempt to
                       // find its value.
                       EXPECT_EQ(lineWith(m, "#Button_2").caption, "Label$");
                       // As the last argument a variable would keep the call's
                       // parenthesis: the line stays plain text.
                       EXPECT_FALSE(lineWith(m, "#Button_3").isObject);
                       // A comma inside quotes does not separate arguments. Splitting at each
                       // comma would cut the caption to "Yes" and shift whatever follows.
                       EXPECT_EQ(lineWith(m, "#Button_4").caption, "Yes, no");
                       EXPECT_EQ(lineWith(m, "#Button_5").caption, "Go");
                       EXPECT_EQ(lineWith(m, "#Button_5").extraFlags, "");
                       // The caption is the text at index 1 of baseLanguageTexts, so the model
                       // shows the words of the base language.
                       EXPECT_EQ(lineWith(m, "#Button_6").caption, "One");
                       EXPECT_FALSE(lineWith(m, "#Button_7").isObject);
                   }},
        ReaderCase{"flags-known-unknown-and-wrong-case", "flags.kx",
                   [](const DesignModel& m, auto&) {
                       // Known flags are combined into bits, here 0x2000 and 0x1 into 0x2001,
                       // while a name the reader does not know is kept as text in extraFlags
                       // instead of being lost.
                       EXPECT_EQ(lineWith(m, "#Button_0").flagBits, 0x2001u);
                       EXPECT_EQ(lineWith(m, "#Button_0").extraFlags, "#MyOwnFlag");
                       EXPECT_EQ(lineWith(m, "#Button_1").flagBits, 0u);
                       EXPECT_EQ(lineWith(m, "#Button_1").extraFlags, "");
                       EXPECT_EQ(lineWith(m, "#Button_2").flagBits, 0x200u);
                       // Several unknown names are kept together, joined with " | ", beside the
                       // bits of the known ones.
                       EXPECT_EQ(lineWith(m, "#Button_2").extraFlags, "#First | #Second");
                       EXPECT_EQ(lineWith(m, "#Tree_0").flagBits, 2u);
                       EXPECT_EQ(lineWith(m, "#Tree_0").extraFlags, "");
                       EXPECT_EQ(lineWith(m, "#Container_0").flagBits, 2u);
                   }},
        ReaderCase{"embedded-and-loaded-images", "images.kx",
                   [](const DesignModel& m, const test::RecordingToolkit& tk) {
                       const DesignLine& twelve = lineWith(m, "#Image_0");
                       // Image lines reuse general fields: caption holds the file path, maximum a
                       // number, and minimum the picture got from the toolkit.
                       EXPECT_EQ(twelve.caption, "pics/twelve.bmp");
                       EXPECT_EQ(twelve.maximum, 12);
                       EXPECT_EQ(twelve.includeBinary, 1);
                       EXPECT_NE(twelve.minimum, 0);  // the picture the toolkit loaded
                       const DesignLine& zero = lineWith(m, "#ButtonImage_0");
                       EXPECT_EQ(zero.caption, "pics/zero.bmp");
                       // A maximum of 0 does not by itself mean that there is no image. This line
                       // has 0 with a path and includeBinary 1, whereas #Image_2 has 0 with an
                       // empty caption.
                       EXPECT_EQ(zero.maximum, 0);
                       EXPECT_EQ(zero.includeBinary, 1);
                       EXPECT_EQ(zero.minimum, 0);  // not on disk: the placeholder
                       const DesignLine& loaded = lineWith(m, "#Image_1");
                       // The path contains a comma and has to stay whole. The flag bits checked
                       // below come out right only if the arguments after the path are still split
                       // in the proper places.
                       EXPECT_EQ(loaded.caption, "c:\\pics\\three, too.bmp");
                       EXPECT_EQ(loaded.maximum, 3);
                       EXPECT_EQ(loaded.includeBinary, 0);
                       EXPECT_EQ(loaded.flagBits, 0x200u);
                       EXPECT_EQ(loaded.extraFlags, "");
                       const DesignLine& none = lineWith(m, "#Image_2");
                       EXPECT_EQ(none.caption, "");
                       EXPECT_EQ(none.maximum, 0);
                       EXPECT_TRUE(tk.saw("loadPicture pics/twelve.bmp"));
                       // This is the record a load with an empty path would leave: the call name
                       // and a blank with nothing after it. #Image_2 has no file, so the toolkit
                       // must not be asked for one.
                       EXPECT_FALSE(tk.saw("loadPicture "));
                   }},
        ReaderCase{"listicon-with-its-first-column", "listicon.kx",
                   [](const DesignModel& m, auto&) {
                       const DesignLine& list = lineWith(m, "ListIconGadget(");
                       EXPECT_EQ(list.containerId, 1);
                       EXPECT_EQ(list.flagBits, 0x10000u);
                       // The first column has no source line of its own, so the reader inserts one
                       // straight after the list, with empty text and firstColumn 1. Later columns
                       // are written as separate calls and keep firstColumn at 0.
                       const DesignLine& first = lineAfter(m, "ListIconGadget(");
                       EXPECT_EQ(first.kind, K::ListIconColumn);
                       EXPECT_EQ(first.firstColumn, 1);
                       EXPECT_EQ(first.text, "");
                       EXPECT_EQ(first.caption, "Name");
                       EXPECT_EQ(first.width, 120);
                       // For a column x is its position counted from 1, not a coordinate: the
                       // first has 1 and "Size" has 2. Both name the list, container 1, as their
                       // parent.
                       EXPECT_EQ(first.x, 1);
                       EXPECT_EQ(first.parentId, 1);
                       EXPECT_EQ(first.isObject, 1);
                       EXPECT_EQ(first.traits, traitsOf(K::ListIconColumn));
                       EXPECT_EQ(first.viewerNote, "; Column 1");
                       const DesignLine& second = lineWith(m, "\"Size\"");
                       EXPECT_EQ(second.kind, K::ListIconColumn);
                       EXPECT_EQ(second.x, 2);
                       EXPECT_EQ(second.width, 80);
                       EXPECT_EQ(second.parentId, 1);
                       EXPECT_EQ(second.firstColumn, 0);
                       // Neither line may become a column object: not the one naming #Nowhere, and
                       // not the one with "row".
                       EXPECT_EQ(lineWith(m, "#Nowhere").isObject, 0);
                       EXPECT_EQ(lineWith(m, "\"row\"").isObject, 0);
                       // The list has a container id for its columns, yet it does not take in
                       // gadgets: #Button_0 stays at the top level.
                       EXPECT_EQ(lineWith(m, "#Button_0").parentId, 0);
                       EXPECT_EQ(test::writtenTexts(m).size(), m.lines.size() - 2);  // first column and end line
                   }},
        ReaderCase{"objects-in-panel-tabs-and-bordered-containers", "nesting.kx",
                   [](const DesignModel& m, auto&) {
                       const DesignLine& onPage = lineWith(m, "#Button_0");
                       EXPECT_EQ(onPage.parentId, 2);
                       // relX and relY are measured from the page, x and y from the window. The
                       // panel at 20, 30 adds 2 across and the tab strip's 21 down, so the page
                       // begins at 22, 51 and the button lands at 27, 57.
                       EXPECT_EQ((std::vector<int>{onPage.relX, onPage.relY, onPage.x, onPage.y}),
                                 (std::vector<int>{5, 6, 20 + 2 + 5, 30 + 21 + 6}));
                       const DesignLine& box = lineWith(m, "#Container_0");
                       // Parent 3 is the panel's second tab. The container then takes the next
                       // free id, 4, so ids follow the order in which containers and pages are
                       // opened.
                       EXPECT_EQ(box.parentId, 3);
                       EXPECT_EQ(box.containerId, 4);
                       const DesignLine& flat = lineWith(m, "#Button_1");
                       EXPECT_EQ(flat.parentId, 4);
                       // Offsets add up through each level: page 22, 51, container 10, 10, border
                       // 1 and the button's own 1, 2 give 34, 64.
                       EXPECT_EQ((std::vector<int>{flat.x, flat.y}), (std::vector<int>{22 + 10 + 1 + 1, 51 + 10 + 1 + 2}));
                       const DesignLine& raised = lineWith(m, "#Button_2");
                       EXPECT_EQ(raised.parentId, 5);
                       // The border width depends on the container: 3 here against 1 above, giving
                       // 107, 258.
                       EXPECT_EQ((std::vector<int>{raised.x, raised.y}), (std::vector<int>{100 + 3 + 4, 250 + 3 + 5}));
                       const DesignLine& area = lineWith(m, "#ScrollArea_0");
                       // A scroll area keeps 400 and 300 as text in the two fields where a
                       // splitter keeps its children, so their meaning depends on the kind of the
                       // line.
                       EXPECT_EQ(area.splitFirst, "400");
                       EXPECT_EQ(area.splitSecond, "300");
                       EXPECT_EQ(area.maximum, 10);
                       EXPECT_EQ(area.flagBits, 4u);
                       const DesignLine& deep = lineWith(m, "#String_0");
                       EXPECT_EQ(deep.parentId, 6);
                       EXPECT_EQ((std::vector<int>{deep.x, deep.y}), (std::vector<int>{113 + 1, 303 + 1}));
                       // Pairs the closed container with its note, in file order. Inner containers
                       // close first: 4 before the panel 1 it lies in, and 6 before 5. Matching a
                       // close to the wrong container would show up here.
                       std::vector<std::pair<int, std::string>> closes;
                       for (const DesignLine& l : m.lines)
                           if (l.kind == K::CloseGadgetList) closes.emplace_back(l.parentId, l.viewerNote);
                       EXPECT_EQ(closes, (std::vector<std::pair<int, std::string>>{{4, "  ; #Container_0"},
                                                                                   {1, "  ; #Panel_0"},
                                                                                   {6, "  ; #ScrollArea_0"},
                                                                                   {5, "  ; #Container_1"}}));
                       // New top-level objects must land after the last close, not inside the box.
                       int lastClose = -1, end = -1, i = 0;
                       // Both indexes end at the last match. They start at -1, so if neither kind
                       // occurs the check compares -1 with 0 and fails.
                       for (const DesignLine& l : m.lines) {
                           if (l.kind == K::CloseGadgetList) lastClose = i;
                           if (l.kind == K::GadgetListEnd) end = i;
                           ++i;
                       }
                       EXPECT_EQ(end, lastClose + 1);
                   }},
        ReaderCase{"splitter-children-without-the-closing-parenthesis", "splitters.kx",
                   [](const DesignModel& m, auto&) {
                       const DesignLine& bare = lineWith(m, "#Splitter_0");
                       EXPECT_EQ(bare.splitFirst, "#Button_0");
                       // Both children are kept by name, without the call's closing parenthesis.
                       // #Splitter_1 has a flag as well and must give the same second child.
                       EXPECT_EQ(bare.splitSecond, "#Button_1");
                       EXPECT_EQ(bare.flagBits, 0u);
                       const DesignLine& flagged = lineWith(m, "#Splitter_1");
                       EXPECT_EQ(flagged.splitSecond, "#Button_1");
                       EXPECT_EQ(flagged.flagBits, 1u);
                   }},
        ReaderCase{"window-title-with-a-comma-and-extra-arguments", "window-title-comma.kx",
                   [](const DesignModel& m, auto&) {
                       ASSERT_EQ(m.windows.size(), 1u);  // the short call opens nothing
                       const DesignWindow& w = m.windows.front();
                       // The comma is part of the quoted title. The flags and extra arguments
                       // checked next would be wrong if it split the title in two.
                       EXPECT_EQ(w.title, "Hello, world");
                       EXPECT_EQ(w.flagBits, 0xC80000u);
                       // What follows the flags is kept as one piece of text, with its own comma
                       // and parentheses, instead of being interpreted. The variable-window case,
                       // with nothing there, expects it empty.
                       EXPECT_EQ(w.extraArgs, "WindowID(#Main), 7");
                       EXPECT_EQ(lineWith(m, "#Short").kind, K::Plain);
                   }}),
    [](const ::testing::TestParamInfo<ReaderCase>& testInfo) {
        // GoogleTest accepts only letters, digits and underscores in these names, so
        // "two-windows-with-their-own-end-lines" becomes "two_windows_with_their_own_end_lines".
        std::string name = testInfo.param.situation;
        // Works on the copy by reference. The cast matters because isalnum is undefined for
        // negative values, which a plain char can hold.
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace fw
