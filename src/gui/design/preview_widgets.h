// Small widgets the previews are built from where Qt has no ready one.
#pragma once

#include <QFrame>
#include <QString>
#include <QTabWidget>
#include <QWidget>

namespace fw::gui {

// The container a Container, a ScrollArea or a panel page makes its
// children's previews in, painted like the canvas.
class PreviewHost : public QWidget {
    Q_OBJECT
public:
    explicit PreviewHost(QWidget* parent, const QBrush& grid);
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
