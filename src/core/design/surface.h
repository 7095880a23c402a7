// The rules of the design surface that need no toolkit: snapping to the
// grid, what a point on the canvas hits (handles, objects, drop targets),
// which pointer shows there, and the rectangles a drag or a nudge gives.
//
// All points are canvas coordinates: the GUI maps mouse points onto the
// canvas of the current design window before asking. Nothing here changes
// the model; the door of the project (Project) applies what these find.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/design_model.h"

namespace fw {

class ToolkitServices;

struct SurfaceSettings {
    int grid = 10;
    bool snap = true;
    // The panel layout rounds a point half way between grid lines down
    // horizontally but up vertically; the MDI layout rounds both down.
    bool panelLayout = true;
    // Height of a closed combo box: the part of a ComboBox that takes clicks.
    int comboClosedHeight = 22;
    // Height of a Panel's tab strip as the toolkit draws it.
    int tabStripHeight = 22;
};

enum class Axis { Horizontal, Vertical };

// The grid line nearest to v (origin 0). The remainder truncates, so values
// below 0 go to the line towards 0.
int snap(int v, Axis axis, const SurfaceSettings& settings);

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
    bool contains(int px, int py) const { return x <= px && px <= x + width && y <= py && py <= y + height; }
};

Rect rectOf(const DesignLine& line);
// Negative sizes flipped by moving the left or top edge.
Rect normalised(Rect r);

// Whether a drag may use a point of the canvas (width x height): in the
// panel layout the point must lie on the canvas, its edges included; in the
// MDI layout the window goes on growing right and down, so only the left
// and top edges bound it (and are themselves off limits).
bool onCanvas(int cx, int cy, int canvasWidth, int canvasHeight, bool panelLayout);

// The eight squares around a selected object that size it, in the order
// handleRects gives them; None is no handle (a press that moves).
enum class Handle : uint8_t {
    None,
    TopLeft,
    TopRight,
    BottomRight,
    BottomLeft,
    TopMiddle,
    RightMiddle,
    BottomMiddle,
    LeftMiddle,
};

// The handle of a selected, unlocked object of the current window under the
// point; the last match in list order wins. Asks the selection only, never
// the whole line list.
Handle handleAt(const DesignModel& model, int cx, int cy);

// The eight handle squares of an object, relative to its parent's client
// area, in handle order (TopLeft first); none for objects without handles.
std::vector<Rect> handleRects(const DesignLine& line);

// What a press on the canvas hit.
enum class HitKind {
    Nothing = 0,
    Unselected = 1,     // an object that is not selected
    Selected = 2,       // a selected object
    PanelFrame = 3,     // a Panel's tab strip or border
    ContainerBand = 4,  // a Container's border band
    PanelTab = 5,       // a tab of a Panel's strip
};
struct Hit {
    HitKind kind = HitKind::Nothing;
    DesignModel::ConstLineIter line;  // the hit object (for a tab: its panel)
    int page = -1;                    // PanelTab: the page (0-based) under the point
};
// The object under the point: the first in list order that takes the
// point, skipping hidden objects and a Splitter's children. Containers take
// only their border band, Frame3D only its edges, ComboBoxes only their
// closed height; a Panel's tab strip yields the tab under the point.
Hit objectAt(const DesignModel& model, int cx, int cy, const SurfaceSettings& settings, ToolkitServices& toolkit);

// The container a drawing ending at the point goes into: the last visible
// drop target of the current window containing the point; for a Panel its
// shown tab. Nothing when the point is on the window itself.
struct DropTarget {
    DesignModel::ConstLineIter line;
    int32_t containerId = 0;
};
std::optional<DropTarget> dropTargetAt(const DesignModel& model, int cx, int cy, ToolkitServices& toolkit);

enum class Pointer { Arrow, Move, Hand, SizeDiagonalDown, SizeDiagonalUp, SizeVertical, SizeHorizontal };
// The pointer over the point: a sizing pointer over a handle (while handles
// show), the move pointer over an object, the hand over a locked one.
Pointer pointerAt(const DesignModel& model, int cx, int cy, bool handlesShown, const SurfaceSettings& settings);

// The rectangle of an object being dragged by a handle (None: moved) to the
// corner point (v, u).
Rect draggedRect(const Rect& object, Handle handle, int v, int u);

// The rectangle a keyboard nudge gives, snapped to the grid when on.
Rect nudgedRect(const Rect& object, int dx, int dy, int dw, int dh, const SurfaceSettings& settings);

// The object sizes of a drawn rectangle: at least this both ways, or
// nothing is made.
constexpr int kMinimumDrawnExtent = 9;

}  // namespace fw
