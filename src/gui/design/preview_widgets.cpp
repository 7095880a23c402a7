#include "gui/design/preview_widgets.h"

#include "gui/workbench/canvas.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

namespace fw::gui {

PreviewHost::PreviewHost(QWidget* parent, const GridPicture* grid) : QWidget(parent), m_grid(grid) {
    // A font set on a container is the container's own, as in the program
    // the design becomes: its children keep the default font.
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
    if (m_grid) setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewHost::paintEvent(QPaintEvent* event) {
    if (!m_grid) return;
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    const int step = m_grid->step;
    if (!m_grid->visible || step <= 0) {
        painter.fillRect(event->rect(), face);
        return;
    }
    // The canvas's cell, tiled from the host's corner, where the objects
    // inside count their places from.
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

QSize PanelPreview::innerSize(QSize outer) const {
    // The style places the pages; ask it for the page rectangle at the
    // current size and keep the margins for any other size: the tab strip
    // does not change with the panel's size.
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    const QRect page = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
    const QSize margins = size() - page.size();
    return QSize(std::max(0, outer.width() - margins.width()), std::max(0, outer.height() - margins.height()));
}

QPoint PanelPreview::pageOffset() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
}

AddressView::AddressView(const QString& address, QWidget* parent) : QFrame(parent), m_address(address) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void AddressView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(4, 3, -4, -3);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     fontMetrics().elidedText(m_address, Qt::ElideRight, area.width()));
}

}  // namespace fw::gui
