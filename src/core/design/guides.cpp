/*
 * Works out where a dragged or sized rectangle lands when its edges or centre come near those of
 * its neighbours, and which lines to show for that. guideTargets gathers the marks from the
 * neighbours and from the rectangle parentInside gives. guided then settles each axis on its own
 * through snapAxis, and only afterwards compares the finished rectangle with the marks in
 * addLines. Lines therefore follow from the result: an edge the grid happened to put on a mark
 * gets one too.
 */
#include "core/design/guides.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>

#include "core/toolkit.h"

namespace fw {

namespace {

// The whole text must be a positive decimal number: "200" gives 200, while an empty text, "0",
// "w-20", a leading blank or a number too large for int gives the fallback.
int numberOr(const std::string& text, int fallback) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && value > 0 ? value : fallback;
}

// Centres round down: x 10 with width 101 gives marks at 10, 60 and 111. snapAxis and addLines
// halve the same way, which lets centres meet exactly.
void addMarks(GuideTargets& t, const Rect& r) {
    const int right = r.x + r.width, bottom = r.y + r.height;
    for (int x : {r.x, r.x + r.width / 2, right}) t.across.push_back({x, r.y, bottom});
    for (int y : {r.y, r.y + r.height / 2, bottom}) t.down.push_back({y, r.x, right});
}

// One axis of a rectangle, so that the rules are written once.
struct Span {
    // The second value is a length, not the end position.
    int start, extent;
};

Span acrossOf(const Rect& r) { return {r.x, r.width}; }
Span downOf(const Rect& r) { return {r.y, r.height}; }

// Which edges of a span a handle moves: the low one (left, top), the high
// one (right, bottom), or for a move (handle 0) the whole span.
struct Moves {
    bool low, high;
};

// A corner moves one edge on each axis. TopMiddle and BottomMiddle move neither edge here, so
// snapAxis leaves this axis as the grid put it.
Moves movesAcross(Handle h) {
    if (h == Handle::None) return {true, true};
    return {h == Handle::TopLeft || h == Handle::BottomLeft || h == Handle::LeftMiddle,
            h == Handle::TopRight || h == Handle::BottomRight || h == Handle::RightMiddle};
}

Moves movesDown(Handle h) {
    if (h == Handle::None) return {true, true};
    return {h == Handle::TopLeft || h == Handle::TopRight || h == Handle::TopMiddle,
            h == Handle::BottomRight || h == Handle::BottomLeft || h == Handle::BottomMiddle};
}

// The span after snapping one axis: to the nearest guide within reach when
// it is nearer than the grid's change, else as the grid puts it.
Span snapAxis(Span free, Span gridded, bool gridOn, bool isMove, Moves moves,
              const std::vector<GuideTargets::Mark>& marks, int reach) {
    if (!moves.low && !moves.high) return gridded;
    int best = INT_MAX, bestDelta = 0;
    auto consider = [&](int edge) {
        // The signed distance is kept for the shift and its size for the comparison. On a tie the
        // first one found stays.
        for (const GuideTargets::Mark& m : marks) {
            const int delta = m.at - edge;
            if (std::abs(delta) < best) best = std::abs(delta), bestDelta = delta;
        }
    };
    int gridChange = 0;
    if (isMove) {
        // A move may snap by its start, centre or end; whichever is nearest shifts the whole span.
        for (int edge : {free.start, free.start + free.extent / 2, free.start + free.extent}) consider(edge);
        gridChange = std::abs(gridded.start - free.start);
    } else if (moves.low) {
        consider(free.start);
        gridChange = std::abs(gridded.start - free.start);
    } else {
        consider(free.start + free.extent);
        gridChange = std::abs(gridded.start + gridded.extent - (free.start + free.extent));
    }
    // With reach 5, a free start of 98 and a mark at 100, the guide is 2 away. A grid start of 95
    // is 3 away and loses; one of 96 is also 2 away and wins the tie. Without marks, best stays
    // INT_MAX and the gridded span is returned.
    if (best > reach || (gridOn && best >= gridChange)) return gridded;
    if (isMove) return {free.start + bestDelta, free.extent};
    // The opposite edge stays put: start 98 and extent 50 with a shift of 2 become 100 and 48,
    // both ending at 148.
    if (moves.low) return {free.start + bestDelta, free.extent - bestDelta};
    return {free.start, free.extent + bestDelta};
}

// Only edges the handle moves are looked at, and they must equal a mark exactly.
void addLines(std::vector<GuideLine>& out, bool vertical, Span along, Span other, bool isMove, Moves moves,
              const std::vector<GuideTargets::Mark>& marks) {
    std::vector<int> edges;
    if (isMove || moves.low) edges.push_back(along.start);
    if (isMove) edges.push_back(along.start + along.extent / 2);
    if (isMove || moves.high) edges.push_back(along.start + along.extent);
    for (int edge : edges) {
        // Starts with the rectangle's own extent and grows over each owner met: a rectangle from
        // 50 to 80 and a mark from 10 to 30 give a line from 10 to 80.
        GuideLine line{vertical, edge, other.start, other.start + other.extent};
        bool met = false;
        for (const GuideTargets::Mark& m : marks) {
            if (m.at != edge) continue;
            met = true;
            line.from = std::min(line.from, m.from);
            line.to = std::max(line.to, m.to);
        }
        // Start and centre coincide when the extent is 0 or 1, which would otherwise give the same
        // line twice.
        if (met && std::find(out.begin(), out.end(), line) == out.end()) out.push_back(line);
    }
}

}  // namespace

Rect parentInside(const DesignModel& model, int32_t windowNumber, int32_t parentId, ToolkitServices& toolkit) {
    if (parentId == 0) {
        for (const DesignWindow& w : model.windows)
            if (w.number == windowNumber) return {0, 0, w.width, w.height};
        return {};
    }
    const DesignLine* parent = findContainer(model.lines, parentId);
    if (!parent) return {};
    const Offset at = containerOffset(model, parentId, toolkit);
    int width = 0, height = 0;
    // A page takes its size from the panel that owns it: a panel 200 wide with a border of 1
    // leaves 194. If the panel is not found, the size stays 0.
    if (parent->kind == GadgetKind::PanelTab) {
        if (const DesignLine* panel = findContainer(model.lines, parent->parentId)) {
            const int border = borderWidth(*panel);
            width = panel->width - 2 * border - 4;
            height = panel->height - 2 * border - toolkit.panelTabStripHeight() - 2;
        }
    } else {
        const int border = borderWidth(*parent);
        width = parent->width - 2 * border;
        height = parent->height - 2 * border;
        if (parent->kind == GadgetKind::ScrollArea) {
            // What scrolls inside it, not the part that shows.
            width = numberOr(parent->splitFirst, width);
            height = numberOr(parent->splitSecond, height);
        }
    }
    // A parent smaller than its borders would come out negative; at 0, guideTargets adds no marks
    // for it.
    return {at.x, at.y, std::max(width, 0), std::max(height, 0)};
}

GuideTargets guideTargets(const DesignModel& model, int32_t windowNumber, int32_t parentId,
                          ToolkitServices& toolkit) {
    GuideTargets t;
    for (const DesignLine& l : model.lines) {
        // Selected objects are left out, or the dragged ones would line up with their own old
        // places.
        if (!l.isObject || l.selected || l.hidden || isItem(l) || l.windowNumber != windowNumber ||
            l.parentId != parentId || l.splitChild)
            continue;
        addMarks(t, rectOf(l));
    }
    const Rect inside = parentInside(model, windowNumber, parentId, toolkit);
    if (inside.width > 0 && inside.height > 0) addMarks(t, inside);
    return t;
}

Guided guided(const Rect& free, const Rect& gridded, bool gridOn, Handle handle, const GuideTargets& targets,
              int reach) {
    const bool isMove = handle == Handle::None;
    const Moves across = movesAcross(handle), down = movesDown(handle);
    const Span x = snapAxis(acrossOf(free), acrossOf(gridded), gridOn, isMove, across, targets.across, reach);
    const Span y = snapAxis(downOf(free), downOf(gridded), gridOn, isMove, down, targets.down, reach);
    Guided out{{x.start, y.start, x.extent, y.extent}, {}};
    addLines(out.lines, true, x, y, isMove, across, targets.across);
    addLines(out.lines, false, y, x, isMove, down, targets.down);
    return out;
}

}  // namespace fw
