#include "core/design/surface.h"

#include <iterator>

#include "core/model/kind_table.h"
#include "core/model/kind_traits.h"
#include "core/toolkit.h"

namespace fw {

namespace {

// Lines that are not objects are left out even when their window number matches.
bool isOnCurrentWindow(const DesignModel& model, const DesignLine& l) {
    return l.isObject && l.windowNumber == model.currentWindowNumber;
}

// Calls `visit` with the object lines that may be of the current window, in
// list order, until it returns true: the window's objects where the model
// keeps them, else every line.
template <class Visit>
void forEachOnCurrentWindow(const DesignModel& model, Visit visit) {
    if (const auto* objects = model.objects.of(model.currentWindowNumber)) {
        for (const WindowObjects::Entry& object : *objects)
            if (visit(DesignModel::ConstLineIter(object.line))) return;
        return;
    }
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
        if (visit(it)) return;
}

// The band of a Container that takes clicks; its interior belongs to its
// children and to drawing.
bool inContainerBand(const DesignLine& l, int cx, int cy, int g) {
    // Expects a point already inside the rectangle, since points outside would pass too. The band
    // is wider on the right and bottom: with x 100, width 200 and grid 10 it covers 100 to 107 and
    // 289 to 300.
    return cy < l.y + g - 2 || cx < l.x + g - 2 || cx > l.x + l.width - g - 2 || cy > l.y + l.height - g - 2;
}

bool inFrameEdges(const DesignLine& l, int cx, int cy) {
    return cy < l.y + 8 || cx < l.x + 4 || cx > l.x + l.width - 4 || cy > l.y + l.height - 4;
}

// The tab height is passed in because the callers differ: objectAt asks the toolkit, pointerAt
// uses the settings.
bool inPanelFrame(const DesignLine& l, int cx, int cy, int tabHeight) {
    return cy < l.y + tabHeight || cx < l.x + 4 || cx > l.x + l.width - 4 || cy > l.y + l.height - 4;
}

}  // namespace

int snap(int v, Axis axis, const SurfaceSettings& settings) {
    const int g = settings.grid > 0 ? settings.grid : 1;
    const int r = v % g;
    const int q = v / g;
    // Only the exact half way point differs. On a grid of 10 in the panel layout, 15 gives 20
    // vertically and 10 horizontally.
    const bool up = axis == Axis::Vertical && settings.panelLayout ? r >= g / 2 : r > g / 2;
    // Division truncates towards 0, so q * g is already the line on the side of 0: -13 gives -10
    // and -7 gives 0.
    if (r < 0) return q * g;
    return up ? (q + 1) * g : q * g;
}

Rect rectOf(const DesignLine& line) { return Rect{line.x, line.y, line.width, line.height}; }

Rect normalised(Rect r) {
    // The edge moves while the width is still negative: x 50 with width -20 becomes x 30 with
    // width 20.
    if (r.width < 0) r.x += r.width, r.width = -r.width;
    if (r.height < 0) r.y += r.height, r.height = -r.height;
    return r;
}

bool onCanvas(int cx, int cy, int canvasWidth, int canvasHeight, bool panelLayout) {
    if (!panelLayout) return cx > 0 && cy > 0;
    return 0 <= cx && cx <= canvasWidth && 0 <= cy && cy <= canvasHeight;
}

Handle handleAt(const DesignModel& model, int cx, int cy) {
    Handle found = Handle::None;
    for (DesignModel::ConstLineIter line : selectedLines(model, model.currentWindowNumber)) {
        const DesignLine& l = *line;
        if (!isOnCurrentWindow(model, l) || l.locked || l.hidden) continue;
        if (l.traits & KindTraits::NoHandles) continue;
        const int x = l.x, y = l.y, x2 = l.x + l.width, y2 = l.y + l.height;
        const int mx = l.width / 2, my = l.height / 2;
        auto in = [&](int left, int right, int top, int bottom) {
            return left <= cx && cx <= right && top <= cy && cy <= bottom;
        };
        // Later squares win over earlier ones of the same object too.
        if (in(x - 8, x, y - 8, y)) found = Handle::TopLeft;
        if (in(x2, x2 + 8, y - 8, y)) found = Handle::TopRight;
        if (in(x2, x2 + 8, y2, y2 + 8)) found = Handle::BottomRight;
        if (in(x - 8, x, y2, y2 + 8)) found = Handle::BottomLeft;
        if (in(x + mx - 4, x + mx + 4, y - 8, y)) found = Handle::TopMiddle;
        if (in(x2, x2 + 8, y + my - 4, y + my + 4)) found = Handle::RightMiddle;
        if (in(x + mx - 4, x + mx + 4, y2, y2 + 8)) found = Handle::BottomMiddle;
        if (in(x - 8, x, y + my - 4, y + my + 4)) found = Handle::LeftMiddle;
    }
    return found;
}

std::vector<Rect> handleRects(const DesignLine& l) {
    // Only the kind's trait is checked here; unlike handleAt, this does not look at selection,
    // lock or visibility.
    if (l.traits & KindTraits::NoHandles) return {};
    const int rx = l.relX, ry = l.relY, w = l.width, h = l.height;
    return {
        {rx - 7, ry - 7, 8, 8},          {rx + w - 1, ry - 7, 8, 8},          {rx + w - 1, ry + h - 1, 8, 8},
        {rx - 7, ry + h - 1, 8, 8},      {rx + w / 2 - 4, ry - 7, 8, 8},      {rx + w - 1, ry + h / 2 - 3, 8, 8},
        {rx + w / 2 - 4, ry + h - 1, 8, 8}, {rx - 7, ry + h / 2 - 3, 8, 8},
    };
}

Hit objectAt(const DesignModel& model, int cx, int cy, const SurfaceSettings& settings, ToolkitServices& toolkit) {
    // Walking forwards and keeping the first hit is what a backward walk
    // that lets every hit overwrite the last gives.
    const int tabHeight = toolkit.panelTabStripHeight();
    Hit hit{HitKind::Nothing, model.lines.end()};
    forEachOnCurrentWindow(model, [&](DesignModel::ConstLineIter it) {
        const DesignLine& l = *it;
        if (!isOnCurrentWindow(model, l) || l.hidden || l.splitChild) return false;
        if (l.kind == GadgetKind::PanelTab || l.kind == GadgetKind::ListIconColumn) return false;
        if (!rectOf(l).contains(cx, cy)) return false;
        const HitKind plain = l.selected ? HitKind::Selected : HitKind::Unselected;
        switch (hitAreaOf(l.kind)) {
        case HitArea::Band:
            if (!inContainerBand(l, cx, cy, settings.grid)) return false;
            hit = {HitKind::ContainerBand, it};
            return true;
        case HitArea::Edges:
            if (!inFrameEdges(l, cx, cy)) return false;
            hit = {plain, it};
            return true;
        case HitArea::TabStrip: {
            const int page = l.widget ? toolkit.panelTabAt(l.widget, cx - l.x, cy - l.y) : -1;
            if (page >= 0) {
                hit = {HitKind::PanelTab, it, page};
                return true;
            }
            if (!inPanelFrame(l, cx, cy, tabHeight)) return false;
            hit = {HitKind::PanelFrame, it};
            return true;
        }
        case HitArea::ClosedHeight:
            if (cy > l.y + settings.comboClosedHeight) return false;
            hit = {plain, it};
            return true;
        case HitArea::Never: return false;
        case HitArea::Whole:
            hit = {plain, it};
            return true;
        }
        return false;
    });
    return hit;
}

std::optional<DropTarget> dropTargetAt(const DesignModel& model, int cx, int cy, ToolkitServices& toolkit) {
    std::optional<DropTarget> found;
    forEachOnCurrentWindow(model, [&](DesignModel::ConstLineIter it) {
        const DesignLine& l = *it;
        if (!isOnCurrentWindow(model, l) || l.hidden || !isDropTarget(l.traits) || l.listClosedOnItsLine) return false;
        if (!rectOf(l).contains(cx, cy)) return false;
        int32_t target = l.containerId;
        if (l.kind == GadgetKind::Panel) target = activeTabOf(model, l.containerId, toolkit);
        if (target != 0) found = DropTarget{it, target};
        return false;
    });
    return found;
}

Pointer pointerAt(const DesignModel& model, int cx, int cy, bool handlesShown, const SurfaceSettings& settings) {
    if (handlesShown) {
        switch (handleAt(model, cx, cy)) {
        case Handle::TopLeft:
        case Handle::BottomRight: return Pointer::SizeDiagonalDown;
        case Handle::TopRight:
        case Handle::BottomLeft: return Pointer::SizeDiagonalUp;
        case Handle::TopMiddle:
        case Handle::BottomMiddle: return Pointer::SizeVertical;
        case Handle::RightMiddle:
        case Handle::LeftMiddle: return Pointer::SizeHorizontal;
        case Handle::None: break;
        }
    }
    Pointer shown = Pointer::Arrow;
    forEachOnCurrentWindow(model, [&](DesignModel::ConstLineIter it) {
        const DesignLine& l = *it;
        if (!isOnCurrentWindow(model, l) || l.hidden) return false;
        if (l.kind == GadgetKind::PanelTab || l.kind == GadgetKind::ListIconColumn) return false;
        if (!rectOf(l).contains(cx, cy)) return false;
        bool takes = true;
        switch (hitAreaOf(l.kind)) {
        case HitArea::ClosedHeight: takes = cy <= l.y + settings.comboClosedHeight; break;
        case HitArea::TabStrip: takes = inPanelFrame(l, cx, cy, settings.tabStripHeight); break;
        case HitArea::Edges: takes = inFrameEdges(l, cx, cy); break;
        case HitArea::Band: takes = inContainerBand(l, cx, cy, settings.grid); break;
        case HitArea::Never: takes = false; break;
        case HitArea::Whole: break;
        }
        if (!takes) return false;
        shown = l.locked ? Pointer::Hand : Pointer::Move;
        return true;
    });
    return shown;
}

Rect draggedRect(const Rect& o, Handle handle, int v, int u) {
    using enum Handle;
    if (handle == None) return Rect{v, u, o.width, o.height};
    // Which edges follow the pointer: the handle's side, the others stay.
    const bool left = handle == TopLeft || handle == BottomLeft || handle == LeftMiddle;
    const bool top = handle == TopLeft || handle == TopRight || handle == TopMiddle;
    const bool right = handle == TopRight || handle == BottomRight || handle == RightMiddle;
    const bool bottom = handle == BottomRight || handle == BottomLeft || handle == BottomMiddle;
    Rect r;
    r.x = left ? v : o.x;
    r.y = top ? u : o.y;
    r.width = right ? v + o.width - o.x : o.x + o.width - r.x;
    r.height = bottom ? u + o.height - o.y : o.y + o.height - r.y;
    return r;
}

Rect nudgedRect(const Rect& o, int dx, int dy, int dw, int dh, const SurfaceSettings& settings) {
    Rect r{o.x + dx, o.y + dy, o.width + dw, o.height + dh};
    // Position and size are snapped separately after the change, so a pure move also aligns the
    // size: on a grid of 10 a width of 83 becomes 80.
    if (settings.snap) {
        r.x = snap(r.x, Axis::Horizontal, settings);
        r.y = snap(r.y, Axis::Vertical, settings);
        r.width = snap(r.width, Axis::Horizontal, settings);
        r.height = snap(r.height, Axis::Vertical, settings);
    }
    return r;
}

}  // namespace fw
