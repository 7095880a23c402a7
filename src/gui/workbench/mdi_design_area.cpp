#include "gui/workbench/mdi_design_area.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QRegion>

#include <algorithm>

#include "core/files/settings.h"

namespace fw::gui {

DesignSubWindow::DesignSubWindow(int number, MdiDesignArea& area) : m_number(number), m_area(area) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

// Works the cover out at most once per stamp. The own stamp starts at -1 and the area's at 0, so
// the first call computes.
bool DesignSubWindow::isCovered() const {
    if (m_coverStamp != m_area.m_coverStamp) {
        m_covered = m_area.covers(this);
        m_coverStamp = m_area.m_coverStamp;
    }
    return m_covered;
}

void DesignSubWindow::buildWhenUncovered() {
    if (!m_waiting || isCovered()) return;
    m_waiting = false;
    // Built on a canvas in sight, each preview would be repainted on its own,
    // and each such repaint walks every preview above it.
    if (auto* canvas = qobject_cast<Canvas*>(widget()))
        canvas->buildInOnePiece([this] { buildShownPreviews(this); });
    else
        buildShownPreviews(this);
}

bool DesignSubWindow::event(QEvent* event) {
    // The base class goes first, so the stacking and visibility are already the new ones when the
    // cover is worked out.
    const bool handled = QMdiSubWindow::event(event);
    switch (event->type()) {
    case QEvent::ZOrderChange:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange: m_area.coverChanged(); break;
    default: break;
    }
    return handled;
}

void DesignSubWindow::showEvent(QShowEvent* event) {
    // Shown with the area, the window does not make itself the active one
    // (see MdiDesignArea::setVisible); what else it does when shown, the
    // area has it do after.
    if (m_area.m_quietShows && !isMaximized()) {
        QWidget::showEvent(event);
        m_area.m_shownQuietly.push_back(this);
        return;
    }
    QMdiSubWindow::showEvent(event);
}

void DesignSubWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_area.closeRequested(this);
}

void DesignSubWindow::moveEvent(QMoveEvent* event) {
    QMdiSubWindow::moveEvent(event);
    m_area.coverChanged();
    m_area.frameChanged(this);
}

void DesignSubWindow::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    m_area.coverChanged();
    m_area.frameChanged(this);
}

void DesignSubWindow::mousePressEvent(QMouseEvent* event) {
    // Every place the frame passes through on the way is reported; the
    // drag as a whole is one change of the window.
    if (event->button() == Qt::LeftButton) m_drag = ++m_area.m_drags;
    QMdiSubWindow::mousePressEvent(event);
}

void DesignSubWindow::mouseReleaseEvent(QMouseEvent* event) {
    QMdiSubWindow::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) m_drag = 0;
}

MdiDesignArea::MdiDesignArea(QWidget* parent) : DesignArea(parent), m_mdi(new QMdiArea(this)) {
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MdiDesignArea::activated);
    m_mdi->viewport()->installEventFilter(this);
}

void MdiDesignArea::resizeEvent(QResizeEvent*) { m_mdi->setGeometry(rect()); }

bool MdiDesignArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_mdi->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // The furniture around the area settles after start: a Code Viewer
        // the area placed keeps fitting it until the user moves it.
        if (m_viewerFollowsArea && event->type() == QEvent::Resize) placeCodeViewerBesideWindows();
        coverChanged();
    }
    // A design window's canvas, shown while the area appears: its window
    // must not hear of it (see setVisible). The canvas itself does nothing
    // when shown.
    if (m_quietShows && event->type() == QEvent::Show && qobject_cast<Canvas*>(watched)) return true;
    return DesignArea::eventFilter(watched, event);
}

void MdiDesignArea::setVisible(bool visible) {
    // Each child window rises and becomes active as it is shown, so the
    // stacking settles only when all of them are; the previews decide while
    // it is still the one set before. Nor is any of that the user's choice:
    // the window activated before the area hid comes back on top.
    //
    // A child window becomes active when it or its content is shown, and
    // each activation has the area redraw the title of every other window:
    // shown with the area, thousands of windows took minutes. While the area
    // appears none becomes active on the way (DesignSubWindow::showEvent,
    // and eventFilter swallows the canvases' Show events); the one wanted is
    // activated after, or else the one on top, as the last shown would have
    // been.
    m_showing = true;
    const bool appearing = visible && !isVisible();
    m_quietShows = appearing;
    DesignArea::setVisible(visible);
    m_quietShows = false;
    // A window shown brings the places of its frame's handles up to its
    // size; a layout request does that as well.
    for (DesignSubWindow* window : m_shownQuietly) {
        QEvent request(QEvent::LayoutRequest);
        QApplication::sendEvent(window, &request);
    }
    m_shownQuietly.clear();
    DesignSubWindow* shown = m_shown == kCodeViewerWindowNumber ? m_viewerWindow : findWindow(m_shown);
    if (appearing && !shown && !m_mdi->activeSubWindow()) {
        const QList<QMdiSubWindow*> stacked = m_mdi->subWindowList(QMdiArea::StackingOrder);
        for (auto top = stacked.rbegin(); top != stacked.rend() && !shown; ++top)
            if (!(*top)->isHidden()) shown = qobject_cast<DesignSubWindow*>(*top);
    }
    if (visible && shown && m_mdi->activeSubWindow() != shown) {
        ++m_quiet;
        m_mdi->setActiveSubWindow(shown);
        --m_quiet;
    }
    m_showing = false;
    coverChanged();
}

// Starts from the part of the canvas inside the viewport and cuts away the frames stacked above.
// With the window at (10,10), the canvas at (4,24) in it and 200 x 100 large, the start is (14,34)
// 200 x 100; a higher sibling at (0,0) of 300 x 200 leaves nothing, so the result is true.
bool MdiDesignArea::covers(const DesignSubWindow* window) const {
    const QWidget* client = window->widget();
    if (!client) return false;
    QRegion sight = QRegion(QRect(window->pos() + client->pos(), client->size())) & m_mdi->viewport()->rect();
    bool above = false;
    // StackingOrder lists the lowest window first, so what follows this window in the list lies
    // above it.
    for (const QMdiSubWindow* other : m_mdi->subWindowList(QMdiArea::StackingOrder)) {
        if (other == window)
            above = true;
        else if (above && !other->isHidden())
            sight -= other->geometry();
    }
    return sight.isEmpty();
}

void MdiDesignArea::coverChanged() {
    // Raised ahead of the guards, so cached answers expire even when no preview may be built now.
    ++m_coverStamp;
    // Building previews moves and sizes nothing the cover depends on.
    if (m_uncovering || m_showing || !m_mdi->isVisible()) return;
    m_uncovering = true;
    for (const Child& child : m_children) child.window->buildWhenUncovered();
    m_uncovering = false;
}

void MdiDesignArea::setCodeViewer(QWidget* viewer, const QRect& geometry) {
    if (!m_viewerWindow) {
        m_viewerWindow = new DesignSubWindow(kCodeViewerWindowNumber, *this);
        m_viewerWindow->setWindowTitle(m_viewerTitle);
        ++m_quiet;
        m_mdi->addSubWindow(m_viewerWindow);
        --m_quiet;
    }
    m_viewerWindow->setWidget(viewer);  // deletes a viewer set before
    m_viewerWindow->resize(geometry.width(), geometry.height());
    // With either coordinate unset the area's own placement stands.
    if (geometry.x() != kUnsetPosition && geometry.y() != kUnsetPosition) m_viewerWindow->move(geometry.topLeft());
    ++m_quiet;
    m_viewerWindow->show();
    --m_quiet;
}

void MdiDesignArea::placeCodeViewerBesideWindows() {
    if (!m_viewerWindow) return;
    const QRect inside = m_mdi->viewport()->rect();
    constexpr int kMargin = 5;
    constexpr int kReadable = 300;  // about forty columns of source
    constexpr int kWidest = 800;
    if (inside.width() < kReadable + 2 * kMargin || inside.height() < 4 * kMargin) return;
    int right = 0;
    for (const Child& child : m_children)
        if (!child.window->isMinimized()) right = std::max(right, child.window->geometry().right() + 1);
    int x = right + kMargin;
    int width = std::min(kWidest, inside.width() - x - kMargin);
    if (width < std::max(kReadable, inside.width() * 2 / 5)) {
        width = std::max(kReadable, inside.width() * 2 / 5);
        x = inside.width() - width - kMargin;
    }
    ++m_quiet;
    m_viewerWindow->setGeometry(x, kMargin, width, inside.height() - 2 * kMargin);
    --m_quiet;
    m_viewerFollowsArea = true;
}

QWidget* MdiDesignArea::codeViewer() const { return m_viewerWindow ? m_viewerWindow->widget() : nullptr; }

void MdiDesignArea::setCodeViewerTitle(const QString& title) {
    m_viewerTitle = title;
    if (m_viewerWindow) m_viewerWindow->setWindowTitle(title);
}

DesignSubWindow* MdiDesignArea::findWindow(int number) const {
    for (const Child& child : m_children)
        if (child.window->number() == number) return child.window;
    return nullptr;
}

// Sizes the frame around the canvas: 300 x 200 with margins of 4 left, right and below and 24
// above gives a window of 308 x 228.
void MdiDesignArea::fitToClient(DesignSubWindow* window, int width, int height) {
    // The child's frame and title bar are the style's; what is fixed is
    // the client area, which is the canvas.
    window->widget()->resize(width, height);
    const QMargins frame = window->contentsMargins();
    window->resize(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
}

Canvas* MdiDesignArea::addWindow(int number, const QString& title, int x, int y, int width, int height) {
    removeWindow(number);
    auto* window = new DesignSubWindow(number, *this);
    auto* canvas = new Canvas(number, m_grid, nullptr);
    canvas->resize(width, height);
    window->setWidget(canvas);
    // After the window's own filter: this one is asked first.
    canvas->installEventFilter(this);
    window->setWindowTitle(title);
    m_children.push_back(Child{window, QRect(x, y, width, height)});
    // The area raises every window added by a walk over all its windows
    // that asks, for each, whether it is one of them, unless the window
    // stays on top: adding thousands took minutes. While many are added,
    // each is marked so until all are in; only the flag changes, not what
    // the window offers (its menu would walk every shortcut of every
    // window).
    if (m_adding) {
        window->overrideWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
        m_marked.push_back(window);
    }
    ++m_quiet;
    m_mdi->addSubWindow(window);
    window->move(x, y);
    window->show();
    // The frame's margins are known once the window is shown in the area.
    fitToClient(window, width, height);
    --m_quiet;
    rememberCanvas(number, canvas);
    return canvas;
}

void MdiDesignArea::beginAddingWindows() { m_adding = true; }

void MdiDesignArea::endAddingWindows() {
    m_adding = false;
    for (DesignSubWindow* window : m_marked)
        window->overrideWindowFlags(window->windowFlags() & ~Qt::WindowStaysOnTopHint);
    m_marked.clear();
}

bool MdiDesignArea::removeWindow(int number) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->window->number() != number) continue;
        DesignSubWindow* window = it->window;
        m_children.erase(it);
        forgetCanvas(number);
        std::erase(m_marked, window);
        ++m_quiet;
        m_mdi->removeSubWindow(window);
        delete window;
        --m_quiet;
        return true;
    }
    return false;
}

void MdiDesignArea::setWindowTitle(int number, const QString& title) {
    if (DesignSubWindow* window = findWindow(number)) window->setWindowTitle(title);
}

void MdiDesignArea::setWindowGeometry(int number, int x, int y, int width, int height) {
    for (Child& child : m_children) {
        if (child.window->number() != number) continue;
        child.reported = QRect(x, y, width, height);
        ++m_quiet;
        child.window->move(x, y);
        fitToClient(child.window, width, height);
        --m_quiet;
    }
}

void MdiDesignArea::showWindow(int number) {
    DesignSubWindow* window = number == kCodeViewerWindowNumber ? m_viewerWindow : findWindow(number);
    if (!window) return;
    // Noted by hand, since activated ignores the activation below while m_quiet is raised.
    m_shown = number;
    ++m_quiet;
    if (window->isMinimized()) window->showNormal();
    m_mdi->setActiveSubWindow(window);
    --m_quiet;
}

// Gives 0 when the Code Viewer, a child of another type or nothing is active.
int MdiDesignArea::currentWindowNumber() const {
    auto* active = qobject_cast<DesignSubWindow*>(m_mdi->activeSubWindow());
    return active && active != m_viewerWindow ? active->number() : 0;
}

QWidget* MdiDesignArea::windowFrame(int number) const {
    if (number == kCodeViewerWindowNumber) return m_viewerWindow;
    return findWindow(number);
}

// Mixes two sources: the position is the frame's corner, the size is the canvas's. This matches
// what addWindow and setWindowGeometry take, so rectangles compare directly with the reported one.
QRect MdiDesignArea::clientGeometry(int number) const {
    const DesignSubWindow* window = findWindow(number);
    if (!window) return {};
    return QRect(window->pos(), window->widget()->size());
}

unsigned MdiDesignArea::frameDrag(int number) const {
    const DesignSubWindow* window = findWindow(number);
    return window ? window->m_drag : 0;
}

void MdiDesignArea::frameChanged(DesignSubWindow* window) {
    if (window == m_viewerWindow && !m_quiet) m_viewerFollowsArea = false;
    if (m_quiet || window == m_viewerWindow || !window->widget() || window->isMinimized()) return;
    for (Child& child : m_children) {
        if (child.window != window) continue;
        const QRect now = clientGeometry(window->number());
        // Events that only catch up with what the program set are no news.
        if (now == child.reported) return;
        child.reported = now;
        emit windowGeometryChanged(window->number(), now);
    }
}

void MdiDesignArea::closeRequested(DesignSubWindow* window) {
    // Minimized first, so that whoever hears of it finds it so.
    window->showMinimized();
    if (window != m_viewerWindow) emit windowCloseRequested(window->number());
}

void MdiDesignArea::activated(QMdiSubWindow* window) {
    if (m_quiet || m_showing || !window) return;
    // Recorded for the Code Viewer as well, so that setVisible can bring back whichever of them
    // was on top.
    if (auto* any = qobject_cast<DesignSubWindow*>(window)) m_shown = any->number();
    if (window == m_viewerWindow) {
        emit codeViewerActivated();
        return;
    }
    if (auto* design = qobject_cast<DesignSubWindow*>(window)) emit windowActivated(design->number());
}

}  // namespace fw::gui
