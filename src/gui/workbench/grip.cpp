/*
 * Turns mouse presses, moves and releases into a drag reported as signals. A left press records
 * the starting point, each move sends the whole travel since then, and finish ends the drag. The
 * widget does not move itself.
 */
#include "gui/workbench/grip.h"

#include <QMouseEvent>
#include <QPainter>

namespace fw::gui {

Grip::Grip(int pictureWidth, QWidget* parent) : QWidget(parent), m_pictureWidth(pictureWidth) {
    setCursor(Qt::SizeHorCursor);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Grip::paintEvent(QPaintEvent*) {
    // A raised ridge with a column of dots in its middle third.
    QPainter painter(this);
    const QPalette& p = palette();
    const int h = height();
    painter.fillRect(0, 0, m_pictureWidth, h, p.color(QPalette::Button));
    painter.fillRect(0, 0, 1, h, p.color(QPalette::Light));
    painter.fillRect(m_pictureWidth - 1, 0, 1, h, p.color(QPalette::Dark));
    const QColor dot = p.color(QPalette::Shadow);
    // At height 91 the dots run from y = 30 to 57, ten in all.
    for (int y = h / 3; y < 2 * h / 3; y += 3) painter.fillRect(m_pictureWidth / 2, y, 1, 1, dot);
}

void Grip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_dragging = true;
    // Global coordinates are used because the owner may move the grip during the drag, which would
    // shift local ones.
    m_startX = qRound(event->globalPosition().x());
    emit dragStarted();
}

void Grip::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) return;
    // The grip may have moved under the mouse: compare with where it is now.
    const int y = mapFromGlobal(event->globalPosition().toPoint()).y();
    if (y < 0 || y >= height()) {
        finish();
        return;
    }
    emit dragged(qRound(event->globalPosition().x()) - m_startX);
}

void Grip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) finish();
}

// A drag that ended by leaving the band is still followed by a button release; the check keeps
// dragFinished to one per drag.
void Grip::finish() {
    if (!m_dragging) return;
    m_dragging = false;
    emit dragFinished();
}

}  // namespace fw::gui
