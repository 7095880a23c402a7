/*
 * Checks how declaration lines are edited in a design model: names on "Global" lines, entries in
 * enumeration blocks, and the whole declaration of one object. Most tests fill a model with line
 * texts, make one call and compare the texts of the whole list, so a line added or lost anywhere
 * shows up. The slot tests need an order: indexGlobals first gives the objects their line and slot
 * numbers, and removeGlobalSlot then works from the numbers of the current line. The last tests
 * run removeDeclaration on a copy of a model that ProjectBuilder made, again through the current
 * line.
 */
#include <gtest/gtest.h>

#include "core/codegen/source_file.h"
#include "support/line_texts.h"
#include "support/model_builder.h"
#include "support/sample_projects.h"

#include <algorithm>

namespace fw {
namespace {

using Texts = std::vector<std::string>;
using test::appendTexts;
using test::lineAt;
using test::lineTexts;

using Slot = std::pair<int, int>;
// Both numbers count from 1, so {0, 0} stands for an object that no "Global" line declares.
Slot slotOf(const DesignLine& l) { return {l.globalLine, l.globalSlot}; }

// An object line named `name` in #KX_Any form, appended at the end.
DesignModel::LineIter appendAnyObject(DesignModel& m, const std::string& name) {
    // Appending also makes the new line the current one; the removeGlobalSlot tests rely on this
    // and call it without choosing a line first.
    DesignLine l = test::object(GadgetKind::Button, 1, name);
    l.useAny = 1;
    l.text = "  " + name + " = ButtonGadget(#KX_Any, 0, 0, 10, 10, \"\")";
    return m.lines.append(l);
}

TEST(AddGlobalName, JoinsTheLastDeclarationLineUntilItHoldsFive) {
    DesignModel m;
    appendTexts(m, {"", "Global Window_0", "", "Procedure Open_Window_0()"});
    for (const char* name : {"A", "B", "C", "D", "E"}) addGlobalName(m, name);
    // Window_0 counts towards the five, so A to D fill the first line and E opens a new one
    // directly below it, above the blank line.
    EXPECT_EQ(lineTexts(m), (Texts{"", "Global Window_0, A, B, C, D", "Global E", "", "Procedure Open_Window_0()"}));
    addGlobalName(m, "F");
    EXPECT_EQ(lineAt(m, 2)->text, "Global E, F") << "the new line fills up in turn";
}

// With no "Global" line to join, the new line goes right above the procedure and brings one blank
// line to stand between them. The blank line already there stays above it.
TEST(AddGlobalName, WithoutDeclarationsOpensALineAboveTheFirstProcedure) {
    DesignModel m;
    appendTexts(m, {"Enumeration", "EndEnumeration", "", "Procedure Open_Window_0()", "EndProcedure"});
    addGlobalName(m, "Image1");
    EXPECT_EQ(lineTexts(m),
              (Texts{"Enumeration", "EndEnumeration", "", "Global Image1", "", "Procedure Open_Window_0()",
                     "EndProcedure"}));
}

// The event list is the last "Global" line here, but it declares a list and not plain names, so
// the search has to pass over it and end at the line above.
TEST(AddGlobalName, SkipsTheEventListAndKeepsAComment) {
    DesignModel m;
    appendTexts(m, {"Global a ; mine", "Global NewList EventProcedures.FormwrightGadgets()", "", "Procedure X()"});
    addGlobalName(m, "b");
    EXPECT_EQ(lineAt(m, 0)->text, "Global a, b ; mine") << "the name must not land inside the comment";
    EXPECT_EQ(lineAt(m, 1)->text, "Global NewList EventProcedures.FormwrightGadgets()");
}

TEST(AddGlobalName, LeavesTheCurrentLineAlone) {
    DesignModel m;
    appendTexts(m, {"Global a", "", "Procedure X()", "  x = 1"});
    // appendTexts leaves the last line current. It lies below the place of the edit, so this
    // covers both the current position and an iterator held across the call.
    auto current = m.lines.current();
    addGlobalName(m, "b");
    EXPECT_EQ(m.lines.current(), current);
    EXPECT_EQ(current->text, "  x = 1");
}

TEST(AddGlobalName, FileWithoutDeclarationsOrProceduresGetsItAtTheTop) {
    DesignModel m;
    appendTexts(m, {"x = 1", "End"});
    addGlobalName(m, "a");
    // Without a procedure to stand above, the line goes to index 0, and no blank line is added
    // after it.
    EXPECT_EQ(lineTexts(m), (Texts{"Global a", "x = 1", "End"}));
}

TEST(IndexGlobals, NumbersDeclarationLinesAndSlotsTheirNames) {
    DesignModel m;
    appendTexts(m, {"Global FontID1 = LoadFont(1, \"Arial\", 10)", "Global Window_0, Button_0", "Global Text_0"});
    DesignLine window;
    window.kind = GadgetKind::Window;
    window.constant = "Window_0";
    m.lines.append(window);
    auto button = appendAnyObject(m, "Button_0");
    auto text = appendAnyObject(m, " Text_0 ");
    auto stray = appendAnyObject(m, "Undeclared");
    // The pair (2, 1) is the slot of Window_0. If indexGlobals only wrote the numbers it finds and
    // did not reset the others, this object would go on pointing at the window's name.
    stray->globalLine = 2;  // left over from an earlier state
    stray->globalSlot = 1;
    indexGlobals(m);
    EXPECT_EQ(lineAt(m, 0)->globalLine, 1);
    EXPECT_EQ(lineAt(m, 2)->globalLine, 3);
    EXPECT_EQ(slotOf(*lineAt(m, 3)), Slot(2, 1));
    EXPECT_EQ(slotOf(*button), Slot(2, 2));
    EXPECT_EQ(slotOf(*text), Slot(3, 1));
    EXPECT_EQ(slotOf(*stray), Slot(0, 0));
}

// Only the leading keyword may be cut off before the names are compared. Taking out each "Global"
// in the line would leave "Button", and the object would get no slot.
TEST(IndexGlobals, ANameContainingTheKeywordIsStillFound) {
    DesignModel m;
    appendTexts(m, {"Global GlobalButton"});
    auto b = appendAnyObject(m, "GlobalButton");
    indexGlobals(m);
    EXPECT_EQ(b->globalSlot, 1);
}

// Both removal tables use this type. In the removeGlobalSlot table, expected holds only what is
// left of the declaration line, because no "End" is appended there and the object's own line is
// taken off before the comparison.
struct RemovalCase {
    const char* situation;
    std::string line;
    std::string name;
    Texts expected;  // the whole list afterwards (the line, then "End")
};

TEST(RemoveGlobalName, RemovesTheNameAndItsComma) {
    // The blanks between the last name and a comment go with the removal, so "Global a, b ; note"
    // becomes "Global a; note". When the only name goes, the line goes too, unless it has a
    // comment, which then stays as a line of its own. Names are compared whole: removing Button_1
    // must not touch Button_10, which comes first and begins with the same letters.
    const RemovalCase cases[] = {
        {"first-of-three", "Global a, b, c", "a", {"Global b, c", "End"}},
        {"middle", "Global a, b, c", "b", {"Global a, c", "End"}},
        {"last", "Global a, b, c", "c", {"Global a, b", "End"}},
        {"only-name", "Global a", "a", {"End"}},
        {"only-name-with-comment", "Global a ; note", "a", {"; note", "End"}},
        {"comment-kept", "Global a, b ; note", "b", {"Global a; note", "End"}},
        {"prefix-of-another", "Global Button_10, Button_1", "Button_1", {"Global Button_10", "End"}},
        {"not-declared", "Global a, b", "z", {"Global a, b", "End"}},
        // The line keeps its indentation: its author's, or the re-indenter's.
        {"indented", "  Global  a,  b", "a", {"  Global b", "End"}},
        {"indented-with-a-tab", "\tGlobal a, b", "b", {"\tGlobal a", "End"}},
    };
    for (const RemovalCase& c : cases) {
        DesignModel m;
        appendTexts(m, {c.line, "End"});
        removeGlobalName(m, c.name);
        EXPECT_EQ(lineTexts(m), c.expected) << c.situation;
    }
}

TEST(RemoveGlobalName, TakesTheFirstLineDeclaringTheName) {
    DesignModel m;
    appendTexts(m, {"Global x", "Global a, b", "Global b"});
    // The name b is declared twice, and one call takes one declaration only.
    removeGlobalName(m, "b");
    EXPECT_EQ(lineTexts(m), (Texts{"Global x", "Global a", "Global b"}));
}

TEST(RemoveGlobalSlot, RemovesTheObjectsSlot) {
    const RemovalCase cases[] = {
        {"first-of-three", "Global a, b, c", "a", {"Global b, c"}},
        {"middle", "Global a, b, c", "b", {"Global a, c"}},
        {"last", "Global a, b, c", "c", {"Global a, b"}},
        {"only-name", "Global a", "a", {}},
        {"only-name-with-comment", "Global a ; note", "a", {"; note"}},
        {"comment-kept", "Global a, b ; note", "a", {"Global b; note"}},
    };
    // The order matters: the object is appended, which makes it current, then indexGlobals gives
    // it a slot, and only then can removeGlobalSlot find the name by number. The assertion on the
    // slot makes sure that the removal has something to work on.
    for (const RemovalCase& c : cases) {
        DesignModel m;
        appendTexts(m, {c.line});
        auto object = appendAnyObject(m, c.name);
        indexGlobals(m);
        ASSERT_NE(object->globalSlot, 0) << c.situation;
        EXPECT_TRUE(removeGlobalSlot(m)) << c.situation;
        Texts texts = lineTexts(m);
        texts.pop_back();  // the object's own line
        EXPECT_EQ(texts, c.expected) << c.situation;
        EXPECT_EQ(object->globalLine, 0) << c.situation;
        EXPECT_EQ(m.lines.current(), object) << c.situation;
    }
}

TEST(RemoveGlobalSlot, SlotsOfTheOtherNamesFollow) {
    DesignModel m;
    appendTexts(m, {"Global a, b, c"});
    auto a = appendAnyObject(m, "a");
    auto c = appendAnyObject(m, "c");
    indexGlobals(m);
    // The object c was appended last and is current, so a has to be chosen. Its removal moves c
    // from slot 3 to slot 2, and removeGlobalSlot must renumber by itself, as indexGlobals is not
    // called again.
    m.lines.setCurrent(a);
    removeGlobalSlot(m);
    EXPECT_EQ(c->globalSlot, 2);
}

TEST(Enumeration, EntriesGoToTheEndOfTheirBlock) {
    DesignModel m;
    appendTexts(m, {"", "Enumeration", "  #Window_0", "EndEnumeration", "", "Enumeration", "EndEnumeration", ""});
    // Blocks are counted from 1 in the order they stand in the file. An entry goes right above the
    // block's "EndEnumeration", indented by two blanks, so later entries follow earlier ones.
    addEnumerationEntry(m, 2, "#Button_0");
    addEnumerationEntry(m, 2, "#Button_1");
    addEnumerationEntry(m, 1, "#Window_1");
    EXPECT_EQ(lineTexts(m), (Texts{"", "Enumeration", "  #Window_0", "  #Window_1", "EndEnumeration", "",
                                   "Enumeration", "  #Button_0", "  #Button_1", "EndEnumeration", ""}));
}

TEST(Enumeration, MissingBlocksAreMadeAtTheTop) {
    DesignModel m;
    appendTexts(m, {"Procedure X()"});
    // When no name is passed, addEnumerationEntry takes the constant of the current line.
    m.lines.currentItem().constant = "#Button_0";
    addEnumerationEntry(m, 2);
    // Asking for block 2 in a file without blocks makes block 1 as well, left empty, because
    // otherwise the new block would itself count as the first.
    EXPECT_EQ(lineTexts(m), (Texts{"Enumeration", "EndEnumeration", "", "Enumeration", "  #Button_0",
                                   "EndEnumeration", "Procedure X()"}));
    EXPECT_EQ(m.lines.current()->text, "Procedure X()");
}

// The entry's comment does not keep it from matching and goes with it. #Button_10 only begins with
// the name, and the first and last lines lie outside the block, so all three stay.
TEST(Enumeration, RemovalMatchesTheWholeName) {
    DesignModel m;
    appendTexts(m, {"  #Button_1", "Enumeration", "  #Button_10", "  #Button_1 ; kept note", "  #Button_2",
                    "EndEnumeration", "#Button_1"});
    EXPECT_TRUE(removeEnumerationEntry(m, "#Button_1"));
    EXPECT_EQ(lineTexts(m), (Texts{"  #Button_1", "Enumeration", "  #Button_10", "  #Button_2", "EndEnumeration",
                                   "#Button_1"}))
        << "only the entry inside the block goes, not its look-alikes";
    EXPECT_FALSE(removeEnumerationEntry(m, "#Button_3"));
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

// Compares the whole text, indentation included, so a false result only says that no line reads
// exactly like this.
bool hasLine(const DesignModel& m, const std::string& text) {
    for (const DesignLine& l : m.lines)
        if (l.text == text) return true;
    return false;
}

TEST(RemoveDeclaration, TakesTheEntryAndTheEmbeddedPicture) {
    test::ProjectBuilder p(false);
    test::buildEveryKindConstant(p);
    p.save();
    DesignModel m = p.model;
    auto logo = std::find_if(m.lines.begin(), m.lines.end(),
                             [](const DesignLine& l) { return l.constant == "#Image_0"; });
    // removeDeclaration acts on the current line; that line itself stays in the list and stays
    // current, and only what declares it goes.
    m.lines.setCurrent(logo);
    EXPECT_TRUE(removeDeclaration(m));
    EXPECT_FALSE(hasLine(m, "  #Image_0"));
    EXPECT_FALSE(hasLine(m, "Image2:"));
    EXPECT_FALSE(hasLine(m, "Image2= CatchImage(#KX_Any, ?Image2)"));
    EXPECT_TRUE(hasLine(m, "Global Image1"));
    EXPECT_TRUE(hasLine(m, "Image1:")) << "the other picture keeps its lines";
    EXPECT_EQ(m.lines.current(), logo);
}

TEST(RemoveDeclaration, TabsAndColumnsLeaveTheirOwnersDeclared) {
    test::ProjectBuilder p(false);
    auto panel = p.add({.kind = GadgetKind::Panel, .x = 0, .y = 0, .width = 100, .height = 100});
    auto list = p.add({.kind = GadgetKind::ListIcon, .x = 0, .y = 0, .width = 100, .height = 100});
    ASSERT_EQ(std::next(panel)->kind, GadgetKind::PanelTab);
    // The iterators point into the builder's model and not into the copy edited below, so the
    // places are carried over as distances from the start.
    const auto tabIndex = std::distance(p.model.lines.begin(), std::next(panel));
    const auto columnIndex = std::distance(p.model.lines.begin(), p.firstColumnOf(list));
    DesignModel m = p.model;
    const auto before = lineTexts(m);
    m.lines.setCurrent(std::next(m.lines.begin(), tabIndex));
    // Tabs and columns have no declaration of their own. Removing one must report false and leave
    // every line as it was, above all the entry of the panel or list it belongs to.
    EXPECT_FALSE(removeDeclaration(m));
    m.lines.setCurrent(std::next(m.lines.begin(), columnIndex));
    EXPECT_FALSE(removeDeclaration(m));
    EXPECT_EQ(lineTexts(m), before);
}

TEST(RemoveDeclaration, AnyFormTakesTheGlobalName) {
    test::ProjectBuilder p(true);
    auto first = p.add({.kind = GadgetKind::Button, .x = 0, .y = 0, .width = 10, .height = 10});
    p.add({.kind = GadgetKind::Button, .x = 0, .y = 20, .width = 10, .height = 10});
    const auto firstIndex = std::distance(p.model.lines.begin(), first);
    DesignModel m = p.model;
    m.lines.setCurrent(std::next(m.lines.begin(), firstIndex));
    EXPECT_TRUE(removeDeclaration(m));
    // Button_0 was the middle of three names, so the window before it and the second button after
    // it must both survive.
    EXPECT_TRUE(hasLine(m, "Global Window_0, Button_1"));
}

}  // namespace
}  // namespace fw
