/*
 * Picks the kinds that get a toolbox button, lays the buttons out in rows and paints the titled
 * frame around them. The kind table decides which kinds appear and in what order. flowToolbox only
 * moves buttons that are already in the list, so they must be added before it is called.
 */
#include "gui/workbench/gadget_toolbox.h"

#include <QPainter>

#include <string_view>
#include <vector>

#include "core/model/kind_table.h"
#include "gui/workbench/tool_button.h"

namespace fw::gui {

namespace {

QString artOf(std::string_view label) {
    QString art = QString::fromLatin1(label.data(), qsizetype(label.size())).toLower();
    if (art.endsWith(QLatin1String("gadget"))) art.chop(6);
    return art;
}

}  // namespace

std::span<const ToolboxEntry> toolboxEntries() {
    // Built on the first call and not changed after, so the returned span stays valid.
    static const std::vector<ToolboxEntry> entries = [] {
        std::vector<ToolboxEntry> out;
        for (GadgetKind kind : kindEntryOrder())
            if (const KindInfo* info = findKind(kind); info && info->onToolbox)
                out.push_back({kind, artOf(info->label)});
        return out;
    }();
    return entries;
}

int flowToolbox(ToolButtonList& buttons, int width) {
    int x = kToolboxLeft;
    int y = kToolboxTop;
    const auto& list = buttons.buttons();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].group != kToolboxGroup || list[i].window != kMainWindowNumber) continue;
        buttons.moveToolButton(i, QPoint(x, y));
        x += kToolboxColumnStep;
        // Tested after placing, so a row holds at least one button however narrow the frame. At
        // width 116 the limit is 79: buttons go to x 5, 40 and 75, and 110 starts a new row.
        if (x > width - 37) {
            x = kToolboxLeft;
            y += kToolboxRowStep;
        }
    }
    return y;
}

ToolboxFrame::ToolboxFrame(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    // Lets the mouse reach the client area behind the frame, which uses moves to end a button's
    // hover.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ToolboxFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = metrics.height() / 2;
    const QRect box(0, top, width() - 1, height() - top - 2);
    // An etched line: dark, with a light line one pixel below and right.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    const int textWidth = metrics.horizontalAdvance(m_title);
    const QRect label(8, 0, textWidth + 6, metrics.height());
    // Must follow both rectangles: it clears the stretch of line behind the title.
    painter.fillRect(label, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(label, Qt::AlignCenter, m_title);
}

}  // namespace fw::gui
