// Smart guides: while an object is dragged or sized, lines show where its
// edges or centre line up with those of its neighbours (the objects of the
// same parent) or of the parent's inside, and the object snaps to them when
// it comes within reach. With the grid on, a guide wins only when it is
// nearer than the grid line the object would snap to.
#pragma once

#include <cstdint>
#include <vector>

#include "core/design/surface.h"
#include "core/model/design_model.h"

namespace fw {

class ToolkitServices;

// How near (in pixels) an edge must come to a guide to snap to it.
inline constexpr int kGuideReach = 5;

// A line to draw: vertical at x = `at` from y = `from` to `to`, or
// horizontal at y = `at` from x = `from` to `to`.
struct GuideLine {
    bool vertical = true;
    int at = 0, from = 0, to = 0;
    bool operator==(const GuideLine&) const = default;
};

// What a drag can line up with, gathered once when it starts: each mark is
// a position across (x) or down (y) with the extent of its owner the other
// way, so that a line can join the two objects.
struct GuideTargets {
    struct Mark {
        int at = 0, from = 0, to = 0;
    };
    std::vector<Mark> across;  // x positions: left edges, centres, right edges
    std::vector<Mark> down;    // y positions: top edges, middles, bottom edges
    bool empty() const { return across.empty() && down.empty(); }
};

// The inside of a parent in window coordinates: the window's client area for
// 0, else the container's, panel page's or scroll area's.
Rect parentInside(const DesignModel& model, int32_t windowNumber, int32_t parentId, ToolkitServices& toolkit);

// The edges and centres of the objects of the window with that parent,
// other than the selected ones, and of the parent's inside.
GuideTargets guideTargets(const DesignModel& model, int32_t windowNumber, int32_t parentId,
                          ToolkitServices& toolkit);

struct Guided {
    Rect rect;
    std::vector<GuideLine> lines;
};

// Where a dragged rectangle goes: `free` is where the hand puts it, `gridded`
// where the grid would when `gridOn`. `handle` is
// None for a move, else the handle being dragged: only the edges it moves
// snap. Each axis takes the guide within reach
// nearest to an edge, when it is nearer than the grid's change; else the
// gridded place. The lines are those the result meets.
Guided guided(const Rect& free, const Rect& gridded, bool gridOn, Handle handle, const GuideTargets& targets,
              int reach = kGuideReach);

}  // namespace fw
