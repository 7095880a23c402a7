// The mouse and keyboard side of a design window: a transparent layer over
// its canvas that takes every press, move and release there (the previews
// under it ignore the mouse), paints the selection handles and, while a
// drag runs, the outlines of what is being moved, sized or drawn.
//
// It decides nothing about the design itself. A press asks the core what
// lies under the point (a handle, an object, nothing), a move asks for the
// snapped rectangle and only repaints the outlines, and the release commits
// the result through one operation of the project's door: a move or resize
// (applyGeometry), a new object (drawObject) or a rectangle selection
// (selectInRect). The model then announces the change and the handles are
// rebuilt from the selection (refreshHandles).
//
// In the panel layout the bottom right corner of the canvas is also the
// grip that sizes the designed window.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "core/design/guides.h"
#include "core/design/project.h"
#include "core/design/surface.h"

namespace fw::gui {

struct AppState;
class Canvas;
class DesignArea;
class SurfaceCommands;

class DesignSurface : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Idle, Pressing, Moving, Resizing, Drawing, RubberBand, WindowGrip };

    // Covers `canvas` and follows its size; `area` sizes the window frame
    // while the grip is dragged.
    DesignSurface(Canvas* canvas, Project& project, AppState& state, SurfaceCommands& commands, DesignArea* area);

    int windowNumber() const { return m_windowNumber; }
    Mode mode() const { return m_mode; }

signals:
    // A right click: the popup menu goes there (screen coordinates).
    void popupRequested(const QPoint& globalPosition);
    // A Splitter was drawn where none can be made (two objects are needed).
    void splitterRefused();
    // The corner grip is sizing the designed window: the size so far, which
    // its record takes on release.
    void windowSizing(int windowNumber, const QSize& size);

public:
    // A selection handle's square as painted, in canvas coordinates.
    struct HandleSquare {
        Rect rect;
        bool locked = false;
        // The object the others are aligned to, when more than one is
        // selected: its squares show a light core.
        bool primary = false;
    };
    const std::vector<HandleSquare>& handles() const { return m_handles; }
    // The smart guides the running drag meets (canvas coordinates).
    const std::vector<GuideLine>& guides() const { return m_guides; }
    // Starts or ends the tab-order mode on every design window.
    static void setTabOrderMode(QWidget* mainWindow, AppState& state, bool on);
    // The rectangles the running drag outlines (canvas coordinates): each
    // moved or sized object, or the rubber band; empty when idle.
    std::vector<Rect> outlines() const;

public slots:
    // Rebuilds the handles from the selection of this surface's window.
    void refreshHandles();

public:
    // The same from the selected lines of this surface's window, in list
    // order (the selection of every window is sorted out at once).
    void refreshHandles(const std::vector<const DesignLine*>& selected);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Above every preview of the canvas, as cheaply as may be.
    void keepOnTop();
    const DesignWindow* window() const;
    bool onCanvasPoint(QPoint point) const;
    bool inWindowGrip(QPoint point) const;
    QPoint snapped(QPoint point) const;
    void pressOnObject(QPoint point, bool ctrl);
    void startDrag(QPoint start);
    void startDrawing(QPoint start);
    void dragTo(QPoint point);
    void drawTo(QPoint point);
    void finishDrag();
    void finishDrawing(QPoint release);
    void finishWindowGrip();
    void updatePointer(QPoint point);
    void setPointer(Qt::CursorShape shape);
    // Repaints where the outlines were and are.
    void repaintOutlines(const std::vector<Rect>& before);
    void showGuides(std::vector<GuideLine> lines);
    // A click in the tab-order mode.
    void placeInOrder(QPoint point, QPoint globalPoint);
    void paintOrderNumbers(QPainter& painter);

    Canvas* m_canvas;
    Project& m_project;
    AppState& m_state;
    SurfaceCommands& m_commands;
    QPointer<DesignArea> m_area;
    const int m_windowNumber;

    Mode m_mode = Mode::Idle;
    QPoint m_start;         // the press point, snapped when the grid snaps
    QPoint m_offset;        // from the current object's corner to the start point
    Rect m_object;          // the current object's rectangle at the press
    Rect m_dragged;         // the last accepted rectangle of the current object
    Handle m_handle = Handle::None;  // the handle being dragged, None for a move
    HitKind m_pressed = HitKind::Nothing;
    Project::Line m_pressedLine;
    bool m_changed = false;
    std::vector<Rect> m_moving;  // the rectangles of the selection that moves with the current object
    QSize m_drawn;               // the size of the rectangle being drawn
    QSize m_handDrawn;           // the same before snapping: what the hand moved
    QSize m_windowSize;          // WindowGrip: the designed window's size so far

    std::vector<HandleSquare> m_handles;
    bool m_freePlacement = false;    // Shift held: no guides
    GuideTargets m_targets;          // what the running drag can line up with
    std::vector<GuideLine> m_guides;  // the lines it meets now
    Qt::CursorShape m_pointer = Qt::ArrowCursor;
};

}  // namespace fw::gui
