// The design surface's rules: snapping, what a point hits, drop targets,
// dragged and nudged rectangles, and the geometry a press and a release give.
#include "core/design/surface.h"

#include <gtest/gtest.h>

#include "core/design/project.h"
#include "support/model_compare.h"
#include "support/project_builder.h"

namespace fw {
namespace {

using Line = Project::Line;

// A tie goes to the lower grid line, except downwards in the panel layout, where it goes to the
// higher one. On the grid of 10, 5 becomes 0 across but 10 down, while 4 and 6 round to 0 and 10
// either way. Negative input is not simply rounded to the nearest line: -17 down in the panel
// layout gives -10 although -20 is nearer, so a rewrite with floor division would change results.
TEST(Snap, HalfWayGoesDownAcrossAndUpDownwardsInThePanelLayout) {
    struct Row {
        int v;
        Axis axis;
        bool panel;
        int expected;
    };
    const Row rows[] = {
        {5, Axis::Horizontal, true, 0},   {5, Axis::Vertical, true, 10},  {5, Axis::Vertical, false, 0},
        {5, Axis::Horizontal, false, 0},  {6, Axis::Horizontal, true, 10}, {4, Axis::Vertical, true, 0},
        {20, Axis::Horizontal, true, 20}, {-3, Axis::Horizontal, true, 0}, {-17, Axis::Vertical, true, -10},
    };
    for (const Row& r : rows) {
        SurfaceSettings s;
        s.panelLayout = r.panel;
        EXPECT_EQ(snap(r.v, r.axis, s), r.expected) << r.v << (r.axis == Axis::Vertical ? " down" : " across")
                                                    << (r.panel ? " panel" : " mdi");
    }
    SurfaceSettings seven;
    seven.grid = 7;
    // A grid of 7 has no whole number half way between two lines, so the tie rule plays no part:
    // 11 lies 4 above 7 and 3 below 14 and goes up, 10 lies 3 above 7 and goes down.
    EXPECT_EQ(snap(11, Axis::Horizontal, seven), 14);
    EXPECT_EQ(snap(10, Axis::Horizontal, seven), 7);
}

// The two numbers after the handle are where the top left corner would be if the whole rectangle
// moved, not where the pointer or the dragged edge is. Their distance from the original corner is
// what each moving edge is shifted by.
TEST(DraggedRect, EachHandleMovesItsOwnEdges) {
    const Rect o{100, 100, 50, 40};
    EXPECT_EQ(draggedRect(o, Handle::None, 120, 90), (Rect{120, 90, 50, 40}));
    // The corner shifts by -10 and -20 while the right edge at 150 and the bottom edge at 140
    // stay, so the size grows from 50 by 40 to 60 by 60.
    EXPECT_EQ(draggedRect(o, Handle::TopLeft, 90, 80), (Rect{90, 80, 60, 60}));
    // The shift is 10 across and 20 down, applied to the right and bottom edges: the width becomes
    // 50 + 10 and the height 40 + 20, with the position untouched.
    EXPECT_EQ(draggedRect(o, Handle::BottomRight, 110, 120), (Rect{100, 100, 60, 60}));
    // A middle handle ignores the other axis. The 500 down has no effect here, and the 130 widens
    // the rectangle by 30; the next check does the same with an ignored 500 across.
    EXPECT_EQ(draggedRect(o, Handle::RightMiddle, 130, 500), (Rect{100, 100, 80, 40}));
    EXPECT_EQ(draggedRect(o, Handle::TopMiddle, 500, 110), (Rect{100, 110, 50, 30}));
    // Dragging an edge past its opposite can give negative sizes. Normalising keeps the same area:
    // from 50 back by 20 starts at 30, and from 50 back by 10 starts at 40.
    EXPECT_EQ(normalised(Rect{50, 50, -20, -10}), (Rect{30, 40, 20, 10}));
}

// The four numbers after the rectangle are added to x, y, width and height in that order, and then
// the grid applies if snapping is on.
TEST(NudgedRect, ACtrlNudgeSnapsBackOntoTheGrid) {
    SurfaceSettings s;
    // Moving by 1 gives 21, which snaps back to 20, so with snapping on a small nudge can leave
    // the rectangle exactly where it was.
    EXPECT_EQ(nudgedRect({20, 20, 80, 20}, 1, 0, 0, 0, s), (Rect{20, 20, 80, 20}));
    EXPECT_EQ(nudgedRect({20, 20, 80, 20}, 10, 0, 0, 0, s), (Rect{30, 20, 80, 20}));
    // Without snapping the same step of 1 is kept: x becomes 21, and the -1 on the height gives
    // 19.
    s.snap = false;
    EXPECT_EQ(nudgedRect({20, 20, 80, 20}, 1, 0, 0, -1, s), (Rect{21, 20, 80, 19}));
}

// The limits differ at the edges themselves. In the panel layout 0 and the full size both count as
// inside, so 200,100 is on a canvas of 200 by 100 and 201 is not. In the MDI layout the point must
// be greater than 0 on both axes, so 0,0 is off and 1,1 is on, and 900,700 still counts because
// there is no right or bottom limit.
TEST(OnCanvas, ThePanelLayoutBoundsAllFourEdgesTheMdiLayoutOnlyTheLeftAndTop) {
    struct Row {
        int cx, cy;
        bool panel, expected;
    };
    const Row rows[] = {
        {0, 0, true, true},      {200, 100, true, true},  {201, 50, true, false}, {50, 101, true, false},
        {-1, 50, true, false},   {0, 0, false, false},    {1, 1, false, true},    {900, 700, false, true},
        {50, -3, false, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(onCanvas(r.cx, r.cy, 200, 100, r.panel), r.expected) << r.cx << "," << r.cy << (r.panel ? " panel" : " mdi");
}

class SurfaceTest : public ::testing::Test {
protected:
    test::ProjectBuilder p{false};
    // Left at its defaults by the tests of this fixture, so they run with snapping on and the grid
    // of 10. The tests that vary the settings use their own local copy.
    SurfaceSettings settings;
};

// The points are chosen against the rectangles set up first: a frame from 10 to 210 across with a
// button inside it, a container from 300, a combo box whose height is 100, and two buttons at the
// very same place.
TEST_F(SurfaceTest, HitRulesOfTheKinds) {
    const Line frame = p.add({.kind = GadgetKind::Frame3D, .x = 10, .y = 10, .width = 200, .height = 100});
    const Line inFrame = p.add({.kind = GadgetKind::Button, .x = 50, .y = 50, .width = 40, .height = 20});
    const Line box = p.add({.kind = GadgetKind::Container, .x = 300, .y = 10, .width = 100, .height = 100});
    const Line combo = p.add({.kind = GadgetKind::ComboBox, .x = 10, .y = 200, .width = 100, .height = 100});
    const Line first = p.add({.kind = GadgetKind::Button, .x = 200, .y = 200, .width = 40, .height = 20});
    // Its iterator is not kept because the test only needs it to compete for the point with the
    // button just before it in the list.
    p.add({.kind = GadgetKind::Button, .x = 200, .y = 200, .width = 40, .height = 20});

    EXPECT_EQ(objectAt(p.model, 12, 12, settings, p.toolkit).line, frame) << "a frame's edge";
    EXPECT_EQ(objectAt(p.model, 60, 60, settings, p.toolkit).line, inFrame) << "a frame's inside lets clicks through";
    EXPECT_EQ(objectAt(p.model, 30, 80, settings, p.toolkit).kind, HitKind::Nothing);
    // The point is 2 to the right of the container's left edge at 300, which still counts as its
    // border band. At 350 the point is well inside, and the result is Nothing, so that a press
    // there can start drawing a new object.
    const Hit band = objectAt(p.model, 302, 50, settings, p.toolkit);
    EXPECT_EQ(band.kind, HitKind::ContainerBand);
    EXPECT_EQ(band.line, box);
    EXPECT_EQ(objectAt(p.model, 350, 50, settings, p.toolkit).kind, HitKind::Nothing) << "a container's interior draws";
    // The combo box is stored as 100 high, from 200 to 300, yet only its closed part takes clicks:
    // 210 hits it and 290 does not.
    EXPECT_EQ(objectAt(p.model, 20, 210, settings, p.toolkit).line, combo);
    EXPECT_EQ(objectAt(p.model, 20, 290, settings, p.toolkit).kind, HitKind::Nothing) << "below a closed combo";
    EXPECT_EQ(objectAt(p.model, 210, 210, settings, p.toolkit).line, first) << "of two stacked, the earlier line";
}

// The second argument of pressObject is the state of Ctrl. The hit is computed afresh before each
// press because its kind depends on the selection: the point that first hits a plain object
// reports Selected once that object is selected.
TEST_F(SurfaceTest, ClicksSelectAndCtrlClickDeselects) {
    const Line a = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 40, .height = 20});
    const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 40, .width = 40, .height = 20});
    p.project.pressObject(objectAt(p.model, 15, 15, settings, p.toolkit), false);
    p.project.pressObject(objectAt(p.model, 15, 45, settings, p.toolkit), true);
    EXPECT_TRUE(a->selected && b->selected);
    const Hit again = objectAt(p.model, 15, 15, settings, p.toolkit);
    EXPECT_EQ(again.kind, HitKind::Selected);
    p.project.pressObject(again, true);
    EXPECT_FALSE(a->selected);
    EXPECT_TRUE(b->selected);
    // At this moment only b is selected, so the press has to do two things: select a and drop b.
    p.project.pressObject(objectAt(p.model, 15, 15, settings, p.toolkit), false);
    EXPECT_TRUE(a->selected);
    EXPECT_FALSE(b->selected) << "a plain click selects alone";
}

TEST_F(SurfaceTest, ATabOfThePanelStripShowsItsPageAndSelectsThePanel) {
    const Line panel = p.add({.kind = GadgetKind::Panel, .x = 10, .y = 10, .width = 200, .height = 150});
    const Line page2 = p.addTab(panel, "Two");
    // The strip can only be hit once the panel is tied to a widget, because the tab positions are
    // kept by the toolkit under the widget's number. 77 merely has to match in this line and the
    // next.
    p.project.recordPreview(panel, {.widget = 77});
    p.toolkit.panelTabs[77] = {{0, 40}, {40, 80}};
    // The point is 50 into the panel, which falls in the second range, 40 to 80. The hit counts
    // pages from 0 and so reports 1, while activeTab below counts from 1 and becomes 2.
    const Hit hit = objectAt(p.model, 10 + 50, 10 + 5, settings, p.toolkit);
    ASSERT_EQ(hit.kind, HitKind::PanelTab);
    EXPECT_EQ(hit.page, 1);
    const Project::Press press = p.project.pressObject(hit, false);
    EXPECT_EQ(panel->activeTab, 2);
    EXPECT_TRUE(panel->selected);
    // The press also reports where a new object would go: the page just brought to the front, not
    // the one shown before.
    EXPECT_EQ(press.dropTarget, page2->containerId);
}

// Children keep absolute positions in the model but relative ones in the file, so moving the
// container must shift the former and leave the latter alone. The container goes from 10,10 to
// 50,60, a shift of 40 and 50, and the child from 30,30 to 70,80.
TEST_F(SurfaceTest, MovingAContainerTakesItsChildrenAlongAndKeepsTheFileWhole) {
    const Line box = p.add({.kind = GadgetKind::Container, .x = 10, .y = 10, .width = 200, .height = 150});
    const Line child = p.add({.kind = GadgetKind::Button, .x = 30, .y = 30, .width = 40, .height = 20,
                              .parent = box->containerId});
    const std::string childText = child->text;
    p.project.select(box);
    EXPECT_TRUE(p.project.applyGeometry({50, 60, 200, 150}));
    EXPECT_EQ(box->x, 50);
    EXPECT_EQ(box->relY, 60);
    EXPECT_EQ(child->x, 70);
    EXPECT_EQ(child->y, 80);
    EXPECT_EQ(child->text, childText) << "a child's place in its container is unchanged";

    // Opening the saved bytes in a second project and writing them again must give the same bytes,
    // which shows that the moved positions were written in a form the reader understands.
    const std::string saved = p.save();
    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    again.openBytes(saved);
    EXPECT_EQ(again.fileBytes(), saved);
}

TEST_F(SurfaceTest, MovingAContainerLeavesTheColumnsOfAListInsideInTheirPlaces) {
    // A column's x is its place among the ListIcon's columns, no position.
    const Line box = p.add({.kind = GadgetKind::Container, .x = 10, .y = 10, .width = 300, .height = 200});
    const Line list = p.add({.kind = GadgetKind::ListIcon, .x = 20, .y = 20, .width = 200, .height = 100,
                             .parent = box->containerId});
    const Line second = p.addColumn(list, "Size", 60);
    p.project.select(box);
    EXPECT_TRUE(p.project.applyGeometry({50, 60, 300, 200}));
    // The list inside moves by the same 40 as the container, from 20 to 60. Applying that shift to
    // its column lines too would turn their places 1 and 2 into 41 and 42.
    EXPECT_EQ(list->x, 60);
    EXPECT_EQ(p.firstColumnOf(list)->x, 1);
    EXPECT_EQ(second->x, 2);

    test::RecordingToolkit toolkit;
    Project again(toolkit, toolkit);
    again.openBytes(p.save());
    // An empty string means that the two models agree; otherwise the text says what differs.
    EXPECT_EQ(test::designDifference(p.model, again.model()), "");
}

TEST_F(SurfaceTest, ASelectionMovesTogetherLockedObjectsStay) {
    const Line a = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 40, .height = 20});
    const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 40, .width = 40, .height = 20});
    const Line c = p.add({.kind = GadgetKind::Button, .x = 10, .y = 70, .width = 40, .height = 20});
    p.project.selectAll();
    // Clears the lock on all three, so that the lock set on c further down is the only one in
    // play.
    p.project.lockSelection(false);
    p.project.deselectAll();
    p.project.select(c);
    p.project.lockSelection(true);
    // Passing false adds to the selection instead of replacing it. All three end up selected, the
    // locked c among them, so it is the lock and not the selection that keeps c at 10.
    p.project.select(c, false);
    p.project.select(b, false);
    p.project.select(a, false);  // the current object
    EXPECT_TRUE(p.project.nudge(10, 0, 0, 0, settings));
    EXPECT_EQ(a->x, 20);
    EXPECT_EQ(b->x, 20);
    EXPECT_EQ(c->x, 10) << "locked";
    EXPECT_EQ(c->text.find("=FW_Locked"), std::string::npos) << "locking from the menu leaves the file as it was";
}

// The second argument limits the search to one drop target. With 0 the objects inside containers
// count too, which makes 3 with the box, its button and the outside one; with the container's id
// only what it holds is taken.
TEST_F(SurfaceTest, RectangleSelectionTakesWhollyEnclosedObjectsOfTheDropTarget) {
    const Line box = p.add({.kind = GadgetKind::Container, .x = 10, .y = 10, .width = 200, .height = 150});
    const Line inside = p.add({.kind = GadgetKind::Button, .x = 30, .y = 30, .width = 40, .height = 20,
                               .parent = box->containerId});
    const Line outside = p.add({.kind = GadgetKind::Button, .x = 300, .y = 30, .width = 40, .height = 20});
    // Runs from 150 to 170 down, so it sticks out of the first rectangle, which ends at 165.
    // Touching the rectangle is not enough.
    const Line partly = p.add({.kind = GadgetKind::Button, .x = 300, .y = 150, .width = 40, .height = 20});
    EXPECT_EQ(p.project.selectInRect({0, 0, 345, 165}, 0), 3);
    EXPECT_TRUE(box->selected && inside->selected && outside->selected);
    EXPECT_FALSE(partly->selected);
    p.project.deselectAll();
    EXPECT_EQ(p.project.selectInRect({0, 0, 400, 400}, box->containerId), 1);
    EXPECT_TRUE(inside->selected);
    EXPECT_FALSE(box->selected || outside->selected);
}

TEST_F(SurfaceTest, DropTargetIsTheInnermostContainerOrTheShownPage) {
    const Line panel = p.add({.kind = GadgetKind::Panel, .x = 10, .y = 10, .width = 300, .height = 200});
    // Adding a panel also adds a line for its first page directly after it, which is how the test
    // reaches that page's container id.
    const Line tab = std::next(panel);
    p.project.recordPreview(panel, {.widget = 77});  // showing its first page
    const Line box = p.add({.kind = GadgetKind::Container, .x = 20, .y = 50, .width = 100, .height = 100,
                            .parent = tab->containerId});
    auto target = dropTargetAt(p.model, 50, 80, p.toolkit);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->containerId, box->containerId);
    // Inside the panel but to the right of the box, which ends at 120, so the page itself is the
    // target. The last point, at 350, lies past the panel's right edge at 310 and has none.
    target = dropTargetAt(p.model, 250, 150, p.toolkit);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->containerId, tab->containerId);
    EXPECT_FALSE(dropTargetAt(p.model, 350, 150, p.toolkit));
}

// The handles lie around the object's corners and edge middles, so 96,96 is a hit although the
// button only begins at 100,100. They exist for selected objects alone, which is why the same
// point gives None first.
TEST_F(SurfaceTest, HandlesOfTheSelectionAndThePointers) {
    const Line a = p.add({.kind = GadgetKind::Button, .x = 100, .y = 100, .width = 40, .height = 20});
    EXPECT_EQ(handleAt(p.model, 96, 96), Handle::None) << "not selected";
    p.project.select(a);
    EXPECT_EQ(handleAt(p.model, 96, 96), Handle::TopLeft);
    EXPECT_EQ(handleAt(p.model, 144, 124), Handle::BottomRight);
    EXPECT_EQ(handleAt(p.model, 120, 96), Handle::TopMiddle);
    EXPECT_EQ(handleAt(p.model, 96, 110), Handle::LeftMiddle);
    EXPECT_EQ(pointerAt(p.model, 96, 96, true, settings), Pointer::SizeDiagonalDown);
    EXPECT_EQ(pointerAt(p.model, 110, 110, true, settings), Pointer::Move);
    EXPECT_EQ(pointerAt(p.model, 10, 10, true, settings), Pointer::Arrow);
    EXPECT_EQ(handleRects(*a).size(), 8u);
    // The bottom right square starts on the button's last pixel, at 139,119, and is 8 wide and
    // high, so it covers the point 144,124 tested above.
    EXPECT_EQ(handleRects(*a)[2], (Rect{100 + 40 - 1, 100 + 20 - 1, 8, 8}));
}

// The selection is asked of the line list's marks, not found by a walk: it
// must still answer in list order, however the objects were selected, and
// follow every way the door selects and deselects.
TEST_F(SurfaceTest, TheSelectionAnswersInListOrderThroughEveryDoor) {
    const Line a = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 40, .height = 20});
    const Line b = p.add({.kind = GadgetKind::Button, .x = 10, .y = 40, .width = 40, .height = 20});
    const Line c = p.add({.kind = GadgetKind::Button, .x = 10, .y = 70, .width = 40, .height = 20});
    // Reads the selection anew at each call and gives the names in the order the model returns
    // them, so the comparisons below check the order as well as the members.
    auto names = [&] {
        std::vector<std::string> out;
        for (Line l : selectedLines(p.model, p.model.currentWindowNumber)) out.push_back(l->constant);
        return out;
    };
    // Selected as c, a, b on purpose: a list kept in order of selection would fail the next check.
    p.project.select(c);
    p.project.select(a, false);
    p.project.select(b, false);
    EXPECT_EQ(names(), (std::vector<std::string>{a->constant, b->constant, c->constant}));
    EXPECT_EQ(countSelected(p.model, p.model.currentWindowNumber), 3);
    // The number counts from 1 in list order, so 2 is b although b was selected last.
    EXPECT_EQ(nthSelectedName(p.model, p.model.currentWindowNumber, 2), b->constant);

    p.project.pressObject(objectAt(p.model, 15, 45, settings, p.toolkit), true);
    EXPECT_EQ(names(), (std::vector<std::string>{a->constant, c->constant})) << "Ctrl and a click deselect";
    p.project.select(b);
    EXPECT_EQ(names(), (std::vector<std::string>{b->constant})) << "selected alone";
    // The rectangle ends at 65 down. a ends at 30 and b at 60, so both are enclosed, while c
    // starts at 70.
    EXPECT_EQ(p.project.selectInRect(Rect{0, 0, 100, 65}, 0), 2);
    EXPECT_EQ(names(), (std::vector<std::string>{a->constant, b->constant}));

    // A move is one step; undoing it selects what it moved.
    ASSERT_TRUE(p.project.nudge(10, 0, 0, 0, settings));
    p.project.deselectAll();
    EXPECT_TRUE(names().empty());
    ASSERT_TRUE(p.project.undo());
    EXPECT_EQ(names(), (std::vector<std::string>{a->constant, b->constant}));

    // A selected object that is deleted is no longer asked for.
    p.project.select(a);
    // select(a) has already dropped b, so deleting leaves nothing selected rather than passing the
    // selection on to b.
    ASSERT_TRUE(p.project.deleteSelection());
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(selectionIsKept(p.model));
}

// The first button ends at 140 and the second, 80 wide, has its middle there, so two handle
// squares meet around 140. The order of the list decides, not the order of selection, the reverse
// of objectAt, where the earlier line wins.
TEST_F(SurfaceTest, OfOverlappingHandlesTheObjectLaterInTheListWins) {
    const Line first = p.add({.kind = GadgetKind::Button, .x = 100, .y = 100, .width = 40, .height = 20});
    const Line second = p.add({.kind = GadgetKind::Button, .x = 100, .y = 100, .width = 80, .height = 20});
    // Selected in the other order than they stand.
    p.project.select(second);
    p.project.select(first, false);
    // The first's top right square and the second's top middle one both
    // cover the point: the second stands later in the list.
    EXPECT_EQ(handleAt(p.model, 142, 96), Handle::TopMiddle);
    p.project.deselect(second);
    EXPECT_EQ(handleAt(p.model, 142, 96), Handle::TopRight) << "the first alone";
}

TEST_F(SurfaceTest, HitTestsFollowTheObjectsOfTheWindowAsLinesComeAndGo) {
    const Line a = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 40, .height = 20});
    const int32_t first = p.model.currentWindowNumber;
    // Another window's object at the same place is no hit on this one.
    p.addWindow("Other", 300, 200, 0);
    // Adding a window also makes it the current one, so this button lands in the new window and
    // the hit test looks there until setCurrentWindow goes back.
    const Line elsewhere = p.add({.kind = GadgetKind::Button, .x = 10, .y = 10, .width = 40, .height = 20});
    EXPECT_EQ(objectAt(p.model, 15, 15, settings, p.toolkit).line, elsewhere);
    ASSERT_TRUE(p.project.setCurrentWindow(first));
    EXPECT_EQ(objectAt(p.model, 15, 15, settings, p.toolkit).line, a);
    // An object drawn under the first takes the point only once the first is gone.
    const Line under = p.add({.kind = GadgetKind::Button, .x = 5, .y = 5, .width = 60, .height = 30});
    EXPECT_EQ(objectAt(p.model, 15, 15, settings, p.toolkit).line, a) << "the earlier line";
    EXPECT_EQ(pointerAt(p.model, 15, 15, false, settings), Pointer::Move);
    // Copied before the deletion because a must not be read once its line is gone; after the undo
    // the object is recognised by its name instead.
    const std::string name = a->constant;
    p.project.select(a);
    ASSERT_TRUE(p.project.deleteSelection());
    EXPECT_EQ(objectAt(p.model, 15, 15, settings, p.toolkit).line, under);
    ASSERT_TRUE(p.project.undo());
    EXPECT_EQ(objectAt(p.model, 15, 15, settings, p.toolkit).line->constant, name) << "back in its place";
    // Lines were added, deleted and restored above, and the model's own record of the objects must
    // still match the line list after all of it.
    EXPECT_TRUE(p.model.objects.holds(p.model.lines));
}

}  // namespace
}  // namespace fw
