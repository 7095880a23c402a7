/*
 * Pins down the exact source text that renderObjectLine writes for the model's current line. The
 * usual path is to fill a DesignLine, put it into a model that already has window 1, render, and
 * read the text back from the current line, so the put has to come before the render. Two fixtures
 * build containers and list columns, where the result also depends on other lines of the model.
 * The last tests call the flag and colour text helpers directly. The RecordingToolkit supplies the
 * tab strip height and keeps a transcript of change notifications.
 */
#include "core/codegen/object_line.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/model/design_model.h"
#include "core/model/kind_table.h"
#include "support/model_builder.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using test::object;
using test::put;

// An object at (10, 20), 100 x 25, straight on window 1.
DesignLine placed(GadgetKind kind, const std::string& constant) {
    DesignLine l = object(kind, 1, constant);
    l.x = 10;
    l.y = 20;
    l.width = 100;
    l.height = 25;
    return l;
}

// Takes the line by value and moves it into a fresh model, so no case can see another's lines. It
// relies on put leaving the new line current: both renderObjectLine and the final read work on the
// current line and are given no position.
std::string renderAlone(DesignLine line) {
    DesignModel m;
    test::RecordingToolkit tk;
    test::addWindow(m, 1, "#Window_0");
    put(m, std::move(line));
    renderObjectLine(m, tk);
    return m.lines.currentItem().text;
}

// One row of the creation table. setUp changes a line that placed() has already filled, so a row
// names just the fields that differ, and expected is the whole resulting line with its blanks.
struct FormCase {
    const char* situation;
    GadgetKind kind;
    std::function<void(DesignLine&)> setUp;
    const char* expected;
};

// For rows that test the plain defaults; an empty std::function would throw when the loop calls
// it.
void none(DesignLine&) {}

// An empty caption is still written as "" in the kinds that quote one, while empty flags drop out
// together with their comma. One flag value can bring out several names, since a name is listed
// when all its bits are set: 0x1003 gives both Default and Toggle.
const FormCase kForms[] = {
    {"button", GadgetKind::Button, [](DesignLine& l) { l.caption = "OK"; },
     R"(ButtonGadget(#G, 10, 20, 100, 25, "OK"))"},
    {"button-toggle-lists-default-too", GadgetKind::Button, [](DesignLine& l) { l.flagBits = 0x1003; },
     R"(ButtonGadget(#G, 10, 20, 100, 25, "", #KX_Button_Default | #KX_Button_Toggle))"},
    {"button-any-form-trims-name", GadgetKind::Button,
     [](DesignLine& l) {
         // With useAny set, the constant moves in front as the variable that takes the result, and
         // #KX_Any becomes the first argument. The blanks around the name must go, or the line
         // would start with one that is not its indent.
         l.useAny = 1;
         l.constant = " Button_0 ";
     },
     R"(Button_0 = ButtonGadget(#KX_Any, 10, 20, 100, 25, ""))"},
    {"button-indented", GadgetKind::Button, [](DesignLine& l) { l.indent = "    "; },
     R"(    ButtonGadget(#G, 10, 20, 100, 25, ""))"},
    {"string-extra-flags-only", GadgetKind::String, [](DesignLine& l) { l.extraFlags = "#ES_RIGHT | 64"; },
     R"(StringGadget(#G, 10, 20, 100, 25, "", #ES_RIGHT | 64))"},
    {"string-table-and-extra-flags", GadgetKind::String,
     [](DesignLine& l) {
         // Both sources of flags are filled to fix their order: names found for flagBits come
         // first, then extraFlags as written, all joined by the same separator.
         l.flagBits = 0x20 | 0x800;
         l.extraFlags = "#ES_RIGHT";
     },
     R"(StringGadget(#G, 10, 20, 100, 25, "", #KX_String_Password | #KX_String_ReadOnly | #ES_RIGHT))"},
    {"checkbox-centred-lists-right-too", GadgetKind::CheckBox, [](DesignLine& l) { l.flagBits = 0x300; },
     R"(CheckBoxGadget(#G, 10, 20, 100, 25, "", #KX_CheckBox_Right | #KX_CheckBox_Center))"},
    {"frame3d", GadgetKind::Frame3D, [](DesignLine& l) { l.caption = "Box"; },
     R"(Frame3DGadget(#G, 10, 20, 100, 25, "Box"))"},
    {"text-caption-with-semicolon", GadgetKind::Text, [](DesignLine& l) { l.caption = "a;b"; },
     R"(TextGadget(#G, 10, 20, 100, 25, "a;b"))"},
    {"option", GadgetKind::Option, [](DesignLine& l) { l.caption = "One"; },
     R"(OptionGadget(#G, 10, 20, 100, 25, "One"))"},
    {"web", GadgetKind::Web,
     [](DesignLine& l) {
         l.caption = "about:blank";
         l.flagBits = 1;
     },
     R"(WebGadget(#G, 10, 20, 100, 25, "about:blank", #KX_Web_Mozilla))"},
    {"explorer-tree", GadgetKind::ExplorerTree, [](DesignLine& l) { l.caption = "C:\\"; },
     R"(ExplorerTreeGadget(#G, 10, 20, 100, 25, "C:\"))"},
    {"explorer-list", GadgetKind::ExplorerList, none, R"(ExplorerListGadget(#G, 10, 20, 100, 25, ""))"},
    {"explorer-combo-low-gets-60", GadgetKind::ExplorerCombo, none,
     R"(ExplorerComboGadget(#G, 10, 20, 100, 60, ""))"},
    {"panel-never-has-flags", GadgetKind::Panel, [](DesignLine& l) { l.flagBits = 0xFFFFFFFF; },
     R"(PanelGadget(#G, 10, 20, 100, 25))"},
    {"tree", GadgetKind::Tree, [](DesignLine& l) { l.flagBits = 0x2; },
     R"(TreeGadget(#G, 10, 20, 100, 25, #KX_Tree_NoLines))"},
    {"listview", GadgetKind::ListView, none, R"(ListViewGadget(#G, 10, 20, 100, 25))"},
    {"combobox-low-gets-60", GadgetKind::ComboBox, [](DesignLine& l) { l.height = 21; },
     R"(ComboBoxGadget(#G, 10, 20, 100, 60))"},
    {"combobox-tall-keeps-height", GadgetKind::ComboBox, [](DesignLine& l) { l.height = 150; },
     R"(ComboBoxGadget(#G, 10, 20, 100, 150))"},
    {"ipaddress", GadgetKind::IPAddress, none, R"(IPAddressGadget(#G, 10, 20, 100, 25))"},
    {"editor", GadgetKind::Editor, [](DesignLine& l) { l.flagBits = 0x800; },
     R"(EditorGadget(#G, 10, 20, 100, 25, #KX_Editor_ReadOnly))"},
    {"container", GadgetKind::Container, [](DesignLine& l) { l.flagBits = 1; },
     R"(ContainerGadget(#G, 10, 20, 100, 25, #KX_Container_Flat))"},
    {"listicon-without-columns", GadgetKind::ListIcon, [](DesignLine& l) { l.containerId = 4; },
     R"(ListIconGadget(#G, 10, 20, 100, 25, "", 0))"},
    {"spin-negative-minimum", GadgetKind::Spin,
     [](DesignLine& l) {
         // A negative minimum shows that the range is written as signed numbers, -5 and 10, after
         // the four position values.
         l.minimum = -5;
         l.maximum = 10;
     },
     R"(SpinGadget(#G, 10, 20, 100, 25, -5, 10))"},
    {"trackbar-vertical", GadgetKind::TrackBar,
     [](DesignLine& l) {
         l.maximum = 10;
         l.flagBits = 2;
     },
     R"(TrackBarGadget(#G, 10, 20, 100, 25, 0, 10, #KX_TrackBar_Vertical))"},
    {"progressbar", GadgetKind::ProgressBar, [](DesignLine& l) { l.maximum = 100; },
     R"(ProgressBarGadget(#G, 10, 20, 100, 25, 0, 100))"},
    {"scrollbar-page-0-gets-1", GadgetKind::ScrollBar, [](DesignLine& l) { l.maximum = 10; },
     R"(ScrollBarGadget(#G, 10, 20, 100, 25, 0, 10, 1))"},
    {"scrollbar-vertical-page-5", GadgetKind::ScrollBar,
     [](DesignLine& l) {
         l.maximum = 10;
         // The third value is the last number of the scroll bar call and is written as given when
         // it is not 0. The row above leaves it unset and gets 1 instead.
         l.third = 5;
         l.flagBits = 1;
     },
     R"(ScrollBarGadget(#G, 10, 20, 100, 25, 0, 10, 5, #KX_ScrollBar_Vertical))"},
    {"splitter", GadgetKind::Splitter,
     [](DesignLine& l) {
         // The two split fields are written unquoted, because here they are names of other gadgets
         // and not captions.
         l.splitFirst = "#Button_0";
         l.splitSecond = "#Button_1";
         l.flagBits = 1;
     },
     R"(SplitterGadget(#G, 10, 20, 100, 25, #Button_0, #Button_1, #KX_Splitter_Vertical))"},
    {"scrollarea", GadgetKind::ScrollArea,
     [](DesignLine& l) {
         // The same two text fields serve the scroll area as its sixth and seventh arguments, and
         // maximum becomes the eighth.
         l.splitFirst = "400";
         l.splitSecond = "300";
         l.maximum = 10;
     },
     R"(ScrollAreaGadget(#G, 10, 20, 100, 25, 400, 300, 10))"},
    {"hyperlink-never-has-flags", GadgetKind::HyperLink,
     [](DesignLine& l) {
         l.caption = "http://x";
         // The colour is stored with red in the lowest byte: 0x00FF8040 splits into 0x40, 0x80 and
         // 0xFF, written as 64, 128, 255.
         l.fontColor = 0x00FF8040;
         // Both flag sources are filled on purpose, so the row fails if either one leaks into a
         // kind whose call takes no flags.
         l.flagBits = 0xFFFFFFFF;
         l.extraFlags = "#SS_RIGHT";
     },
     R"(HyperLinkGadget(#G, 10, 20, 100, 25, "http://x", RGB(64, 128, 255)))"},
    {"date", GadgetKind::Date,
     [](DesignLine& l) {
         l.caption = "%dd.%mm.%yyyy";
         l.flagBits = 1;
     },
     R"(DateGadget(#G, 10, 20, 100, 25, "%dd.%mm.%yyyy", Date(), #KX_Date_UpDown))"},
    {"calendar-caption-unquoted", GadgetKind::Calendar, [](DesignLine& l) { l.caption = "Date()"; },
     R"(CalendarGadget(#G, 10, 20, 100, 25, Date()))"},
    {"scintilla-blank-before-comma", GadgetKind::Scintilla,
     [](DesignLine& l) {
         l.caption = "@ScintillaCallBack()";
         // A flag bit is set although the expected text has none, which shows that this kind
         // ignores flagBits. The caption is a callback expression, so it stays unquoted.
         l.flagBits = 1;
     },
     R"(ScintillaGadget(#G, 10, 20, 100, 25 ,@ScintillaCallBack()))"},
    {"image-without-file", GadgetKind::Image, [](DesignLine& l) { l.maximum = 3; },
     R"(ImageGadget(#G, 10, 20, 100, 25, 0))"},
    {"image-loaded-by-name", GadgetKind::Image,
     [](DesignLine& l) {
         // For images, maximum holds the image number. It is used only when there is a caption to
         // load: the row above has number 3 but no file name and gets a plain 0.
         l.maximum = 2;
         l.caption = "pics/a.bmp";
         l.flagBits = 0x200;
     },
     R"(ImageGadget(#G, 10, 20, 100, 25, LoadImage(2, "pics/a.bmp"), #KX_Image_Border))"},
    {"buttonimage-embedded", GadgetKind::ButtonImage,
     [](DesignLine& l) {
         l.maximum = 7;
         l.caption = "a.png";
         // An embedded picture is named by its number alone, Image7, and the file name does not
         // appear in the call. Without includeBinary the same fields would lead to a LoadImage
         // call, as in the row above.
         l.includeBinary = 1;
     },
     R"(ButtonImageGadget(#G, 10, 20, 100, 25, ImageID(Image7)))"},
    {"panel-tab-has-no-prefix", GadgetKind::PanelTab,
     [](DesignLine& l) {
         // A tab has no position of its own, so x carries its index and the other three position
         // values are not written. useAny is set to show that a tab gets no assignment in front,
         // while its indent is still kept.
         l.x = 2;
         l.caption = "Tab 2";
         l.useAny = 1;
         l.indent = "  ";
     },
     R"(  AddGadgetItem(#G, 2, "Tab 2"))"},
    {"comment-blanks-dropped", GadgetKind::Button,
     [](DesignLine& l) { l.text = R"(ButtonGadget(#G, 1, 2, 3, 4, "old")   ; keep me)"; },
     R"(ButtonGadget(#G, 10, 20, 100, 25, ""); keep me)"},
    {"semicolon-in-old-caption-is-no-comment", GadgetKind::Button,
     [](DesignLine& l) {
         // The old text has a semicolon inside its quotes and another after the call. The search
         // for the comment has to skip quoted text; cutting at the first semicolon would carry y")
         // along as part of the comment.
         l.caption = "x;y";
         l.text = R"(ButtonGadget(#G, 1, 2, 3, 4, "x;y") ; note)";
     },
     R"(ButtonGadget(#G, 10, 20, 100, 25, "x;y"); note)"},
    {"lock-marker-kept", GadgetKind::Button,
     [](DesignLine& l) {
         // The lock marker is an ordinary trailing comment as far as the text goes, so it survives
         // through the same rule and loses the blank before it.
         l.locked = 1;
         l.text = R"(ButtonGadget(#G, 1, 2, 3, 4, "") ;=FW_Locked)";
     },
     R"(ButtonGadget(#G, 10, 20, 100, 25, "");=FW_Locked)"},
};

// setUp runs after placed(), so a row may override the position as well, as the combo box heights
// do. EXPECT lets the loop go on after a failure, and the situation name tells which row it was.
TEST(RenderObjectLine, EveryCreationForm) {
    for (const FormCase& c : kForms) {
        DesignLine l = placed(c.kind, "#G");
        c.setUp(l);
        EXPECT_EQ(renderAlone(l), c.expected) << c.situation;
    }
}

// The comment case above: the table's text has "   ; keep me"; the comment
// starts at the ";" so the blanks go and the rest stays as written.
TEST(RenderObjectLine, CommentIsKeptFromItsSemicolon) {
    DesignLine l = placed(GadgetKind::Button, "#G");
    l.text = "ButtonGadget(#G)  ;  two blanks after";
    EXPECT_EQ(renderAlone(l), R"(ButtonGadget(#G, 10, 20, 100, 25, "");  two blanks after)");
}

// Guards against a catalog kind that has no creation form. It checks only the two ends of the
// text, the command at the start and the closing bracket, so a newly added kind is covered without
// a row in the table above.
TEST(RenderObjectLine, EveryGadgetKindOfTheCatalogRenders) {
    for (const KindInfo& info : kindCatalog()) {
        if (info.kind == GadgetKind::Window) continue;
        DesignModel m;
        test::RecordingToolkit tk;
        test::addWindow(m, 1, "#Window_0");
        // Put into every model, although just the column kind needs it: a column line takes the
        // name of its list from the ListIcon whose container number is its parent.
        DesignLine listIcon = placed(GadgetKind::ListIcon, "#L");
        listIcon.containerId = 9;
        put(m, listIcon);
        DesignLine l = placed(info.kind, "#G");
        if (info.kind == GadgetKind::ListIconColumn) {
            l.parentId = 9;
            l.x = 2;
        }
        put(m, l);
        renderObjectLine(m, tk);
        const std::string& text = m.lines.currentItem().text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It holds because placed() sets neither an indent nor useAny, which would put text
        // in front of the command.
        EXPECT_EQ(text.rfind(std::string(info.command), 0), 0u) << "kind " << code(info.kind) << ": " << text;
        EXPECT_EQ(text.back(), ')') << "kind " << code(info.kind) << ": " << text;
    }
}

// The sample text has an indent and a blank before its semicolon. Rendering would change both, so
// an unchanged string proves that the line was not rewritten.
TEST(RenderObjectLine, LeavesLinesWithoutAnObjectAlone) {
    struct Case {
        const char* situation;
        GadgetKind kind;
        uint8_t isObject;
    } cases[] = {
        {"plain-line", GadgetKind::Button, 0},
        {"window-open-line", GadgetKind::Window, 1},
        {"reserved-status-bar-field", GadgetKind::StatusBarField, 1},
        {"reserved-106", GadgetKind::Reserved106, 1},
    };
    for (const Case& c : cases) {
        DesignLine l = placed(c.kind, "#G");
        l.isObject = c.isObject;
        l.text = "  hand written ; stays";
        EXPECT_EQ(renderAlone(l), "  hand written ; stays") << c.situation;
    }
}

// Reads the values back through the iterators that put returned, since the local combo and bar are
// copies that rendering cannot reach. The raised height and the page value of 1 must be stored, so
// that record and text agree.
TEST(RenderObjectLine, CorrectionsStayInTheRecord) {
    DesignModel m;
    test::RecordingToolkit tk;
    test::addWindow(m, 1, "#Window_0");
    DesignLine combo = placed(GadgetKind::ComboBox, "#Combo_0");
    combo.height = 21;
    auto c = put(m, combo);
    renderObjectLine(m, tk);
    EXPECT_EQ(c->height, 60);

    DesignLine bar = placed(GadgetKind::ScrollBar, "#ScrollBar_0");
    auto b = put(m, bar);
    renderObjectLine(m, tk);
    EXPECT_EQ(b->third, 1);
}

// Window 1: a panel at (15, 25) with one tab, and a flat container at
// (200, 40); the tab strip is 21 pixels high.
struct OffsetFixture : ::testing::Test {
    DesignModel m;
    test::RecordingToolkit tk;
    void SetUp() override {
        // The strip height comes from the toolkit and not from the model, so it is fixed here to
        // make the expected offsets below exact.
        tk.tabStripHeight = 21;
        test::addWindow(m, 1, "#Window_0");
        // The last two arguments are the parent's container number and the line's own. The panel
        // is 1, its tab is 2 with parent 1, and the flat container is 3; the tests pass 2 or 3 as
        // the parent.
        DesignLine panel = object(GadgetKind::Panel, 1, "#Panel_0", 0, 1);
        panel.x = 15;
        panel.y = 25;
        put(m, panel);
        DesignLine tab = object(GadgetKind::PanelTab, 1, "#Panel_0", 1, 2);
        tab.x = 1;
        put(m, tab);
        put(m, test::closeList(1, 1));
        DesignLine box = object(GadgetKind::Container, 1, "#Container_0", 0, 3);
        box.x = 200;
        box.y = 40;
        box.flagBits = 1;
        put(m, box);
        put(m, test::closeList(1, 3));
    }
    // Takes the position in window coordinates, as the record stores it; the returned text has it
    // relative to the container.
    std::string render(int32_t parent, int16_t x, int16_t y) {
        DesignLine b = object(GadgetKind::Button, 1, "#B", parent);
        b.x = x;
        b.y = y;
        b.width = 50;
        b.height = 20;
        put(m, b);
        renderObjectLine(m, tk);
        return m.lines.currentItem().text;
    }
};

// The panel's corner and the tab area's inset are both taken off: x is 30 - 15 - 2 = 13, and y is
// 60 - 25 - 21 = 14, where 21 is the strip height.
TEST_F(OffsetFixture, InsidePanelTabRelativeToTabStrip) {
    EXPECT_EQ(render(2, 30, 60), R"(ButtonGadget(#B, 13, 14, 50, 20, ""))");
}

// The flat border takes one pixel on each axis: 205 - 200 - 1 = 4 and 45 - 40 - 1 = 4.
TEST_F(OffsetFixture, InsideFlatContainerRelativeToBorder) {
    EXPECT_EQ(render(3, 205, 45), R"(ButtonGadget(#B, 4, 4, 50, 20, ""))");
}

// The result is not clamped at 0: 190 - 200 - 1 and 30 - 40 - 1 both give -11.
TEST_F(OffsetFixture, LeftOfItsContainerGoesNegative) {
    EXPECT_EQ(render(3, 190, 30), R"(ButtonGadget(#B, -11, -11, 50, 20, ""))");
}

// A ListIcon (container 5) with a hidden first column and a second column.
struct ListIconFixture : ::testing::Test {
    DesignModel m;
    test::RecordingToolkit tk;
    DesignModel::LineIter listIcon, first, second;
    void SetUp() override {
        test::addWindow(m, 1, "#Window_0");
        DesignLine li = placed(GadgetKind::ListIcon, "#ListIcon_0");
        li.containerId = 5;
        li.flagBits = 0x10000;
        li.indent = "  ";
        listIcon = put(m, li);
        // Columns have no constant of their own. Their parent number 5 leads to the ListIcon, x is
        // the column's index, and firstColumn marks the one that is written as part of the
        // ListIcon's call.
        DesignLine c1 = object(GadgetKind::ListIconColumn, 1, "", 5);
        c1.x = 1;
        c1.width = 100;
        c1.caption = "Column1";
        c1.firstColumn = 1;
        first = put(m, c1);
        DesignLine c2 = object(GadgetKind::ListIconColumn, 1, "", 5);
        c2.x = 2;
        c2.width = 80;
        c2.caption = "Size";
        c2.indent = "  ";
        second = put(m, c2);
    }
};

// The ListIcon record has no caption here; "Column1" and 100 come from the first column's record.
// With no column at all the same places hold "" and 0.
TEST_F(ListIconFixture, ListIconCarriesItsFirstColumn) {
    m.lines.setCurrent(listIcon);
    renderObjectLine(m, tk);
    EXPECT_EQ(listIcon->text, R"(  ListIconGadget(#ListIcon_0, 10, 20, 100, 25, "Column1", 100, #KX_ListIcon_GridLines))");
}

TEST_F(ListIconFixture, LaterColumnNamesItsListIcon) {
    m.lines.setCurrent(second);
    renderObjectLine(m, tk);
    EXPECT_EQ(second->text, R"(  AddGadgetColumn(#ListIcon_0, 2, "Size", 80))");
}

// A change to the first column has to show up in another line. The column's own text stays, the
// ListIcon takes over the caption and is rendered again, and the current line must be the column
// afterwards, or the caller would go on with the wrong line.
TEST_F(ListIconFixture, FirstColumnChangeReachesTheListIconLine) {
    first->caption = "Name";
    first->width = 150;
    first->text = "; Column 1";
    m.lines.setCurrent(first);
    renderObjectLine(m, tk, &tk);
    EXPECT_EQ(first->text, "; Column 1");
    EXPECT_EQ(listIcon->caption, "Name");
    EXPECT_EQ(listIcon->text, R"(  ListIconGadget(#ListIcon_0, 10, 20, 100, 25, "Name", 150, #KX_ListIcon_GridLines))");
    EXPECT_EQ(m.lines.current(), first);
    // Window line is 0, the ListIcon 1, the column 2.
    EXPECT_EQ(tk.transcript, (std::vector<std::string>{"lineTextChanged 2", "lineTextChanged 1"}));
}

// With an empty list there is no current item to read, so the call has to return before it touches
// one or notifies the listener.
TEST(RenderObjectLine, NoCurrentLineDoesNothing) {
    DesignModel m;
    test::RecordingToolkit tk;
    renderObjectLine(m, tk, &tk);
    EXPECT_TRUE(tk.transcript.empty());
}

// A name appears only when its whole mask is set: 0xC00000 is needed for the title bar, so
// 0x400000 alone yields "0". Names follow a fixed order, not that of the bits, and a result that
// is not empty has a blank at both ends.
TEST(WindowFlagsText, CompositeMasksNeedAllTheirBits) {
    struct Case {
        const char* situation;
        uint32_t bits;
        const char* expected;
    } cases[] = {
        {"no-flags", 0, "0"},
        {"screen-centred-only", 0x1, " #KX_Window_ScreenCentered "},
        {"system-menu-size-title", 0xCC0000, " #KX_Window_SystemMenu | #KX_Window_SizeGadget | #KX_Window_TitleBar "},
        {"minimize-implies-menu-and-title", 0xCA0000,
         " #KX_Window_SystemMenu | #KX_Window_MinimizeGadget | #KX_Window_TitleBar "},
        {"one-title-bit-is-not-enough", 0x400000, "0"},
        {"invisible-borderless-window-centred", 0x90000002,
         " #KX_Window_Invisible | #KX_Window_BorderLess | #KX_Window_WindowCentered "},
    };
    for (const Case& c : cases) EXPECT_EQ(windowFlagsText(c.bits), c.expected) << c.situation;
}

// Names come out in row order, so the appended row follows the built-in one. The text brings its
// own leading comma, which is why no flags must give an empty string and not a lone comma.
TEST(FlagsText, RowsAddedLaterFollowTheBuiltInOnes) {
    FlagTable table;
    table.loadBuiltIn();
    table.append(FlagRow{code(GadgetKind::Button), 0x8000, "BS_FLAT", "#BS_FLAT"});
    DesignLine l = placed(GadgetKind::Button, "#B");
    l.flagBits = 0x8000 | 0x200;
    EXPECT_EQ(flagsText(l, table), ", #KX_Button_Right | #BS_FLAT");
    l.flagBits = 0;
    EXPECT_EQ(flagsText(l, table), "");
}

// The top byte is ignored: 0xFF123456 gives 0x56, 0x34, 0x12, which is 86, 52, 18.
TEST(RgbText, ChannelsComeFromTheLowBytesUp) {
    EXPECT_EQ(rgbText(0), "RGB(0, 0, 0)");
    EXPECT_EQ(rgbText(0xFF123456), "RGB(86, 52, 18)");
}

}  // namespace
}  // namespace fw
