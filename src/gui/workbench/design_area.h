// The design area: where the Code Viewer and the design windows are shown.
//
// It has two layouts, chosen once at start: a tab panel (tab 0 the Code
// Viewer, then one tab per design window, each a grey scrollable field with
// the window's canvas in a raised border at the window's position), or a
// multiple-document area (the Code Viewer and every design window a child
// window, each design window's client area the size of the designed window).
// Both are driven through this one interface; window numbers are the
// model's.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

#include <QColor>
#include <QPalette>

#include "gui/workbench/art.h"
#include "gui/workbench/canvas.h"

namespace fw::gui {

// What the design windows stand on: the fixed grey of a light desktop, or,
// under a dark theme, the theme's own dark shade, so that the field does not
// glare beside the rest of the furniture. The canvases keep the colours the
// project gives them: they show what the program will look like.
inline QColor designFieldColour(const QPalette& palette, QColor light) {
    return isDarkPalette(palette) ? palette.color(QPalette::Dark) : light;
}


enum class DesignLayout { Panel, Mdi };

// The Code Viewer's window number when it is a child window.
constexpr int kCodeViewerWindowNumber = 8;

class DesignArea : public QWidget {
    Q_OBJECT
public:
    // A new area of the given layout inside `parent`.
    static DesignArea* create(DesignLayout layout, QWidget* parent);

    virtual DesignLayout layout() const = 0;

    // The Code Viewer's widget; the area takes ownership. In the MDI layout
    // `geometry` places its child window (a position of -65535 leaves the
    // placing to the area); the panel layout ignores it.
    virtual void setCodeViewer(QWidget* viewer, const QRect& geometry) = 0;
    virtual QWidget* codeViewer() const = 0;
    // The Code Viewer's tab text or child window title.
    virtual void setCodeViewerTitle(const QString& title) = 0;

    // Makes the frame of a design window that has just become current and
    // returns its canvas, `width` x `height` large. x and y are the designed
    // window's position. Nothing is activated: use showWindow.
    virtual Canvas* addWindow(int number, const QString& title, int x, int y, int width, int height) = 0;
    // Around adding many windows at once (opening a project): what each
    // addition would lay out again is laid out once at the end.
    virtual void beginAddingWindows() {}
    virtual void endAddingWindows() {}
    // Deletes the window's frame and canvas with everything inside it.
    virtual bool removeWindow(int number) = 0;
    virtual void setWindowTitle(int number, const QString& title) = 0;
    // Moves and sizes a window as the designed window's record says.
    virtual void setWindowGeometry(int number, int x, int y, int width, int height) = 0;
    // Selects the window's tab or activates its child window, without
    // emitting windowActivated.
    virtual void showWindow(int number) = 0;
    // The window shown (panel) or active (MDI); 0 when the Code Viewer is
    // or when there is none.
    virtual int currentWindowNumber() const = 0;
    // The frame the user moves, sizes and closes: the MDI child window, or
    // the tab page.
    virtual QWidget* windowFrame(int number) const = 0;
    // While the mouse drags a window's frame (moves or sizes it), a number
    // that stays the same for the whole drag and differs from every other
    // drag's; 0 when no drag of that frame is under way.
    virtual unsigned frameDrag(int number) const {
        (void)number;
        return 0;
    }

    Canvas* canvas(int number) const;
    std::vector<int> windowNumbers() const;

    // Shows or hides the grid, or changes its step, on every canvas.
    void refreshGrid(bool visible, int step);
    const GridPicture& grid() const { return m_grid; }

signals:
    // The user made another design window the shown one (tab switch, MDI
    // activation).
    void windowActivated(int number);
    // The user brought the Code Viewer forward.
    void codeViewerActivated();
    // MDI: the user moved or sized a design window; its client rectangle.
    void windowGeometryChanged(int number, const QRect& geometry);
    // MDI: the user pressed a design window's close box. The window is
    // minimized instead of closed.
    void windowCloseRequested(int number);
    // The grid was repainted: selection handles drawn over it must go.
    void gridRefreshed();

protected:
    explicit DesignArea(QWidget* parent);

    void rememberCanvas(int number, Canvas* canvas);
    void forgetCanvas(int number);

    GridPicture m_grid;

private:
    std::vector<std::pair<int, Canvas*>> m_canvases;  // in the order made
};

}  // namespace fw::gui
