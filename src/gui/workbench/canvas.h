// The canvas of a design window: the widget that stands for the designed
// window's client area. Previews are made inside it, and it paints the grid
// behind them: the button-face colour with a dot in the button-shadow colour
// at every multiple of the grid step.
//
// A canvas shows itself in one piece. Left to itself, Qt's repaint manager
// takes every preview that appears (each posts itself an update when shown,
// and a tab switch updates everything inside the new page) as a widget of
// its own to repaint, and for each one walks all the siblings above it to
// subtract those that hide it: showing a window of n previews cost n * n / 2
// steps of that walk, seconds at 20,000. So while it is hidden a canvas keeps
// updates off for itself and everything inside it, and once shown (after the
// previews' own update requests have come and gone as no-ops) it turns them
// on again without a word to any preview and has the whole area it shows
// repainted as one region, which paints every preview inside it once.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

namespace fw::gui {

// The grid every canvas paints; one value shared by all of them.
struct GridPicture {
    bool visible = true;
    int step = 10;
};

// Paints the grid: the face colour with a dot of the shadow colour every
// `step` pixels from the widget's corner, or the face alone when the grid is
// hidden. One cell is kept and tiled, so a repaint costs one fill whatever
// the step; it is made again only when the step, the colours or the screen
// density change.
class GridTile {
public:
    void paint(QPainter& painter, const QWidget& widget, const QRect& area, const GridPicture& grid);

private:
    QPixmap m_tile;
    int m_step = 0;
    qreal m_ratio = 0;
    QColor m_face, m_shadow;
};

class Canvas : public QWidget {
    Q_OBJECT
public:
    // `grid` must outlive the canvas.
    Canvas(int windowNumber, const GridPicture& grid, QWidget* parent);

    int windowNumber() const { return m_windowNumber; }
    // The designed size, which the MDI child window is fitted to.
    QSize sizeHint() const override;

    // Whether the canvas is shown with its updates on: what it shows is
    // painted and kept up to date.
    bool isRevealed() const { return isVisible() && updatesEnabled(); }
    // Runs `build`, which makes and shows widgets inside the canvas, with
    // the canvas held as while it is being shown: what it made is painted
    // with the rest, once, instead of one repaint for each widget.
    void buildInOnePiece(const std::function<void()>& build);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CanvasVeil;
    // Called as the canvas is shown, before any preview inside it is.
    void holdUntilShown();
    // Turns updates off for the canvas and everything inside it.
    void hold();
    void queueReveal();
    void reveal(int stage);

    QWidget* m_veil;  // an empty, inert child at the bottom of the stack
    bool m_revealQueued = false;
    const int m_windowNumber;
    const GridPicture& m_grid;
    GridTile m_tile;
};

}  // namespace fw::gui
