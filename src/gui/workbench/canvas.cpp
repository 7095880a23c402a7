#include "gui/workbench/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QImage>

namespace fw::gui {

Canvas::Canvas(int windowNumber, const GridPicture& grid, QWidget* parent)
    : QWidget(parent), m_windowNumber(windowNumber), m_grid(grid) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Canvas::sizeHint() const { return size(); }

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    const int step = m_grid.step;
    if (!m_grid.visible || step <= 0) {
        painter.fillRect(event->rect(), face);
        return;
    }
    // One cell of the grid, tiled from the canvas origin: a repaint costs one
    // fill whatever the step, and the cell is remade only when the step,
    // the colours or the screen density change.
    const qreal ratio = devicePixelRatioF();
    const QColor shadow = palette().color(QPalette::Dark);
    if (m_tileStep != step || m_tileRatio != ratio || m_tileFace != face || m_tileShadow != shadow) {
        const int cell = qRound(step * ratio);
        const int dot = qMax(1, qRound(ratio));
        QImage tile(cell, cell, QImage::Format_RGB32);
        tile.fill(face);
        for (int y = 0; y < dot; ++y)
            for (int x = 0; x < dot; ++x) tile.setPixelColor(x, y, shadow);
        m_tile = QPixmap::fromImage(tile);
        m_tile.setDevicePixelRatio(ratio);
        m_tileStep = step;
        m_tileRatio = ratio;
        m_tileFace = face;
        m_tileShadow = shadow;
    }
    painter.setBrushOrigin(0, 0);
    painter.fillRect(event->rect(), QBrush(m_tile));
}

}  // namespace fw::gui
