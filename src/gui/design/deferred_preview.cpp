#include "gui/design/deferred_preview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>

#include "gui/design/preview_factory.h"

namespace fw::gui {

namespace {

// As when the factory makes previews: every new widget posts itself a
// request to be polished, and a long queue of them makes each further post
// dearer (Qt searches the queue for one to merge with). A window shown for
// the first time builds all its previews in one go; showing polishes them,
// so the requests can go.
constexpr int kBuildsPerSweep = 16;
int buildsSinceSweep = 0;

void sweepPolishRequests() {
    if (++buildsSinceSweep < kBuildsPerSweep) return;
    buildsSinceSweep = 0;
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

}  // namespace

DeferredPreview::DeferredPreview(QWidget* parent, Builder build) : QWidget(parent), m_build(std::move(build)) {}

QWidget* DeferredPreview::content() {
    if (m_content || !m_build) return m_content;
    const Builder build = std::move(m_build);
    m_build = nullptr;
    m_content = build(this);
    if (!m_content) return nullptr;
    m_content->setGeometry(rect());
    makeInert(m_content);
    // A child made inside a widget already on screen stays hidden unless
    // shown.
    if (isVisible()) m_content->show();
    sweepPolishRequests();
    return m_content;
}

QSize DeferredPreview::sizeHint() const { return m_content ? m_content->sizeHint() : QWidget::sizeHint(); }

QSize DeferredPreview::minimumSizeHint() const {
    return m_content ? m_content->minimumSizeHint() : QWidget::minimumSizeHint();
}

CoverableFrame* DeferredPreview::coveringFrame() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<CoverableFrame*>(w)) return frame->isCovered() ? frame : nullptr;
    return nullptr;
}

void DeferredPreview::showEvent(QShowEvent* event) {
    if (CoverableFrame* frame = coveringFrame())
        frame->previewWaits();
    else
        content();
    QWidget::showEvent(event);
}

void DeferredPreview::paintEvent(QPaintEvent*) {
    // Painted unbuilt, the preview is in sight although its frame saw no
    // change that uncovered it. Widgets may not be made while painting: the
    // widget comes next, on the frame after this one.
    if (m_content || !m_build || coveringFrame()) return;
    QMetaObject::invokeMethod(this, [this] { content(); }, Qt::QueuedConnection);
}

void DeferredPreview::resizeEvent(QResizeEvent* event) {
    if (m_content) m_content->resize(event->size());
    QWidget::resizeEvent(event);
}

int buildShownPreviews(QWidget* frame) {
    int built = 0;
    for (DeferredPreview* preview : frame->findChildren<DeferredPreview*>())
        if (!preview->isBuilt() && preview->isVisible() && preview->content()) ++built;
    return built;
}

QWidget* previewContent(QWidget* preview) {
    if (auto* deferred = qobject_cast<DeferredPreview*>(preview)) return deferred->content();
    return preview;
}

}  // namespace fw::gui
