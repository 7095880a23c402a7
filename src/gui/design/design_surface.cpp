/*
 * A transparent widget laid over one design window's canvas that takes the mouse and keyboard
 * input there and turns it into selections, moves, resizes, drawings and tab order changes of the
 * project. A press picks a mode in m_mode, moves update a provisional rectangle held in this
 * widget, and the release hands the result to the project and returns to Idle. Nothing dragged or
 * drawn reaches the model before the release; until then outlines() derives the frames on screen
 * from the mode and the provisional state. A change to that state must therefore be preceded by a
 * call of outlines(), whose result repaintOutlines needs to erase the old frames. Handles are kept
 * apart in m_handles and have to be recomputed with refreshHandles when the selection or its
 * geometry changes.
 */
#include "gui/design/design_surface.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "core/model/kind_traits.h"
#include "core/design/arrange_text.h"
#include "gui/ui_text.h"
#include "gui/design/surface_commands.h"
#include "gui/shell/designer.h"
#include "gui/workbench/canvas.h"
#include "gui/workbench/design_area.h"

namespace fw::gui {

namespace {

// The corner of the canvas that sizes the designed window: a band this wide
// inside the bottom and right edges of a square this large.
constexpr int kGripSquare = 20;
constexpr int kGripBand = 8;
// Above this many rectangles one repaint of the whole surface is cheaper
// than a region of them.
constexpr int kRegionLimit = 64;

// The added 1 takes in the pixel at the far edge: a rectangle at x 10 with width 30 becomes 31
// pixels wide and covers 10 to 40.
QRect toQRect(const Rect& r) {
    const Rect n = normalised(r);
    return QRect(n.x, n.y, n.width + 1, n.height + 1);
}

Qt::CursorShape shapeOf(Pointer pointer) {
    switch (pointer) {
    case Pointer::Move: return Qt::SizeAllCursor;
    case Pointer::Hand: return Qt::PointingHandCursor;
    case Pointer::SizeDiagonalDown: return Qt::SizeFDiagCursor;
    case Pointer::SizeDiagonalUp: return Qt::SizeBDiagCursor;
    case Pointer::SizeVertical: return Qt::SizeVerCursor;
    case Pointer::SizeHorizontal: return Qt::SizeHorCursor;
    case Pointer::Arrow: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

// The surface is a child of the canvas and so a sibling of the previews, which is why it must be
// kept above them. m_pressedLine starts at lines.end(), which stands for no line.
DesignSurface::DesignSurface(Canvas* canvas, Project& project, AppState& state, SurfaceCommands& commands,
                             DesignArea* area)
    : QWidget(canvas),
      m_canvas(canvas),
      m_project(project),
      m_state(state),
      m_commands(commands),
      m_area(area),
      m_windowNumber(canvas->windowNumber()),
      m_pressedLine(project.model().lines.end()) {
    // Without a background of its own, the surface lets the previews beneath show through wherever
    // paintEvent draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    // Qt otherwise sends moves only while a button is down, and the idle pointer shape and the
    // taking of focus in mouseMoveEvent both need moves without one.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(canvas->rect());
    canvas->installEventFilter(this);
    raise();
    show();
}

// The canvas is only watched: the base class's result is returned, so the canvas still handles its
// own resize.
bool DesignSurface::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas && event->type() == QEvent::Resize) setGeometry(m_canvas->rect());
    return QWidget::eventFilter(watched, event);
}

// The record is looked up by number at each use and is null when the model no longer holds the
// window, so callers check it. The name hides QWidget::window(), which has to be called with its
// class name to get the top-level widget.
const DesignWindow* DesignSurface::window() const {
    for (const DesignWindow& w : m_project.model().windows)
        if (w.number == m_windowNumber) return &w;
    return nullptr;
}

// ---------------------------------------------------------------- geometry

bool DesignSurface::onCanvasPoint(QPoint point) const {
    if (!onCanvas(point.x(), point.y(), width(), height(), m_state.surface.panelLayout)) return false;
    if (!m_state.surface.panelLayout) return true;
    // In the panel layout the point must also lie in the visible part of the
    // scrolled field.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* scroller = qobject_cast<QAbstractScrollArea*>(up)) {
            // The nearest scroll area around the surface decides. The comparisons are strict, so
            // the outermost pixels do not count: in a viewport 200 wide, whose pixels run from 0
            // to 199, x may be 1 to 198.
            const QPoint inside = mapTo(scroller->viewport(), point);
            const QRect view = scroller->viewport()->rect();
            return inside.x() > view.left() && inside.x() < view.right() && inside.y() > view.top() &&
                   inside.y() < view.bottom();
        }
    return true;
}

// The grip is an L along the corner. For a window of 400 by 300 the square runs from 380 to 402
// across and from 280 to 301 down; the point 385, 295 is in the band along the bottom, while 385,
// 285 is in the square's inner part and misses.
bool DesignSurface::inWindowGrip(QPoint point) const {
    if (!m_state.surface.panelLayout) return false;
    const DesignWindow* w = window();
    if (!w) return false;
    const int dx = point.x(), dy = point.y();
    return dx >= w->width - kGripSquare && dx <= w->width + 2 && dy >= w->height - kGripSquare &&
           dy <= w->height + 1 && (dx >= w->width - kGripBand || dy >= w->height - kGripBand);
}

QPoint DesignSurface::snapped(QPoint point) const {
    if (!m_state.surface.snap) return point;
    return QPoint(snap(point.x(), Axis::Horizontal, m_state.surface), snap(point.y(), Axis::Vertical, m_state.surface));
}

// ---------------------------------------------------------------- mouse

void DesignSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && m_mode == Mode::Idle) {
        emit popupRequested(event->globalPosition().toPoint());
        return;
    }
    // A second button pressed during a drag is ignored, so the gesture under way keeps its mode
    // and its start.
    if (event->button() != Qt::LeftButton || m_mode != Mode::Idle) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    if (m_project.model().currentWindowNumber != m_windowNumber) m_project.setCurrentWindow(m_windowNumber);

    // In tab order mode a click does nothing else. m_mode stays Idle, so the moves and the release
    // that follow start no drag.
    if (m_state.tabOrder.active) {
        placeInOrder(point, event->globalPosition().toPoint());
        return;
    }
    // The grip is tested before handles and objects and so wins over those lying in the corner.
    // m_changed starts false, so a mere click on the grip writes no new size.
    if (inWindowGrip(point)) {
        m_project.deselectAll();
        const DesignWindow* w = window();
        m_windowSize = QSize(w->width, w->height);
        m_changed = false;
        m_mode = Mode::WindowGrip;
        return;
    }
    // Handles are tested before objects, so a handle that overlaps another object still sizes the
    // selected one.
    const Handle handle = m_state.handlesShown ? handleAt(m_project.model(), point.x(), point.y()) : Handle::None;
    if (handle != Handle::None) {
        m_project.pressHandle();
        // The handle must be set before startDrag, which chooses between resizing and moving by
        // it.
        m_handle = handle;
        m_pressed = HitKind::Nothing;
        m_pressedLine = m_project.model().lines.end();
        startDrag(snapped(point));
        return;
    }
    pressOnObject(point, event->modifiers() & Qt::ControlModifier);
}

// The state is shared by all surfaces, so each one under the main window is repainted to show or
// remove its numbers. Clearing the last name makes the first click of a run place its object first
// in its parent; the run number gives each run its own merge key.
void DesignSurface::setTabOrderMode(QWidget* mainWindow, AppState& state, bool on) {
    if (state.tabOrder.active == on) return;
    state.tabOrder.active = on;
    state.tabOrder.last.clear();
    if (on) ++state.tabOrder.run;
    for (DesignSurface* surface : mainWindow->findChildren<DesignSurface*>()) surface->update();
}

// Clicks in turn build the order: clicking A and then B in the same parent puts B right after A,
// and clicking C in another container next makes C the first there.
void DesignSurface::placeInOrder(QPoint point, QPoint globalPoint) {
    const DesignModel& model = m_project.model();
    const Hit hit = objectAt(model, point.x(), point.y(), m_state.surface, m_project.toolkit());
    if (hit.kind == HitKind::Nothing || hit.line == model.lines.end()) return;
    // The object clicked before, when it is of the same parent: this one
    // comes next. Otherwise this one is the first of its parent.
    std::optional<Project::Line> after;
    if (!m_state.tabOrder.last.empty() && m_state.tabOrder.lastWindow == m_windowNumber)
        for (auto it = model.lines.begin(); it != model.lines.end(); ++it)
            if (it->isObject && it->windowNumber == m_windowNumber && it->constant == m_state.tabOrder.last &&
                it->kind != GadgetKind::PanelTab && it->kind != GadgetKind::ListIconColumn) {
                // The search ends at the first match either way. With another parent, or a second
                // click on the same object, `after` stays empty and the object is placed first.
                if (it->parentId == hit.line->parentId && it != hit.line) after = it;
                break;
            }
    // The name is copied before the move, because hit.line points into the lines that the move
    // rearranges.
    const std::string name = hit.line->constant;
    // All moves of one run carry the same key, such as "tab order 3". It is cleared straight after
    // the move so that later, unrelated edits do not carry it.
    m_project.setMergeKey("tab order " + std::to_string(m_state.tabOrder.run));
    const Project::TabMove moved = m_project.placeInTabOrder(hit.line, after);
    m_project.setMergeKey({});
    const std::string& language = m_state.settings().currentLanguage;
    switch (moved) {
    // An object already in its place still becomes the last one clicked, so the next click is
    // placed after it. The refused cases below leave the last name as it was, and the run goes on
    // from there.
    case Project::TabMove::Moved:
    case Project::TabMove::AlreadyThere:
        m_state.tabOrder.last = name;
        m_state.tabOrder.lastWindow = m_windowNumber;
        update();
        break;
    case Project::TabMove::AcrossCode:
        QToolTip::showText(globalPoint, uiText(m_state.texts(), arrangeText(ArrangeText::TabOrderAcrossCode, language)),
                           this);
        break;
    case Project::TabMove::NotMovable:
        QToolTip::showText(globalPoint, uiText(m_state.texts(), arrangeText(ArrangeText::TabOrderNotMovable, language)),
                           this);
        break;
    }
}

void DesignSurface::paintOrderNumbers(QPainter& painter) {
    // Each object's place among its parent's objects, in the corner.
    std::unordered_map<int32_t, int> counts;
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (const DesignLine& l : m_project.model().lines) {
        if (!l.isObject || l.windowNumber != m_windowNumber || isItem(l)) continue;
        // A parent not met before starts at 0 in the map, so its first object gets 1.
        const int number = ++counts[l.parentId];
        // Hidden objects are counted before they are skipped, so the numbers keep the true places:
        // with the second of three hidden, 1 and 3 are shown.
        if (l.hidden) continue;
        const QString text = QString::number(number);
        const QRect box(l.x, l.y, metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
        painter.fillRect(box, QColor(0xFF, 0xE0, 0x40));
        painter.setPen(Qt::black);
        // drawRect with a one-pixel pen paints one pixel beyond the rectangle's width and height;
        // the adjustment keeps the border inside the filled box.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

// A press on empty ground starts a drawing or a selection frame. A press on an object goes to the
// project first, because startDrag then reads the current line and the selection that this press
// leaves.
void DesignSurface::pressOnObject(QPoint point, bool ctrl) {
    const DesignModel& model = m_project.model();
    const Hit hit = objectAt(model, point.x(), point.y(), m_state.surface, m_project.toolkit());
    if (hit.kind == HitKind::Nothing) {
        startDrawing(snapped(point));
        return;
    }
    const Project::Press press = m_project.pressObject(hit, ctrl);
    // Zero means the press names no drop target, and the one already set stays.
    if (press.dropTarget != 0) m_state.dropTarget = press.dropTarget;
    m_handle = Handle::None;
    m_pressed = hit.kind;
    m_pressedLine = hit.line;
    startDrag(snapped(point));
}

// Records where the drag begins but changes no geometry. With no current line, or with a locked
// one, it returns with m_mode still Idle: the press has selected, and later moves only update the
// pointer.
void DesignSurface::startDrag(QPoint start) {
    const DesignModel& model = m_project.model();
    m_state.handlesShown = true;
    if (!model.lines.hasCurrent()) return;
    const DesignLine& current = *model.lines.current();
    if (current.locked || !current.isObject) return;
    m_start = start;
    m_object = rectOf(current);
    m_dragged = m_object;
    // The distance from the object's corner to the press is kept so that the object does not jump
    // to the pointer. With the object at 40, 30 and a press at 48, 32 it is 8, 2; a pointer at 60,
    // 40 then puts the corner at 52, 38.
    m_offset = QPoint(start.x() - current.x, start.y() - current.y);
    m_changed = false;
    m_moving.clear();
    // These are the outlines that follow the drag, one for each selected object that can show
    // handles. They are copies, so the model is not read again while dragging.
    for (DesignModel::ConstLineIter l : selectedLines(model, m_windowNumber))
        if (l->isObject && !l->hidden && !isItem(*l) && !(l->traits & KindTraits::NoHandles))
            m_moving.push_back(rectOf(*l));
    // The targets are gathered once for each drag. An empty set switches the guides off in dragTo.
    m_targets = m_state.settings().smartGuides != 0
                    ? guideTargets(model, m_windowNumber, current.parentId, m_project.toolkit())
                    : GuideTargets{};
    // Pressing turns into Moving at the first real change of place, so a plain click never shows
    // an outline.
    m_mode = m_handle != Handle::None ? Mode::Resizing : Mode::Pressing;
    keepOnTop();
}

// Two extents are kept: m_drawn, which is snapped and shown, and m_handDrawn, the unsnapped
// distance by which finishDrawing tells a slip from a drawing.
void DesignSurface::startDrawing(QPoint start) {
    m_start = start;
    m_drawn = QSize(0, 0);
    m_handDrawn = QSize(0, 0);
    m_mode = m_state.armedTool == kSelectionTool ? Mode::RubberBand : Mode::Drawing;
    keepOnTop();
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // The pointer back over the canvas takes the keyboard with it: the
    // arrows and Del then act on the selection, not on the text of the
    // field typed in last.
    if (m_mode == Mode::Idle && !hasFocus()) setFocus(Qt::MouseFocusReason);
    switch (m_mode) {
    case Mode::Idle: updatePointer(point); break;
    case Mode::Pressing:
    case Mode::Moving:
    case Mode::Resizing:
        // Shift places the object freely, without guides, for as long as
        // it is held.
        m_freePlacement = event->modifiers() & Qt::ShiftModifier;
        dragTo(point);
        break;
    case Mode::Drawing:
    case Mode::RubberBand: drawTo(point); break;
    case Mode::WindowGrip: {
        // Dragged past the top or left edge, the window stops at one pixel rather than taking a
        // zero or negative size.
        const QSize size(std::max(1, point.x()), std::max(1, point.y()));
        if (size == m_windowSize) break;
        m_windowSize = size;
        m_changed = true;
        // Only the frame follows while dragging; the window's record takes
        // the size once, on release.
        const DesignWindow* w = window();
        if (m_area && w) m_area->setWindowGeometry(m_windowNumber, w->x, w->y, size.width(), size.height());
        emit windowSizing(m_windowNumber, size);
        break;
    }
    }
}

// Works out the rectangle from the one at the press, not from the last move, so rounding to the
// grid cannot add up over a long drag.
void DesignSurface::dragTo(QPoint point) {
    const QPoint at = snapped(point);
    const int v = at.x() - m_offset.x(), u = at.y() - m_offset.y();
    Rect next = draggedRect(m_object, m_handle, v, u);
    // Once set, the change stays: an object dragged away and back to its start still counts as
    // moved.
    const bool changed = m_changed || at != m_start;
    std::vector<GuideLine> lines;
    if (!m_targets.empty() && !m_freePlacement && changed) {
        // The guides work from where the hand is, and beat the grid only
        // where they are nearer.
        const Rect free = draggedRect(m_object, m_handle, point.x() - m_offset.x(), point.y() - m_offset.y());
        Guided g = guided(free, next, m_state.surface.snap, m_handle, m_targets);
        next = g.rect;
        lines = std::move(g.lines);
    }
    // A resize follows the pointer anywhere on the canvas; a move only as
    // long as the whole rectangle stays on it.
    const bool accepted = m_mode == Mode::Resizing ? onCanvasPoint(point)
                                                   : onCanvasPoint(QPoint(next.x, next.y)) &&
                                                         onCanvasPoint(QPoint(next.x + m_object.width,
                                                                              next.y + m_object.height));
    // A point not accepted leaves the last accepted rectangle in place, and a release there
    // applies that one.
    if (!accepted) return;
    if (next == m_dragged && changed == m_changed && lines == m_guides) return;
    // This must come before m_dragged and m_mode change, since outlines() reads both. At the first
    // move the mode is still Pressing and the list is empty; repaintOutlines then sees Moving and
    // adds the new frames.
    const std::vector<Rect> before = outlines();
    m_dragged = next;
    m_changed = changed;
    if (changed && m_mode == Mode::Pressing) m_mode = Mode::Moving;
    repaintOutlines(before);
    showGuides(std::move(lines));
}

// Repaints the strips of the old guides as well as the new, so an empty list erases what is shown.
// Both ends belong to a guide: from 10 to 20 it is 11 pixels long.
void DesignSurface::showGuides(std::vector<GuideLine> lines) {
    if (lines == m_guides) return;
    QRegion region;
    auto add = [&](const GuideLine& g) {
        region += g.vertical ? QRect(g.at, g.from, 1, g.to - g.from + 1) : QRect(g.from, g.at, g.to - g.from + 1, 1);
    };
    for (const GuideLine& g : m_guides) add(g);
    for (const GuideLine& g : lines) add(g);
    m_guides = std::move(lines);
    update(region);
}

// The extents are negative when drawing up or to the left of the start, and stay so until
// finishDrawing normalises them. A point off the canvas is passed over, which keeps the last size.
void DesignSurface::drawTo(QPoint point) {
    if (!onCanvasPoint(point)) return;
    QSize size(point.x() - m_start.x(), point.y() - m_start.y());
    // Set before the early return below, because the hand may have moved while the snapped size
    // stayed the same.
    m_handDrawn = size;
    if (m_state.surface.snap)
        size = QSize(snap(size.width(), Axis::Horizontal, m_state.surface),
                     snap(size.height(), Axis::Vertical, m_state.surface));
    if (size == m_drawn) return;
    const std::vector<Rect> before = outlines();
    m_drawn = size;
    repaintOutlines(before);
}

// The order matters: the last move is taken in and the outlines are noted while the mode still
// holds, the finish step reads the mode, and only then is it reset. In Idle outlines() is empty,
// so the final repaint erases the noted frames.
void DesignSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_mode == Mode::Idle) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    // The release point counts as the last move.
    mouseMoveEvent(event);
    const std::vector<Rect> before = outlines();
    switch (m_mode) {
    case Mode::Pressing:
    case Mode::Moving:
    case Mode::Resizing: finishDrag(); break;
    case Mode::Drawing:
    case Mode::RubberBand: finishDrawing(point); break;
    case Mode::WindowGrip: finishWindowGrip(); break;
    case Mode::Idle: break;
    }
    m_mode = Mode::Idle;
    m_moving.clear();
    m_targets = {};
    showGuides({});
    repaintOutlines(before);
    updatePointer(point);
}

// Without a change the press has been a click and the geometry is left alone. Otherwise the
// selection is settled first and applyGeometry then gets the new rectangle of the current object.
void DesignSurface::finishDrag() {
    if (!m_changed) return;
    const DesignModel& model = m_project.model();
    if (!model.lines.hasCurrent()) return;
    if (m_mode == Mode::Resizing) {
        m_project.select(model.lines.current(), false);
    } else if (m_pressedLine != model.lines.end() &&
               (m_pressed == HitKind::PanelFrame || m_pressed == HitKind::ContainerBand ||
                m_pressed == HitKind::PanelTab)) {
        // A container dragged by its frame moves alone, with what it holds.
        m_project.select(m_pressedLine, true);
    }
    m_project.applyGeometry(normalised(m_dragged));
    m_state.handlesShown = true;
}

void DesignSurface::finishDrawing(QPoint release) {
    const bool selecting = m_mode == Mode::RubberBand;
    const auto kind = GadgetKind(m_state.armedTool);
    const DesignModel& model = m_project.model();
    // The container is chosen by where the button is released, not by where the drawing began; 0
    // stands for none.
    const auto drop = dropTargetAt(model, release.x(), release.y(), m_project.toolkit());
    m_state.dropTarget = drop ? drop->containerId : 0;
    const Rect rect = normalised(Rect{m_start.x(), m_start.y(), m_drawn.width(), m_drawn.height()});
    // Snapping may round a short drag up to a whole grid step: the hand
    // must have moved far enough too, or a slip of the mouse makes objects.
    const bool bigEnough = rect.width >= kMinimumDrawnExtent && rect.height >= kMinimumDrawnExtent &&
                           std::abs(m_handDrawn.width()) >= kMinimumDrawnExtent &&
                           std::abs(m_handDrawn.height()) >= kMinimumDrawnExtent;
    // A Splitter takes its children from the selection, which must stay
    // until it is drawn; a drawing that ends in a container starts afresh.
    // Any other object empties the selection as it is drawn, in the same
    // step: emptying it here first would be a walk and a step more.
    if (!bigEnough || selecting || (drop && kind == GadgetKind::Splitter)) m_project.deselectAll();
    // A click or a tiny drag on empty ground therefore ends here, having only emptied the
    // selection.
    if (!bigEnough) return;
    if (selecting) {
        m_project.selectInRect(rect, m_state.dropTarget);
        m_state.handlesShown = true;
        return;
    }
    DrawnObject drawn;
    drawn.kind = kind;
    drawn.x = int16_t(rect.x);
    drawn.y = int16_t(rect.y);
    drawn.width = int16_t(rect.width);
    drawn.height = int16_t(rect.height);
    drawn.parent = m_state.dropTarget;
    // A refused drawing leaves the handles as they were, and only for a Splitter is the refusal
    // announced.
    if (m_project.drawObject(drawn))
        m_state.handlesShown = true;
    else if (kind == GadgetKind::Splitter)
        emit splitterRefused();
}

// Writes the size followed during the drag to the record, with the window's position as it was.
void DesignSurface::finishWindowGrip() {
    const DesignWindow* w = window();
    if (!m_changed || !w) return;
    m_project.setWindowGeometry(m_windowNumber, w->x, w->y, int16_t(m_windowSize.width()),
                                int16_t(m_windowSize.height()));
}

// ---------------------------------------------------------------- pointer

void DesignSurface::updatePointer(QPoint point) {
    // The grip shows its shape even on a window that is not the current one, because a press there
    // makes that window current and sizes it at once.
    if (inWindowGrip(point)) {
        setPointer(Qt::SizeFDiagCursor);
        return;
    }
    if (m_project.model().currentWindowNumber != m_windowNumber) {
        setPointer(Qt::ArrowCursor);
        return;
    }
    setPointer(shapeOf(
        pointerAt(m_project.model(), point.x(), point.y(), m_state.handlesShown, m_state.surface)));
}

void DesignSurface::setPointer(Qt::CursorShape shape) {
    // Moves arrive constantly, so the cursor is set only when its shape differs.
    if (shape == m_pointer) return;
    m_pointer = shape;
    setCursor(shape);
}

// ---------------------------------------------------------------- keyboard

void DesignSurface::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_state.tabOrder.active) {
        // The qualified call gives the top-level widget, under which every surface is found and
        // repainted; the plain name would give this surface's design window record.
        setTabOrderMode(QWidget::window(), m_state, false);
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl or Alt moves by 1 instead of the set step. Shift sizes instead of moving and always by
    // 1, whatever the step.
    const int step = (mods & (Qt::ControlModifier | Qt::AltModifier)) ? 1 : m_commands.moveStep();
    const bool sizing = mods & Qt::ShiftModifier;
    switch (event->key()) {
    // The arguments are the changes in x, y, width and height: with a step of 10, Left passes -10,
    // 0, 0, 0 and Shift with Left passes 0, 0, -1, 0.
    case Qt::Key_Left: sizing ? m_commands.nudge(0, 0, -1, 0) : m_commands.nudge(-step, 0, 0, 0); break;
    case Qt::Key_Right: sizing ? m_commands.nudge(0, 0, 1, 0) : m_commands.nudge(step, 0, 0, 0); break;
    case Qt::Key_Up: sizing ? m_commands.nudge(0, 0, 0, -1) : m_commands.nudge(0, -step, 0, 0); break;
    case Qt::Key_Down: sizing ? m_commands.nudge(0, 0, 0, 1) : m_commands.nudge(0, step, 0, 0); break;
    case Qt::Key_Delete: m_commands.deleteSelection(); break;
    // Returns before the accept below, so the base class decides what becomes of other keys.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// ---------------------------------------------------------------- painting

void DesignSurface::refreshHandles() {
    std::vector<const DesignLine*> selected;
    for (DesignModel::ConstLineIter l : selectedLines(m_project.model(), m_windowNumber)) selected.push_back(&*l);
    refreshHandles(selected);
}

// Rebuilds the squares from the given lines, repaints only if they differ from those shown, and
// then stores them for paintEvent. Lines that are not shown here, such as those of other windows,
// are filtered out, so the caller may pass a wider list.
void DesignSurface::refreshHandles(const std::vector<const DesignLine*>& selected) {
    std::vector<HandleSquare> next;
    auto shown = [&](const DesignLine& l) {
        return l.selected && l.isObject && l.windowNumber == m_windowNumber && !l.hidden && !isItem(l);
    };
    // The last object clicked leads, or else the first in the file (as the
    // door's arrangements take it).
    const auto& lines = m_project.model().lines;
    const DesignLine* primary = lines.hasCurrent() && shown(*lines.current()) ? &*lines.current() : nullptr;
    std::size_t shownCount = 0;
    for (const DesignLine* line : selected)
        if (shown(*line)) {
            if (!primary) primary = line;
            ++shownCount;
        }
    // The leading object is marked only among several; a single one needs no mark.
    if (shownCount < 2) primary = nullptr;
    for (const DesignLine* line : selected) {
        const DesignLine& l = *line;
        if (!shown(l)) continue;
        // The squares are placed by the object's position in its parent;
        // the surface spans the whole canvas.
        const int shiftX = l.x - l.relX, shiftY = l.y - l.relY;
        for (Rect r : handleRects(l)) {
            r.x += shiftX;
            r.y += shiftY;
            next.push_back({r, l.locked != 0, line == primary});
        }
    }
    if (next.size() == m_handles.size() &&
        std::equal(next.begin(), next.end(), m_handles.begin(),
                   [](const HandleSquare& a, const HandleSquare& b) {
                       return a.rect == b.rect && a.locked == b.locked && a.primary == b.primary;
                   }))
        return;
    // Old and new squares are counted together, as both go into the region: 40 old and 30 new make
    // 70 and repaint the whole surface.
    if (next.size() + m_handles.size() > std::size_t(kRegionLimit)) {
        update();
    } else {
        QRegion region;
        for (const HandleSquare& h : m_handles) region += QRect(h.rect.x, h.rect.y, h.rect.width, h.rect.height);
        for (const HandleSquare& h : next) region += QRect(h.rect.x, h.rect.y, h.rect.width, h.rect.height);
        update(region);
    }
    m_handles = std::move(next);
    if (!m_handles.empty()) keepOnTop();
}

void DesignSurface::keepOnTop() {
    // Raising the surface repaints all it covers, the whole canvas; putting
    // the few previews made since under it repaints only theirs.
    QWidget* parent = parentWidget();
    if (!parent) return raise();
    const QObjectList& siblings = parent->children();
    std::vector<QWidget*> above;
    // Qt keeps sibling widgets in stacking order, so those after this one in the list lie above
    // it. They are collected first because stackUnder reorders the same list.
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i)
        if (auto* widget = qobject_cast<QWidget*>(siblings[i]); widget && !widget->isWindow()) above.push_back(widget);
    if (above.size() > std::size_t(kRegionLimit)) return raise();
    for (QWidget* widget : above) widget->stackUnder(this);
}

// Gives the frames the current mode calls for, and none when nothing has changed yet. In a drag
// each object gets the same differences as the current one: moved from x 40 to 50, it shifts every
// outline by 10.
std::vector<Rect> DesignSurface::outlines() const {
    std::vector<Rect> out;
    switch (m_mode) {
    case Mode::Moving:
    case Mode::Resizing: {
        if (!m_changed) break;
        const int dx = m_dragged.x - m_object.x, dy = m_dragged.y - m_object.y;
        const int dw = m_dragged.width - m_object.width, dh = m_dragged.height - m_object.height;
        for (const Rect& r : m_moving) out.push_back(Rect{r.x + dx, r.y + dy, r.width + dw, r.height + dh});
        break;
    }
    case Mode::Drawing:
    case Mode::RubberBand:
        if (m_drawn != QSize(0, 0)) out.push_back(Rect{m_start.x(), m_start.y(), m_drawn.width(), m_drawn.height()});
        break;
    default: break;
    }
    return out;
}

void DesignSurface::repaintOutlines(const std::vector<Rect>& before) {
    const std::vector<Rect> after = outlines();
    if (before.size() + after.size() > std::size_t(kRegionLimit)) {
        update();
        return;
    }
    // Only the frames change: each outline's four edges.
    QRegion region;
    auto addFrame = [&region](const Rect& r) {
        // The strips are two pixels thick to match the two nested frames in paintEvent. For pixels
        // 10 to 40 across, the side strips cover 10 to 11 and 39 to 40.
        const QRect q = toQRect(r);
        region += QRect(q.left(), q.top(), q.width(), 2);
        region += QRect(q.left(), q.bottom() - 1, q.width(), 2);
        region += QRect(q.left(), q.top(), 2, q.height());
        region += QRect(q.right() - 1, q.top(), 2, q.height());
    };
    for (const Rect& r : before) addFrame(r);
    for (const Rect& r : after) addFrame(r);
    update(region);
}

// Draws from stored state, with the outlines last, because the composition mode set for them would
// also invert anything drawn after it.
void DesignSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    for (const HandleSquare& h : m_handles) {
        const QRect r(h.rect.x, h.rect.y, h.rect.width, h.rect.height);
        if (h.locked) {
            // A locked object's handles are hollow: it cannot be sized.
            painter.fillRect(r, Qt::white);
            painter.setPen(Qt::darkGray);
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            painter.fillRect(r, Qt::black);
        }
        // The leading object's squares get a contrasting centre, two pixels in from each side.
        if (h.primary) painter.fillRect(r.adjusted(2, 2, -2, -2), h.locked ? Qt::darkGray : Qt::white);
    }
    if (m_state.tabOrder.active) paintOrderNumbers(painter);
    // Guides in a colour that no preview is likely to have.
    painter.setPen(QPen(QColor(0xE0, 0x20, 0x90), 1));
    for (const GuideLine& g : m_guides)
        g.vertical ? painter.drawLine(g.at, g.from, g.at, g.to) : painter.drawLine(g.from, g.at, g.to, g.at);
    const std::vector<Rect> frames = outlines();
    if (frames.empty()) return;
    // Inverting what lies under it keeps the outline visible on any colour.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    for (const Rect& r : frames) {
        // One pixel is taken off because the pen adds it back: 31 pixels become a rectangle of 30,
        // whose frame paints 31 and stays within the region that repaintOutlines marks.
        const QRect q = toQRect(r).adjusted(0, 0, -1, -1);
        painter.drawRect(q);
        if (q.width() > 2 && q.height() > 2) painter.drawRect(q.adjusted(1, 1, -1, -1));
    }
}

}  // namespace fw::gui
