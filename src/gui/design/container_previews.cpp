// Containers: the kinds that hold other objects' previews (Panel pages,
// Container, ScrollArea), the Frame3D drawn round them, and the Splitter
// that joins two of them.
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

#include <algorithm>
#include <cstdlib>

#include "core/design/properties.h"
#include "core/model/kind_table.h"
#include "gui/design/preview_kinds.h"
#include "gui/design/preview_registry.h"
#include "gui/design/preview_widgets.h"

namespace fw::gui {

namespace {

using K = GadgetKind;

constexpr uint32_t kFrame3DDouble = builtInFlag(GadgetKind::Frame3D, "#KX_Frame3D_Double");
constexpr uint32_t kFrame3DSingle = builtInFlag(GadgetKind::Frame3D, "#KX_Frame3D_Single");
constexpr uint32_t kSplitterVertical = builtInFlag(GadgetKind::Splitter, "#KX_Splitter_Vertical");
constexpr uint32_t kSplitterFirstFixed = builtInFlag(GadgetKind::Splitter, "#KX_Splitter_FirstFixed");
constexpr uint32_t kSplitterSecondFixed = builtInFlag(GadgetKind::Splitter, "#KX_Splitter_SecondFixed");
constexpr int kScrollAreaStep = 10;

// The frame of a Container or ScrollArea. Its width is the border width the
// model's container offsets count with, so that a child's preview sits
// where the design surface believes it is.
void setBorder(QFrame* frame, const DesignLine& line) {
    const int width = borderWidth(line);
    switch (width) {
    case 0: frame->setFrameStyle(QFrame::NoFrame); return;
    case 3: frame->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    default:
        // Exactly 1 is the flat border; 4 and 8 the single and double sunken ones.
        frame->setFrameStyle(line.flagBits == 1 ? QFrame::Box : QFrame::Panel | QFrame::Sunken);
        break;
    }
    frame->setLineWidth(width);
    frame->setMidLineWidth(0);
}

// The tab items of a panel, in list order.
std::vector<const DesignLine*> tabsOf(const PreviewRequest& r, const DesignLine& panel) {
    const DesignModel& model = r.model;
    std::vector<const DesignLine*> tabs;
    if (panel.containerId == 0) return tabs;
    if (const LineIndex* index = r.factory.index()) {
        for (const DesignLine* line : index->children(panel.containerId))
            if (line->kind == K::PanelTab && line->windowNumber == panel.windowNumber) tabs.push_back(line);
        return tabs;
    }
    for (const DesignLine& line : model.lines)
        if (line.kind == K::PanelTab && line.parentId == panel.containerId && line.windowNumber == panel.windowNumber)
            tabs.push_back(&line);
    return tabs;
}

// The first object of the window with that name; tabs and columns carry
// their owner's name and are no candidates.
const DesignLine* objectNamed(const PreviewRequest& r, int32_t windowNumber, const std::string& name) {
    const DesignModel& model = r.model;
    if (name.empty()) return nullptr;
    if (const LineIndex* index = r.factory.index()) return index->objectNamed(windowNumber, name);
    for (const DesignLine& line : model.lines)
        if (line.isObject && line.windowNumber == windowNumber && line.constant == name &&
            line.kind != K::PanelTab && line.kind != K::ListIconColumn && line.kind != K::Window)
            return &line;
    return nullptr;
}

}  // namespace

QWidget* makePanel(PreviewRequest& r) {
    auto* panel = new PanelPreview(r.parent);
    panel->resize(std::max<int>(0, r.line.width), std::max<int>(0, r.line.height));
    const GridPicture* grid = r.factory.grid();
    std::vector<PreviewHost*> hosts;
    for (const DesignLine* tab : tabsOf(r, r.line)) {
        auto* page = new QWidget;
        auto* host = new PreviewHost(page, grid);
        panel->addTab(page, qtText(tab->caption));
        hosts.push_back(host);
        r.result.tabPages.push_back({tab, r.factory.registry().add(host)});
    }
    if (hosts.empty()) {
        // A panel the file gives no page we can read (pages added in a loop
        // or with a caption only the running program knows) still looks
        // like a panel. The page is the preview's alone: no tab item stands
        // behind it, nothing is drawn into it, and the file gains no line.
        auto* page = new QWidget;
        hosts.push_back(new PreviewHost(page, grid));
        panel->addTab(page, qtText(std::string(kFirstTabCaptionPrefix) + "1"));
    }
    // The page size is known once the tabs are in.
    const QSize inner = panel->innerSize(panel->size());
    for (PreviewHost* host : hosts) host->setGeometry(0, 0, inner.width(), inner.height());
    const int shown = r.line.activeTab - 1;
    if (shown >= 0 && shown < panel->count()) panel->setCurrentIndex(shown);
    return panel;
}

QWidget* makeFrame3D(PreviewRequest& r) {
    const uint32_t flags = r.line.flagBits;
    if (flags & (kFrame3DSingle | kFrame3DDouble)) {
        // The single and double frames are plain sunken borders without a caption.
        auto* frame = new QFrame(r.parent);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(flags & kFrame3DSingle ? 1 : 2);
        return frame;
    }
    return new QGroupBox(qtText(r.line.caption), r.parent);
}

QWidget* makeContainer(PreviewRequest& r) {
    auto* frame = new QFrame(r.parent);
    setBorder(frame, r.line);
    const int border = frame->frameWidth();
    // The inner container covers the whole client area; with the flat,
    // single and double borders it starts one pixel up and left.
    const uint32_t flags = r.line.flagBits;
    const int shift = (flags == 1 || flags == 4 || flags == 8) ? -1 : 0;
    // No grid of its own: the frame is see-through, the canvas's shows.
    auto* host = new PreviewHost(frame, nullptr);
    const int width = std::max<int>(0, r.line.width), height = std::max<int>(0, r.line.height);
    host->setGeometry(border + shift, border + shift, width, height);
    if (border > 0) {
        // Children are not clipped by a frame, so clip the host to the
        // client area: the border stays visible.
        host->setMask(QRegion(-shift, -shift, std::max(0, width - 2 * border), std::max(0, height - 2 * border)));
    }
    r.result.hostWidget = r.factory.registry().add(host);
    return frame;
}

QWidget* makeScrollArea(PreviewRequest& r) {
    auto* area = new QScrollArea(r.parent);
    setBorder(area, r.line);
    auto* host = new PreviewHost(nullptr, r.factory.grid());
    // The inner size and step the line gives, so that what the fields set
    // shows; twice the area's size and a step of 10 where the line holds
    // an expression only the running program knows.
    auto inner = [](const std::string& held, int fallback) {
        if (held.empty() || !isInnerSizeNumber(held)) return fallback;
        return std::clamp(std::atoi(held.c_str()), 0, 32767);
    };
    host->resize(inner(r.line.splitFirst, 2 * std::max<int>(0, r.line.width)),
                 inner(r.line.splitSecond, 2 * std::max<int>(0, r.line.height)));
    area->setWidget(host);
    const int step = r.line.maximum > 0 ? r.line.maximum : kScrollAreaStep;
    area->horizontalScrollBar()->setSingleStep(step);
    area->verticalScrollBar()->setSingleStep(step);
    r.result.hostWidget = r.factory.registry().add(host);
    return area;
}

QWidget* makeSplitter(PreviewRequest& r) {
    QWidget* children[2] = {nullptr, nullptr};
    int32_t numbers[2] = {0, 0};
    const std::string* names[2] = {&r.line.splitFirst, &r.line.splitSecond};
    for (int i = 0; i < 2; ++i) {
        const DesignLine* child = objectNamed(r, r.line.windowNumber, *names[i]);
        if (!child || child == &r.line) continue;
        // A child already on show is taken over as it is, with whatever it
        // holds; one without a preview gets its preview now.
        if (QWidget* live = r.factory.registry().widget(child->widget)) {
            children[i] = live;
            numbers[i] = child->widget;
            continue;
        }
        PreviewResult made = r.factory.createNested(r.model, *child, r.depth + 1);
        if (!made.made()) continue;
        children[i] = r.factory.registry().widget(made.widget);
        numbers[i] = made.widget;
        r.result.splitChildren.push_back({child, std::move(made)});
    }
    if (!children[0] || !children[1] || children[0] == children[1]) return nullptr;

    // The vertical flag puts the bar upright, the children side by side.
    const bool sideBySide = r.line.flagBits & kSplitterVertical;
    auto* splitter = new QSplitter(sideBySide ? Qt::Horizontal : Qt::Vertical, r.parent);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(children[0]);
    splitter->addWidget(children[1]);
    splitter->setStretchFactor(0, r.line.flagBits & kSplitterFirstFixed ? 0 : 1);
    splitter->setStretchFactor(1, r.line.flagBits & kSplitterSecondFixed ? 0 : 1);
    const int length = sideBySide ? r.line.width : r.line.height;
    splitter->setSizes({std::max(0, length / 2), std::max(0, length - length / 2)});
    r.result.splitFirstWidget = numbers[0];
    r.result.splitSecondWidget = numbers[1];
    return splitter;
}

}  // namespace fw::gui
