// Real mouse work on the title bar of a child window of an MDI area: its
// close box, and a drag by the title. The frame decides what a press does
// from the last move without buttons it saw, so each starts with one.
#pragma once

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtTest>

namespace fw::test {

// A part of a child window's title bar, in the frame's coordinates.
inline QPoint titleBarPart(QMdiSubWindow* frame, QStyle::SubControl part) {
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = int(frame->windowState());
    const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
    option.rect = QRect(border, border, frame->width() - 2 * border,
                        frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
    return frame->style()->subControlRect(QStyle::CC_TitleBar, &option, part, frame).center();
}

// The frame learns what the pointer is over from a move without buttons.
inline void hover(QMdiSubWindow* frame, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(frame, &move);
}

inline void clickCloseBox(QMdiSubWindow* frame) {
    const QPoint box = titleBarPart(frame, QStyle::SC_TitleBarCloseButton);
    hover(frame, box);
    QTest::mouseClick(frame, Qt::LeftButton, {}, box);
}

// Drags a child window by its title bar.
inline void dragByTitleBar(QMdiSubWindow* frame, const QPoint& by) {
    const QPoint grip = titleBarPart(frame, QStyle::SC_TitleBarLabel);
    hover(frame, grip);
    QTest::mousePress(frame, Qt::LeftButton, {}, grip);
    for (const QPoint step : {by / 4, by}) {
        // QTest's moves carry no buttons; a drag's do.
        const QPoint at = grip + step;
        QMouseEvent move(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(frame, &move);
    }
    QTest::mouseRelease(frame, Qt::LeftButton, {}, grip + by);
}

}  // namespace fw::test
