// Ranges: the kinds that show a value between a minimum and a maximum.
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

#include "gui/design/deferred_preview.h"
#include "gui/design/preview_kinds.h"

namespace fw::gui {

namespace {

constexpr uint32_t kTrackBarTicks = builtInFlag(GadgetKind::TrackBar, "#KX_TrackBar_Ticks");
constexpr uint32_t kTrackBarVertical = builtInFlag(GadgetKind::TrackBar, "#KX_TrackBar_Vertical");
constexpr uint32_t kProgressBarVertical = builtInFlag(GadgetKind::ProgressBar, "#KX_ProgressBar_Vertical");
constexpr uint32_t kScrollBarVertical = builtInFlag(GadgetKind::ScrollBar, "#KX_ScrollBar_Vertical");

}  // namespace

QWidget* makeSpin(PreviewRequest& r) {
    const int minimum = r.line.minimum, maximum = std::max(r.line.minimum, r.line.maximum);
    return new DeferredPreview(r.parent, [minimum, maximum](QWidget* parent) {
        auto* spin = new QSpinBox(parent);
        spin->setRange(minimum, maximum);
        return spin;
    });
}

QWidget* makeTrackBar(PreviewRequest& r) {
    const uint32_t flags = r.line.flagBits;
    auto* slider = new QSlider(flags & kTrackBarVertical ? Qt::Vertical : Qt::Horizontal, r.parent);
    slider->setRange(r.line.minimum, std::max(r.line.minimum, r.line.maximum));
    if (flags & kTrackBarTicks) {
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
    }
    return slider;
}

QWidget* makeProgressBar(PreviewRequest& r) {
    auto* bar = new QProgressBar(r.parent);
    if (r.line.flagBits & kProgressBarVertical) bar->setOrientation(Qt::Vertical);
    const int minimum = r.line.minimum, maximum = std::max(r.line.minimum, r.line.maximum);
    bar->setRange(minimum, maximum);
    // Half the span, held inside the range: a bar from 5 to 15 shows 5, its
    // minimum, rather than nothing at all.
    bar->setValue(std::clamp((maximum - minimum) / 2, minimum, maximum));
    bar->setTextVisible(false);
    return bar;
}

QWidget* makeScrollBar(PreviewRequest& r) {
    auto* bar = new QScrollBar(r.line.flagBits & kScrollBarVertical ? Qt::Vertical : Qt::Horizontal, r.parent);
    const int minimum = r.line.minimum, maximum = std::max(r.line.minimum, r.line.maximum);
    const int page = (maximum - minimum) / 3;
    // The thumb covers a page of the range, so the last position is a page
    // before the maximum.
    bar->setRange(minimum, std::max(minimum, maximum - page));
    bar->setPageStep(std::max(1, page));
    return bar;
}

}  // namespace fw::gui
