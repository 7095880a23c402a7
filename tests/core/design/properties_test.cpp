// What the properties panel's fields do: the name filter, the fields each
// kind may edit, the flag list's exclusive items, and applying fields to
// objects and windows. After each edit the file reads back as itself.
#include "core/design/properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/design/project.h"
#include "core/model/flag_table.h"
#include "core/model/kind_table.h"
#include "support/project_builder.h"
#include "support/object_fields.h"

namespace fw {
namespace {

using test::fieldsOf;

using Line = Project::Line;
namespace F = PropertyField;

// Saves the project, opens the bytes in a second project with a toolkit of its own, and compares
// what that one would write. This proves only that reading and writing the file is stable, so a
// caller checks the edit itself with hasText or the object's fields.
void expectReadsBackAsItself(test::ProjectBuilder& p) {
    const std::string saved = p.save();
    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    // The second project gets no edit between opening and writing, so a difference here comes from
    // the reader or the writer.
    again.openBytes(saved);
    EXPECT_EQ(again.fileBytes(), saved);
}

// Looks inside one line at a time, so a part that runs over a line end is not found. Blanks count:
// asking for two blanks before a name passes over the call, where the name follows a parenthesis,
// and finds the line that lists it.
bool hasText(const DesignModel& m, const std::string& part) {
    return std::any_of(m.lines.begin(), m.lines.end(),
                       [&](const DesignLine& l) { return l.text.find(part) != std::string::npos; });
}

TEST(FilterName, KeepsLettersThenDigitsAndUnderscores) {
    struct Row {
        const char* typed;
        bool useAny;
        const char* expected;
    };
    // Digits and underscores count only after the first letter: "#3 Button_1!" loses the 3, the
    // blank and the exclamation mark but keeps _1, and "_x9" loses its underscore. The '#' is put
    // in front whether typed or not, even for an empty name, unless useAny is set. The byte E9 is
    // no plain letter and goes too.
    const Row rows[] = {
        {"#3 Button_1!", false, "#Button_1"}, {"2nd", false, "#nd"},         {"2nd Button", false, "#ndButton"},
        {"#Button _0", false, "#Button_0"},   {"Caf\xE9_1", false, "#Caf_1"}, {"_x9", true, "x9"},
        {"", false, "#"},
    };
    for (const Row& r : rows) EXPECT_EQ(filterName(r.typed, r.useAny), r.expected) << r.typed;
}

TEST(PropertyFields, WhatEachKindMayEdit) {
    struct Row {
        GadgetKind kind;
        bool locked;
        uint32_t expected;
    };
    const uint32_t everything = F::All & ~F::Balloon;  // balloon tips off in the project
    // Rows that start from everything name what the kind loses, the others list all that is left.
    // A locked object keeps only the Lock field, without which the user could not unlock it again.
    const Row rows[] = {
        {GadgetKind::Button, false, everything & ~F::Range},
        {GadgetKind::PanelTab, false, F::Text | F::EventProcedure},
        {GadgetKind::ListIconColumn, false, F::Text | F::Width | F::EventProcedure},
        {GadgetKind::Spin, false, everything & ~(F::Text | F::Flags)},
        {GadgetKind::TrackBar, false, everything & ~(F::Text | F::Font)},
        {GadgetKind::Image, false, everything & ~(F::Range | F::ToolTip | F::Font)},
        {GadgetKind::ScrollArea, false, everything & ~F::Min},  // Max is its scroll step
        {GadgetKind::Button, true, F::Lock},
        {GadgetKind::Reserved106, false, F::Name | F::Text | F::EventProcedure},
    };
    for (const Row& r : rows) {
        DesignLine l;
        l.kind = r.kind;
        l.locked = r.locked;
        // The whole mask is compared, so a field enabled too many fails as surely as a missing
        // one.
        EXPECT_EQ(enabledPropertyFields(l, false), r.expected) << int(r.kind) << (r.locked ? " locked" : "");
    }
    // With balloon tips switched on, the kind still decides: a Web gadget gets no icon field, a
    // button does.
    DesignLine web;
    web.kind = GadgetKind::Web;
    EXPECT_FALSE(enabledPropertyFields(web, true) & F::BalloonIcon);
    DesignLine button;
    button.kind = GadgetKind::Button;
    EXPECT_TRUE(enabledPropertyFields(button, true) & F::BalloonIcon);
    EXPECT_TRUE(showsPictureBrowse(GadgetKind::ButtonImage));
    EXPECT_FALSE(showsPictureBrowse(GadgetKind::Button));
}

// Ticks of the kind's items by the last part of their labels.
std::vector<bool> ticks(const FlagTable& table, GadgetKind kind, std::initializer_list<const char*> on) {
    // One entry for each row of the kind, in the order rowsOf gives them, because flagsFromTicks
    // is handed the ticks without labels and can only match them by position.
    std::vector<bool> out;
    for (const FlagRow* row : table.rowsOf(kind)) {
        bool set = false;
        // The part must be all that follows an underscore: "UpperCase" matches a label ending in
        // _UpperCase, "Case" does not. The label has to be longer than the part, or the index of
        // the character before it would wrap below zero. A part that fits no row ticks nothing and
        // raises no error.
        for (const char* part : on) set |= row->label.size() > std::strlen(part) && row->label.ends_with(part) &&
                                           row->label[row->label.size() - std::strlen(part) - 1] == '_';
        out.push_back(set);
    }
    return out;
}

TEST(FlagList, ExclusiveItems) {
    FlagTable table;
    table.loadBuiltIn();
    struct Row {
        const char* name;
        GadgetKind kind;
        uint32_t old;
        std::initializer_list<const char*> ticked;
        uint32_t expected;
    };
    // old is the value before the click and ticked the list after it, so an exclusive item still
    // stands ticked beside the new one. The new one wins: 0x200 with Left added gives 0x100. Bits
    // outside the exclusive group stay, as 0x201 turns into 0x101, and a free item is simply
    // added: 0x8 and 0x20 give 0x28. The order within ticked has no effect, since ticks() goes by
    // the table's rows.
    const Row rows[] = {
        {"left-on-a-right-button", GadgetKind::Button, 0x200, {"Right", "Left"}, 0x100},
        {"default-stays-beside", GadgetKind::Button, 0x201, {"Right", "Default", "Left"}, 0x101},
        {"numeric-over-upper", GadgetKind::String, 0x8, {"UpperCase", "Numeric"}, 0x2000},
        {"password-is-free", GadgetKind::String, 0x8, {"UpperCase", "Password"}, 0x28},
        {"container-style-replaces", GadgetKind::Container, 0x4, {"Single", "Flat"}, 0x1},
        {"scrollarea-style-replaces", GadgetKind::ScrollArea, 0x8, {"BorderLess", "Raised"}, 0x2},
        {"splitter-fixed-sides", GadgetKind::Splitter, 0x4, {"FirstFixed", "SecondFixed"}, 0x8},
    };
    for (const Row& r : rows) {
        std::vector<bool> t = ticks(table, r.kind, r.ticked);
        EXPECT_EQ(flagsFromTicks(table, r.kind, r.old, t), r.expected) << r.name;
    }
}

// GoogleTest builds this fixture anew for each test, so names start again at 0 and the tests below
// can spell out #Button_0 or #Panel_0.
class ApplyProperties : public ::testing::Test {
protected:
    test::ProjectBuilder p{false};
};

// The blank is dropped from "#Butt on_0", which leaves the name the button already has.
// rewriteName must be set all the same, because the field still shows what was typed.
TEST_F(ApplyProperties, ARejectedCharacterDisappearsFromTheName) {
    const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 80, .height = 20});
    Project::ObjectFields f = fieldsOf(*b);
    f.name = "#Butt on_0";
    Project::Applied a = p.project.applyObjectProperties(b, f);
    EXPECT_TRUE(a.rewriteName);
    EXPECT_EQ(a.name, "#Button_0");
    EXPECT_EQ(b->constant, "#Button_0");
    // Only the name changes in the fields used before. The leading digit and the blank go, and the
    // new name must reach both the call and the line that lists it, with no line keeping the old
    // one.
    f.name = "2nd Button";
    a = p.project.applyObjectProperties(b, f);
    EXPECT_EQ(b->constant, "#ndButton");
    EXPECT_TRUE(hasText(p.model, "ButtonGadget(#ndButton"));
    EXPECT_TRUE(hasText(p.model, "  #ndButton"));
    EXPECT_FALSE(hasText(p.model, "#Button_0"));
    expectReadsBackAsItself(p);
}

// The panel starts with one tab and gets a second, so two AddGadgetItem lines carry its name
// besides its own line. The search for the old name goes over all lines and so catches a tab that
// was left behind.
TEST_F(ApplyProperties, AnyOnAndOffForAPanelRenamesItsTabsAndDeclarations) {
    const Line panel = p.add({.kind = GadgetKind::Panel, .x = 10, .y = 10, .width = 200, .height = 100});
    p.addTab(panel, "Two");
    Project::ObjectFields f = fieldsOf(*panel);
    f.useAny = true;
    Project::Applied a = p.project.applyObjectProperties(panel, f);
    EXPECT_EQ(a.name, "Panel_0");
    EXPECT_TRUE(hasText(p.model, "AddGadgetItem(Panel_0"));
    EXPECT_FALSE(hasText(p.model, "#Panel_0"));
    EXPECT_TRUE(hasText(p.model, "Global") && hasText(p.model, "Panel_0"));
    expectReadsBackAsItself(p);

    // The fields are read again because the first edit renamed the panel; the old set would still
    // hold "#Panel_0" as its name.
    f = fieldsOf(*panel);
    f.useAny = false;
    a = p.project.applyObjectProperties(panel, f);
    EXPECT_EQ(a.name, "#Panel_0");
    EXPECT_TRUE(hasText(p.model, "AddGadgetItem(#Panel_0"));
    EXPECT_TRUE(hasText(p.model, "  #Panel_0"));
    expectReadsBackAsItself(p);
}

// Fields take window coordinates, while the line is written relative to the parent. The container
// stands at 10, 10, so x = 50 is written as 40, and the untouched y = 30 as 20.
TEST_F(ApplyProperties, CaptionAndGeometryKeepTheOffsetToTheParent) {
    const Line box = p.add({.kind = GadgetKind::Container, .x = 10, .y = 10, .width = 200, .height = 150});
    const Line b = p.add({.kind = GadgetKind::Button, .x = 30, .y = 30, .width = 80, .height = 20,
                          .parent = box->containerId});
    Project::ObjectFields f = fieldsOf(*b);
    f.text = "Go";
    f.x = 50;
    f.height = 25;
    p.project.applyObjectProperties(b, f);
    EXPECT_EQ(b->caption, "Go");
    EXPECT_EQ(b->relX, 40);
    EXPECT_EQ(b->height, 25);
    EXPECT_TRUE(hasText(p.model, "ButtonGadget(#Button_0, 40, 20, 80, 25, \"Go\")"));
    expectReadsBackAsItself(p);
}

TEST_F(ApplyProperties, ATabTakesItsTitleOnly) {
    const Line panel = p.add({.kind = GadgetKind::Panel, .x = 10, .y = 10, .width = 200, .height = 100});
    // The line right after a new panel is its first tab, which exists without a call to addTab.
    const Line tab = std::next(panel);
    Project::ObjectFields f = fieldsOf(*tab);
    f.text = "General";
    // A tab's constant is that of its panel. Taking this name would detach the tab from it, so the
    // edit must leave the constant alone.
    f.name = "#Other";
    p.project.applyObjectProperties(tab, f);
    EXPECT_EQ(tab->caption, "General");
    EXPECT_EQ(tab->constant, "#Panel_0");
    EXPECT_TRUE(hasText(p.model, "\"General\""));
    expectReadsBackAsItself(p);
}

// A drawn ScrollArea's line holds every argument, its inner size and its
// step come from the fields, each edit one step of the history, and each
// edit of a line read from a file rewrites that argument alone.
TEST_F(ApplyProperties, AScrollAreasInnerSizeAndStep) {
    // The drawn line gets an inner size of twice the outer one here, 300 by 160 for 150 by 80, and
    // a step of 10.
    const Line area = p.add({.kind = GadgetKind::ScrollArea, .x = 10, .y = 10, .width = 150, .height = 80});
    EXPECT_TRUE(hasText(p.model, "ScrollAreaGadget(#ScrollArea_0, 10, 10, 150, 80, 300, 160, 10)"));
    expectReadsBackAsItself(p);
    struct Edit {
        const char* name;
        void (*change)(Project::ObjectFields&);
        const char* line;
    };
    // The rows build on one another: each starts from the line the one before left, which is why
    // the second still expects 500 and the third both 500 and 420. Their order matters.
    const Edit edits[] = {
        {"inner-width", [](Project::ObjectFields& f) { f.innerWidth = 500; },
         "ScrollAreaGadget(#ScrollArea_0, 10, 10, 150, 80, 500, 160, 10)"},
        {"inner-height", [](Project::ObjectFields& f) { f.innerHeight = 420; },
         "ScrollAreaGadget(#ScrollArea_0, 10, 10, 150, 80, 500, 420, 10)"},
        {"step", [](Project::ObjectFields& f) { f.maximum = 25; },
         "ScrollAreaGadget(#ScrollArea_0, 10, 10, 150, 80, 500, 420, 25)"},
    };
    for (const Edit& e : edits) {
        const std::string before = p.save();
        Project::ObjectFields f = fieldsOf(*area);
        // Both inner sizes are taken from the line's own arguments, so the one field set by change
        // is the only difference. stoi would throw on an expression, but a drawn line holds plain
        // numbers.
        f.innerWidth = std::stoi(area->splitFirst);
        f.innerHeight = std::stoi(area->splitSecond);
        e.change(f);
        EXPECT_TRUE(p.project.applyObjectProperties(area, f).changed) << e.name;
        EXPECT_TRUE(hasText(p.model, e.line)) << e.name;
        expectReadsBackAsItself(p);
        // One step back gives the file as it was before this edit.
        ASSERT_TRUE(p.project.undo()) << e.name;
        EXPECT_EQ(p.save(), before) << e.name;
        // Redoing keeps the edit for the next row. That row reads the area through the same
        // iterator, which therefore has to stay valid through undo and redo.
        ASSERT_TRUE(p.project.redo()) << e.name;
        EXPECT_TRUE(hasText(p.model, e.line)) << e.name;
    }

    // Read from a file: the edited argument changes, every other byte stays,
    // and an inner width written as an expression is the user's.
    test::ProjectBuilder read(false);
    const std::string tail = "    CloseGadgetList()\r\n";
    const std::string file = read.save();
    const std::string handWritten = "    ScrollAreaGadget(#Area,10, 10,200,150,  W * 2 ,300 , 5)   ; inside\r\n";
    std::string bytes = file;
    // The first EndIf closes the window's block, so the new line lands within it. The
    // CloseGadgetList added with it ends the area's list before that block closes.
    const std::size_t at = bytes.find("  EndIf");
    ASSERT_NE(at, std::string::npos);
    bytes.insert(at, handWritten + tail);
    read.project.openBytes(bytes);
    const Line hand = test::objectNamed(read.project, "#Area");
    ASSERT_NE(hand, read.model.lines.end());
    EXPECT_FALSE(isInnerSizeNumber(hand->splitFirst));
    Project::ObjectFields f = fieldsOf(*hand);
    // This value must be dropped, as the line has "W * 2" in its place; changed is still true
    // below because the height goes from 300 to 350.
    f.innerWidth = 999;
    f.innerHeight = 350;
    EXPECT_TRUE(read.project.applyObjectProperties(hand, f).changed);
    // Built from the opened bytes with that one line swapped, so the odd spacing, the comment
    // behind the call and all the other lines are compared too.
    std::string expected = bytes;
    expected.replace(expected.find(handWritten), handWritten.size(),
                     "    ScrollAreaGadget(#Area,10, 10,200,150,  W * 2 ,350 , 5)   ; inside\r\n");
    EXPECT_EQ(read.project.fileBytes(), expected);
}

TEST_F(ApplyProperties, TheVerticalFlagTurnsAScrollBar) {
    const Line bar = p.add({.kind = GadgetKind::ScrollBar, .x = 10, .y = 10, .width = 200, .height = 20});
    // Setting the vertical flag also swaps the sides: 200 by 20 turns into 20 by 200.
    p.project.setFlags(bar, 0x1);
    EXPECT_EQ(bar->width, 20);
    EXPECT_EQ(bar->height, 200);
    EXPECT_TRUE(hasText(p.model, "#KX_ScrollBar_Vertical"));
    expectReadsBackAsItself(p);
}

// The blank is dropped from the typed name, so the caller is told to rewrite the field, and no
// line may go on using #Window_0.
TEST_F(ApplyProperties, AWindowIsRenamedEverywhere) {
    Project::WindowFields f{"#Main Window", "Main", 5, 5, 320, 240};
    Project::Applied a = p.project.applyWindowProperties(1, f);
    EXPECT_TRUE(a.rewriteName);
    EXPECT_EQ(a.name, "#MainWindow");
    EXPECT_FALSE(hasText(p.model, "#Window_0"));
    EXPECT_TRUE(hasText(p.model, "OpenWindow(#MainWindow, 5, 5, 320, 240, \"Main\""));
    expectReadsBackAsItself(p);
}

}  // namespace
}  // namespace fw
