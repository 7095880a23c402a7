#include "gui/workbench/canvas.h"

#include "gui/workbench/art.h"

#include <QImage>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <vector>

namespace fw::gui {

// The first child of a canvas, below every preview. It paints nothing and
// takes no input; it hears first that the canvas is being shown, and moving
// it in the stack is how the canvas has its whole area repainted at once.
class CanvasVeil : public QWidget {
public:
    explicit CanvasVeil(Canvas* canvas) : QWidget(canvas), m_canvas(canvas) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void showEvent(QShowEvent*) override { m_canvas->holdUntilShown(); }
    void paintEvent(QPaintEvent*) override {}

private:
    Canvas* m_canvas;
};

namespace {

// The canvas shows what the program will look like, so a dark desktop theme
// leaves it (and the previews inside it, which take its palette) in the
// style's own light colours; the colours a project gives its gadgets are set
// on their previews over these.
void keepPreviewColours(QWidget& canvas) {
    // By the face it paints: the field around it may keep a light window
    // colour of its own.
    if (canvas.palette().color(QPalette::Button).lightness() < 128)
        canvas.setPalette(canvas.style()->standardPalette());
}

// How long a canvas shown inside a parent whose updates are off waits
// before it looks again: about a frame.
constexpr int kRevealRetry = 16;

// Sets or clears the mark that turns updates off on everything inside
// `top`, passing by what turned its own updates off (and what lies inside
// that). Setting the attribute alone tells nobody: no widget asks to be
// repainted on the way.
void markUpdatesOff(QWidget* top, bool off) {
    std::vector<QWidget*> stack{top};
    while (!stack.empty()) {
        QWidget* widget = stack.back();
        stack.pop_back();
        for (QObject* child : widget->children()) {
            if (!child->isWidgetType()) continue;
            auto* inside = static_cast<QWidget*>(child);
            if (inside->isWindow() || inside->testAttribute(Qt::WA_ForceUpdatesDisabled)) continue;
            inside->setAttribute(Qt::WA_UpdatesDisabled, off);
            stack.push_back(inside);
        }
    }
}

}  // namespace

Canvas::Canvas(int windowNumber, const GridPicture& grid, QWidget* parent)
    : QWidget(parent), m_veil(new CanvasVeil(this)), m_windowNumber(windowNumber), m_grid(grid) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    keepPreviewColours(*this);
    m_veil->setGeometry(rect());
    // Hidden until shown with the canvas, and all that is made inside the
    // canvas meanwhile comes with its updates off.
    setUpdatesEnabled(false);
}

void Canvas::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A theme turned dark while running.
    if (event->type() == QEvent::PaletteChange) keepPreviewColours(*this);
}

void Canvas::hideEvent(QHideEvent* event) {
    // Off, and marked as the canvas's own choice: a parent that turns its
    // updates off and on again (a tab page being switched to) passes the
    // canvas by instead of asking every preview inside for a repaint.
    setUpdatesEnabled(false);
    QWidget::hideEvent(event);
}

void Canvas::resizeEvent(QResizeEvent* event) {
    m_veil->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void Canvas::hold() {
    setAttribute(Qt::WA_ForceUpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled);
    markUpdatesOff(this, true);
}

void Canvas::holdUntilShown() {
    // Everything inside is still to be shown, and each widget shown posts
    // itself an update request; those find updates off and do nothing. A
    // canvas held since it was hidden need not go over its previews again:
    // what is made inside a widget whose updates are off starts with them off.
    if (!testAttribute(Qt::WA_ForceUpdatesDisabled) || updatesEnabled()) hold();
    queueReveal();
}

void Canvas::buildInOnePiece(const std::function<void()>& build) {
    if (!isRevealed()) {
        build();
        return;
    }
    hold();
    build();
    queueReveal();
}

void Canvas::queueReveal() {
    if (m_revealQueued) return;
    m_revealQueued = true;
    QMetaObject::invokeMethod(this, [this] { reveal(0); }, Qt::QueuedConnection);
}

void Canvas::reveal(int stage) {
    // The requests were posted after this call was: once more round the
    // queue, and they are behind.
    if (stage == 0) {
        QMetaObject::invokeMethod(this, [this] { reveal(1); }, Qt::QueuedConnection);
        return;
    }
    m_revealQueued = false;
    if (!isVisible()) return;
    QWidget* parent = parentWidget();
    if (parent && !parent->updatesEnabled()) {
        // Turned on now, the parent's turning on would reach every preview;
        // left off, it would pass the canvas by. Asked again a frame later.
        m_revealQueued = true;
        QTimer::singleShot(kRevealRetry, this, [this] { reveal(1); });
        return;
    }
    setAttribute(Qt::WA_ForceUpdatesDisabled, false);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    markUpdatesOff(this, false);
    // Raising a widget invalidates the backing store where it lies, whatever
    // lies there: the whole canvas in sight, one region painted with all it
    // holds. The veil then goes back to the bottom.
    const QObjectList& children = this->children();
    QWidget* bottom = nullptr;
    for (QObject* child : children)
        if (child != m_veil && child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) {
            bottom = static_cast<QWidget*>(child);
            break;
        }
    if (!bottom) {
        update();
        return;
    }
    m_veil->raise();
    m_veil->stackUnder(bottom);
}

QSize Canvas::sizeHint() const { return size(); }

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_tile.paint(painter, *this, event->rect(), m_grid);
}

void GridTile::paint(QPainter& painter, const QWidget& widget, const QRect& area, const GridPicture& grid) {
    const QColor face = widget.palette().color(QPalette::Button);
    const int step = grid.step;
    if (!grid.visible || step <= 0) {
        painter.fillRect(area, face);
        return;
    }
    const qreal ratio = widget.devicePixelRatioF();
    const QColor shadow = widget.palette().color(QPalette::Dark);
    if (m_step != step || m_ratio != ratio || m_face != face || m_shadow != shadow) {
        const int cell = qRound(step * ratio);
        const int dot = qMax(1, qRound(ratio));
        QImage tile(cell, cell, QImage::Format_RGB32);
        tile.fill(face);
        for (int y = 0; y < dot; ++y)
            for (int x = 0; x < dot; ++x) tile.setPixelColor(x, y, shadow);
        m_tile = QPixmap::fromImage(tile);
        m_tile.setDevicePixelRatio(ratio);
        m_step = step;
        m_ratio = ratio;
        m_face = face;
        m_shadow = shadow;
    }
    painter.setBrushOrigin(0, 0);
    painter.fillRect(area, QBrush(m_tile));
}

}  // namespace fw::gui
