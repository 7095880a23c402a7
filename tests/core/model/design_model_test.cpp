/*
 * Checks the questions asked of a design kept as a flat list of lines, where nesting is held in
 * numbers: an object's parentId is the containerId of the line it sits in, or 0 for the window
 * itself. The tests cover offsets, insertion points, selection, the current element and the lock
 * marker. The panel tests share a fixture that builds the same nested design afresh for each of
 * them, and the recording toolkit supplies what real widgets would: the tab strip's height and the
 * page a panel shows.
 */
#include "core/model/design_model.h"

#include <gtest/gtest.h>

#include "core/model/source_line.h"
#include "support/model_builder.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using test::object;
using test::put;

// The widths do not add up bit by bit: flags 1 and 2 give 1 and 3 pixels, but 3 gives none. Flag 8
// gives a Container 2 pixels and a ScrollArea none. The border is added to both coordinates, so a
// Container at 30, 40 with flags 2 has the offset 33, 43.
TEST(ContainerOffset, BordersOfContainersAndScrollAreas) {
    struct Case {
        GadgetKind kind;
        uint32_t flags;
        int border;
    } cases[] = {
        {GadgetKind::Container, 0, 0}, {GadgetKind::Container, 1, 1}, {GadgetKind::Container, 2, 3},
        {GadgetKind::Container, 4, 1}, {GadgetKind::Container, 8, 2}, {GadgetKind::Container, 3, 0},
        {GadgetKind::ScrollArea, 0, 0}, {GadgetKind::ScrollArea, 1, 1}, {GadgetKind::ScrollArea, 2, 3},
        {GadgetKind::ScrollArea, 4, 1}, {GadgetKind::ScrollArea, 8, 0}, {GadgetKind::Frame3D, 1, 0},
    };
    test::RecordingToolkit tk;
    for (const Case& c : cases) {
        DesignModel m;
        test::addWindow(m, 1, "#Window_0");
        DesignLine l = object(c.kind, 1, "#C", 0, 5);
        l.x = 30;
        l.y = 40;
        l.flagBits = c.flags;
        put(m, l);
        EXPECT_EQ(containerOffset(m, 5, tk), (Offset{30 + c.border, 40 + c.border}))
            << "kind " << code(c.kind) << " flags " << c.flags;
    }
}

// A window holding a panel with two pages inside a flat container.
struct PanelFixture : ::testing::Test {
    DesignModel m;
    test::RecordingToolkit tk;
    // The lines go in from the outside in: container 1 on the window, panel 2 in it, pages 3 and 4
    // in the panel. The lists are closed in reverse, the panel's before the container's. A page
    // has no closing line of its own; the next tab item or the panel's closing line ends it.
    void SetUp() override {
        tk.tabStripHeight = 21;
        test::addWindow(m, 1, "#Window_0");
        DesignLine box = object(GadgetKind::Container, 1, "#Container_0", 0, 1);
        box.x = 10;
        box.y = 20;
        box.flagBits = 1;  // flat: one pixel of border
        put(m, box);
        DesignLine panel = object(GadgetKind::Panel, 1, "#Panel_0", 1, 2);
        panel.x = 15;  // window coordinates
        panel.y = 25;
        panel.widget = 77;
        put(m, panel);
        DesignLine tab1 = object(GadgetKind::PanelTab, 1, "#Panel_0", 2, 3);
        tab1.x = 1;
        put(m, tab1);
        put(m, object(GadgetKind::Button, 1, "#Button_0", 3));
        DesignLine tab2 = object(GadgetKind::PanelTab, 1, "#Panel_0", 2, 4);
        tab2.x = 2;
        put(m, tab2);
        put(m, test::closeList(1, 2));
        put(m, test::closeList(1, 1));
    }
    // An insert goes in front of the iterator, so the line before it tells where a new object
    // would land. The number is needed because both tab items carry the panel's name: #Panel_0/4
    // can only be the second page. The iterator must not be the first of the list.
    std::string nameBefore(DesignModel::LineIter it) { return std::prev(it)->constant + "/" + std::to_string(std::prev(it)->containerId); }
};

TEST_F(PanelFixture, TabPageOffsetAddsTwoAndTheTabStrip) {
    EXPECT_EQ(containerOffset(m, 1, tk), (Offset{11, 21}));
    // The panel's 15, 25 already count from the window, so the container's 10, 20 are not added
    // again. The tab strip adds 21 to y, giving 46; a page then adds 2 to x, giving 17, 46.
    EXPECT_EQ(containerOffset(m, 2, tk), (Offset{15, 25 + 21}));
    EXPECT_EQ(containerOffset(m, 4, tk), (Offset{17, 46}));
    EXPECT_EQ(containerOffset(m, 0, tk), (Offset{0, 0}));
    // A number that no line owns gives a zero offset, just as the window does, and not an error.
    EXPECT_EQ(containerOffset(m, 99, tk), (Offset{0, 0}));
    ContainerIndex index(m.lines);
    // The index is built from the same lines and has to give the same answer as asking the model.
    EXPECT_EQ(containerOffset(index, 4, tk), containerOffset(m, 4, tk));
}

TEST_F(PanelFixture, InsertionOnTheSecondPage) {
    // Empty page: right after its tab item.
    auto at = insertionPoint(m, 1, 4);
    EXPECT_EQ(nameBefore(at), "#Panel_0/4");
    DesignLine a = object(GadgetKind::Button, 1, "#Button_1", 4);
    m.lines.insert(at, a);
    // A page with objects: after the last one that opens no list of its own.
    DesignLine inner = object(GadgetKind::Container, 1, "#Container_1", 4, 5);
    m.lines.insert(insertionPoint(m, 1, 4), inner);
    m.lines.insert(insertionPoint(m, 1, 5), test::closeList(1, 5));
    at = insertionPoint(m, 1, 4);
    // #Container_1 now stands behind #Button_1, but it opens a list, so the next object goes in
    // between the two.
    EXPECT_EQ(nameBefore(at), "#Button_1/0");
    // On the window: before the end of its gadget list.
    EXPECT_EQ(insertionPoint(m, 1, 0)->kind, GadgetKind::GadgetListEnd);
    // The first page still takes new objects after its own button.
    EXPECT_EQ(nameBefore(insertionPoint(m, 1, 3)), "#Button_0/0");
}

// A ListIcon's columns, a font line and an event registration stay right
// below their object; the next object of the page goes after them.
TEST_F(PanelFixture, InsertionKeepsTheLinesBelowTheLastObjectWithIt) {
    auto plain = [](const std::string& text) {
        DesignLine l;
        l.text = text;
        return l;
    };
    // This is the panel's closing line, as the second page is still empty. Each insert below goes
    // in front of it, so the lines stand in the order they are written here and the iterator stays
    // good throughout.
    const auto at = insertionPoint(m, 1, 4);
    m.lines.insert(at, object(GadgetKind::ListIcon, 1, "#ListIcon_0", 4, 6));
    DesignLine first = object(GadgetKind::ListIconColumn, 1, "", 6);
    first.firstColumn = 1;
    m.lines.insert(at, first);
    m.lines.insert(at, plain("    SetGadgetFont( #ListIcon_0 , FontID1)"));
    m.lines.insert(at, object(GadgetKind::ListIconColumn, 1, "", 6));
    m.lines.insert(at, plain("    RegisterGadgetEvent(#ListIcon_0, @ListIcon_0_Event()) ; by hand"));
    EXPECT_EQ(insertionPoint(m, 1, 4), at);
    // A line of another object, or of none, is no part of it.
    const auto other = m.lines.insert(at, plain("    SetGadgetFont(#ListIcon_01, FontID1)"));
    EXPECT_EQ(insertionPoint(m, 1, 4), other);

    // The first object in a container goes below the container's own lines.
    const auto box = m.lines.insert(m.lines.end(), object(GadgetKind::Container, 1, "#Container_1", 0, 7));
    const auto font = m.lines.insert(m.lines.end(), plain("  SetGadgetFont(#Container_1, FontID2)"));
    const auto close = m.lines.insert(m.lines.end(), test::closeList(1, 7));
    EXPECT_EQ(insertionPoint(m, 1, 7), close);
    EXPECT_EQ(std::next(box), font);
}

TEST_F(PanelFixture, QueriesByContainerNumber) {
    EXPECT_EQ(nameOf(m, 2), "#Panel_0");
    EXPECT_EQ(nameOf(m, 42), "");
    // 77 is the widget the fixture gave the panel. Pages count from 0, so page 1 is the second
    // tab, container 4; page 5 has no tab and gives 0.
    tk.panelPages[77] = 1;
    EXPECT_EQ(activeTabOf(m, 2, tk), 4);
    tk.panelPages[77] = 5;
    EXPECT_EQ(activeTabOf(m, 2, tk), 0);
    EXPECT_TRUE(selectContainer(m, 3));
    EXPECT_FALSE(selectContainer(m, 42));
    setSelected(m, m.lines.append(object(GadgetKind::Text, 1, "#Text_0")), true);
    // The two are the tab item chosen through selectContainer and the new text. The second
    // argument is the window's number, and nthSelectedName counts from 1, with "" past the end.
    EXPECT_EQ(countSelected(m, 1), 2);
    EXPECT_EQ(countSelected(m, 2), 0);
    EXPECT_EQ(nthSelectedName(m, 1, 2), "#Text_0");
    EXPECT_EQ(nthSelectedName(m, 1, 3), "");
}

TEST(ContainerNumbers, NextIsOneMoreThanTheLargest) {
    DesignModel m;
    EXPECT_EQ(newContainerNumber(m), 1);
    m.lines.append(object(GadgetKind::Panel, 1, "#Panel_0", 0, 3));
    m.lines.append(object(GadgetKind::Container, 1, "#Container_0", 0, 7));
    // Gaps are not filled: with 3 and 7 in use the next number is 8, not 4.
    EXPECT_EQ(newContainerNumber(m), 8);
}

TEST(CurrentList, GuardRestoresTheCurrentElementAfterAWalk) {
    CurrentList<int> list;
    list.append(1);
    auto two = list.append(2);
    list.append(3);
    list.setCurrent(two);
    {
        CurrentGuard<int> guard(list);
        for (auto it = list.begin(); it != list.end(); ++it) list.setCurrent(it);
        // The walk has really moved the current element, so the 2 seen after the block is the work
        // of the guard's destructor.
        EXPECT_EQ(list.currentItem(), 3);
    }
    EXPECT_EQ(list.currentItem(), 2);
    {
        // Erasing the remembered element leaves the one before it current.
        CurrentGuard<int> guard(list);
        list.erase(two);
    }
    EXPECT_EQ(list.currentItem(), 1);
    list.erase(list.begin());
    // Element 1 was both current and first; with none before it, the one after it becomes current.
    EXPECT_EQ(list.currentItem(), 3);
    // Copies keep the position of their current element.
    CurrentList<int> copy(list);
    EXPECT_EQ(copy.currentItem(), 3);
}

TEST(Locking, MarkerLivesInTheComment) {
    struct Case {
        const char* situation;
        std::string text;
        std::string locked;
    } cases[] = {
        {"no-comment", "  ButtonGadget(#B, 1, 2, 3, 4, \"\")", "  ButtonGadget(#B, 1, 2, 3, 4, \"\") ;=FW_Locked"},
        {"comment-kept", "  TextGadget(#T, 1, 2, 3, 4, \"\")   ; note", "  TextGadget(#T, 1, 2, 3, 4, \"\"); note =FW_Locked"},
        {"semicolon-in-caption", "  TextGadget(#T, 1, 2, 3, 4, \"a;b\")", "  TextGadget(#T, 1, 2, 3, 4, \"a;b\") ;=FW_Locked"},
    };
    for (const Case& c : cases) {
        DesignModel m;
        DesignLine l;
        l.text = c.text;
        l.indent = "  ";
        m.lines.append(l);
        // No line is passed: the call works on the list's current one, here the single line just
        // appended.
        ASSERT_TRUE(setLineLocked(m, true));
        EXPECT_EQ(m.lines.front().text, c.locked) << c.situation;
        EXPECT_TRUE(hasLockMarker(m.lines.front().text)) << c.situation;
        EXPECT_TRUE(m.lines.front().locked);
        setLineLocked(m, true);  // locking twice adds no second marker
        EXPECT_EQ(m.lines.front().text, c.locked) << c.situation;
        setLineLocked(m, false);
        EXPECT_FALSE(hasLockMarker(m.lines.front().text)) << c.situation;
    }
    // The marker is found in either case and at each place it stands. Only the marker itself goes,
    // so the spaces around it remain, two of them between a and b.
    EXPECT_EQ(withoutLockMarker("X() ; a =fw_LOCKED b =FW_Locked"), "X() ; a  b ");
    EXPECT_FALSE(hasLockMarker("X(\"=FW_Locked\")"));  // inside a caption, not a comment
}

}  // namespace
}  // namespace fw
