// A vertical grip the user drags to change a width: the one between the
// left column and the design area, and the one right of the gadget toolbox.
//
// The widget covers the grip's whole sensitive band and shows the sizing
// cursor over it. A drag lasts until the left button is released or the
// mouse leaves the band vertically; the owner decides what the horizontal
// travel does (and where the grip goes next).
#pragma once

#include <QWidget>

namespace fw::gui {

class Grip : public QWidget {
    Q_OBJECT
public:
    // `pictureWidth` pixels at the left of the band show the ridge.
    Grip(int pictureWidth, QWidget* parent);

    bool isDragging() const { return m_dragging; }

signals:
    void dragStarted();
    // Horizontal mouse travel since the drag started.
    void dragged(int travel);
    void dragFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void finish();

    const int m_pictureWidth;
    bool m_dragging = false;
    int m_startX = 0;  // global x where the drag started
};

}  // namespace fw::gui
