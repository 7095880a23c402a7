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
    m_tile.paint(painter, *this, event->rect(), *m_grid);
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
