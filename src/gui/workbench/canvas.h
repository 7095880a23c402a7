// The canvas of a design window: the widget that stands for the designed
// window's client area. Previews are made inside it, and it paints the grid
// behind them: the button-face colour with a dot in the button-shadow colour
// at every multiple of the grid step.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace fw::gui {

// The grid every canvas paints; one value shared by all of them.
struct GridPicture {
    bool visible = true;
    int step = 10;
};

class Canvas : public QWidget {
    Q_OBJECT
public:
    // `grid` must outlive the canvas.
    Canvas(int windowNumber, const GridPicture& grid, QWidget* parent);

    int windowNumber() const { return m_windowNumber; }
    // The designed size, which the MDI child window is fitted to.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const int m_windowNumber;
    const GridPicture& m_grid;
    QPixmap m_tile;  // one grid cell
    int m_tileStep = 0;
    qreal m_tileRatio = 0;
    QColor m_tileFace;
    QColor m_tileShadow;
};

}  // namespace fw::gui
