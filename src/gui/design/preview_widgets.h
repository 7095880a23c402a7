// Small widgets the previews are built from where Qt has no ready one.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include "gui/workbench/canvas.h"

namespace fw::gui {

// The container a Container, a ScrollArea or a panel page makes its
// children's previews in. Given a grid, it paints it as the canvas does;
// without one it is see-through (a Container's inside shows the canvas).
class PreviewHost : public QWidget {
    Q_OBJECT
public:
    // `grid` (nullptr for none) must outlive the host.
    PreviewHost(QWidget* parent, const GridPicture* grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GridPicture* m_grid;
    GridTile m_tile;  // the canvas's cell, tiled from the host's corner
};

// A panel preview; knows the size of its pages before it is ever shown.
class PanelPreview : public QTabWidget {
    Q_OBJECT
public:
    explicit PanelPreview(QWidget* parent) : QTabWidget(parent) {}
    // The page size of the panel at that outer size.
    QSize innerSize(QSize outer) const;
    // Where the pages lie in the panel.
    QPoint pageOffset() const;
};

// A web gadget's stand-in: shows the address it would open and loads
// nothing.
class AddressView : public QFrame {
    Q_OBJECT
public:
    AddressView(const QString& address, QWidget* parent);
    const QString& address() const { return m_address; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_address;
};

}  // namespace fw::gui
