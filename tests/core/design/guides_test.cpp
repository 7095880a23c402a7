// Smart guides: where a dragged or sized rectangle snaps, against the grid,
// and the lines it shows; what a drag can line up with.
#include "core/design/guides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/design/project.h"
#include "support/golden_check.h"
#include "support/object_fields.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

// A neighbour at (100, 100, 50 x 20) in a window of 400 x 300.
GuideTargets targets() {
    // Each mark is a position followed by the span its line covers on the other axis, so the x
    // marks carry the neighbour's top and bottom, 100 to 120.
    GuideTargets t;
    for (int x : {100, 125, 150}) t.across.push_back({x, 100, 120});
    for (int y : {100, 110, 120}) t.down.push_back({y, 100, 150});
    // The window's edges and middle, 400 / 2 = 200 and 300 / 2 = 150, span the full window.
    for (int x : {0, 200, 400}) t.across.push_back({x, 0, 300});
    for (int y : {0, 150, 300}) t.down.push_back({y, 0, 400});
    return t;
}

TEST(Guides, SnapToTheNearestEdgeOrCentreWithinReachUnlessTheGridIsNearer) {
    struct Case {
        const char* what;
        // The dragged rectangle as the pointer leaves it, and the same one put on the grid.
        Rect free, gridded;
        bool gridOn;
        Handle handle;
        Rect expected;
        std::vector<GuideLine> lines;
    };
    // With free x 123 the guide at 125 is 2 away and the grid's 120 is 3, so the guide wins; from
    // 121 the grid is 1 away and wins, showing no line. A line reaches over both rectangles: 30 to
    // 120 joins the dragged top to the neighbour's bottom. Sizing by the left edge keeps the right
    // one at 200, so moving 148 to 150 cuts the width from 52 to 50, and the resting edge shows no
    // line although it lies on the window's middle.
    const Case cases[] = {
        {"left edge to the neighbour's left", {97, 30, 20, 10}, {97, 30, 20, 10}, false, Handle::None, {100, 30, 20, 10},
         {{true, 100, 30, 120}}},
        {"a guide nearer than the grid", {123, 30, 20, 10}, {120, 30, 20, 10}, true, Handle::None, {125, 30, 20, 10},
         {{true, 125, 30, 120}}},
        {"the grid nearer than a guide", {121, 30, 20, 10}, {120, 30, 20, 10}, true, Handle::None, {120, 30, 20, 10}, {}},
        {"centres to the window's middle", {192, 140, 20, 20}, {192, 140, 20, 20}, false, Handle::None, {190, 140, 20, 20},
         {{true, 200, 0, 300}, {false, 150, 0, 400}}},
        {"sizing by the right edge", {10, 200, 87, 20}, {10, 200, 87, 20}, false, Handle::RightMiddle, {10, 200, 90, 20},
         {{true, 100, 100, 220}}},
        {"sizing by the left edge", {148, 200, 52, 20}, {148, 200, 52, 20}, false, Handle::LeftMiddle, {150, 200, 50, 20},
         {{true, 150, 100, 220}}},
        {"out of reach", {300, 250, 10, 10}, {300, 250, 10, 10}, false, Handle::None, {300, 250, 10, 10}, {}},
    };
    const GuideTargets t = targets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Guided g = guided(c.free, c.gridded, c.gridOn, c.handle, t);
        EXPECT_EQ(g.rect, c.expected);
        // The order counts too: lines at an x come before lines at a y.
        EXPECT_EQ(g.lines, c.lines);
    }
}

TEST(Guides, TargetsAreTheUnselectedNeighboursAndTheParentsInside) {
    const std::optional<std::string> bytes = test::readBytes(std::string(FW_FIXTURES_DIR) + "/arrange/objects.kx");
    ASSERT_TRUE(bytes);
    test::RecordingToolkit toolkit;
    Project project(toolkit, toolkit);
    project.openBytes(*bytes);
    // The selection tells guideTargets what is being dragged, so it has to be made first.
    project.select(test::objectNamed(project, "#Button_A"));
    const GuideTargets t = guideTargets(project.model(), project.model().currentWindowNumber, 0, toolkit);
    // Compares positions only, not spans, so the absence checks need 25 and 255 to belong to no
    // other target.
    auto has = [](const std::vector<GuideTargets::Mark>& marks, int at) {
        return std::any_of(marks.begin(), marks.end(), [at](const GuideTargets::Mark& m) { return m.at == at; });
    };
    EXPECT_TRUE(has(t.across, 40));   // B's left edge
    EXPECT_TRUE(has(t.across, 300));  // the container's centre
    EXPECT_TRUE(has(t.across, 200));  // the window's centre
    EXPECT_TRUE(has(t.down, 144));    // C's bottom edge
    EXPECT_FALSE(has(t.across, 25));  // A itself is dragged
    EXPECT_FALSE(has(t.across, 255)); // D lies in the container
}

}  // namespace
}  // namespace fw
