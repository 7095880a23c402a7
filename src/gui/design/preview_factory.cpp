#include "gui/design/preview_factory.h"

#include "core/model/kind_table.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QTabWidget>
#include <QWidget>

#include <array>

#include "core/encoding.h"
#include "core/files/language_text.h"
#include "gui/design/preview_kinds.h"
#include "gui/design/preview_registry.h"
#include "gui/design/preview_widgets.h"
#include "gui/qt_toolkit.h"
#include "gui/text_convert.h"

namespace fw::gui {

namespace {

using K = GadgetKind;

struct MakerRow {
    GadgetKind kind;
    PreviewMaker make;
};

// Panel tabs and ListIcon columns are shown by their panel and ListIcon, the
// window line by the canvas; the reserved codes show nothing.
constexpr std::array<MakerRow, 30> kMakers{{
    {K::Button, makeButton},           {K::String, makeString},
    {K::CheckBox, makeCheckBox},       {K::Panel, makePanel},
    {K::Frame3D, makeFrame3D},         {K::Text, makeText},
    {K::Option, makeOption},           {K::Web, makeWeb},
    {K::ButtonImage, makeButtonImage}, {K::Tree, makeTree},
    {K::ListView, makeListView},       {K::ListIcon, makeListIcon},
    {K::ComboBox, makeComboBox},       {K::Spin, makeSpin},
    {K::TrackBar, makeTrackBar},       {K::ProgressBar, makeProgressBar},
    {K::Image, makeImage},             {K::IPAddress, makeIPAddress},
    {K::ScrollBar, makeScrollBar},     {K::Splitter, makeSplitter},
    {K::ScrollArea, makeScrollArea},   {K::HyperLink, makeHyperLink},
    {K::Editor, makeEditor},           {K::Container, makeContainer},
    {K::ExplorerTree, makeExplorerTree}, {K::ExplorerList, makeExplorerList},
    {K::ExplorerCombo, makeExplorerCombo}, {K::Date, makeDate},
    {K::Calendar, makeCalendar},       {K::Scintilla, makeScintilla},
}};

constexpr int kMaxSplitterDepth = 16;
// Often enough to keep the queue of posted events short, seldom enough
// that walking it costs nothing.
constexpr int kPreviewsPerSweep = 32;


const FontEntry* findFont(const DesignModel& model, const std::string& name, int32_t size, uint32_t style) {
    for (const FontEntry& font : model.fonts)
        if (font.name == name && font.size == size && font.style == style) return &font;
    return nullptr;
}

QFont qtFont(const FontEntry& entry) {
    QFont font(qtText(entry.name));
    if (entry.size > 0) font.setPointSize(entry.size);
    font.setBold(entry.style & 0x100);
    font.setItalic(entry.style & 0x200);
    font.setUnderline(entry.style & 0x4);
    return font;
}

const DesignWindow* findWindow(const DesignModel& model, int32_t number) {
    for (const DesignWindow& window : model.windows)
        if (window.number == number) return &window;
    return nullptr;
}

}  // namespace

PreviewMaker previewMakerFor(GadgetKind kind) {
    for (const MakerRow& row : kMakers)
        if (row.kind == kind) return row.make;
    return nullptr;
}

QString qtText(const std::string& bytes) {
    if (bytes.size() > kLongestShownText) return shownText(bytes);
    // Plain ASCII, by far the most common caption, needs no table.
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return QString::fromUtf8(cp1252ToUtf8(bytes));
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

void makeInert(QWidget* widget) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
    for (QWidget* inside : widget->findChildren<QWidget*>()) {
        inside->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->setFocusPolicy(Qt::NoFocus);
    }
}

PreviewFactory::PreviewFactory(PreviewRegistry& registry, QtToolkit& toolkit, const LanguageText& texts)
    : m_registry(registry), m_toolkit(toolkit), m_texts(texts), m_relays(registry, toolkit) {}

QWidget* PreviewFactory::parentOf(const DesignModel& model, const DesignLine& line) {
    auto canvasOf = [&]() -> QWidget* {
        const DesignWindow* window = findWindow(model, line.windowNumber);
        return window ? m_registry.widget(window->canvas) : nullptr;
    };
    if (line.parentId == 0) return canvasOf();
    const DesignLine* container = m_index ? m_index->container(line.parentId) : findContainer(model.lines, line.parentId);
    QWidget* host = container ? m_registry.widget(container->hostWidget) : nullptr;
    if (!host) return nullptr;
    // Most hosts lie so near the top that even the widgets above the canvas
    // do not reach the limit: their window need not be looked up.
    if (depthBelowCanvas(host, nullptr, PreviewRelays::kMaxHostDepth) < PreviewRelays::kMaxHostDepth) return host;
    return m_relays.placeFor(model, *container, host, canvasOf());
}

QPixmap PreviewFactory::pictureOf(int32_t pictureId) {
    // The toolkit keeps each picture's pixmap as long as the picture: one
    // let go of shows the placeholder, never what it showed before.
    if (m_toolkit.picture(pictureId)) return m_toolkit.pixmap(pictureId);
    return m_toolkit.pixmap(m_toolkit.placeholderPicture().id);
}

PreviewResult PreviewFactory::createPreview(const DesignModel& model, const DesignLine& line, QWidget* host) {
    return create(model, line, host, 0);
}

PreviewResult PreviewFactory::createNested(const DesignModel& model, const DesignLine& line, int depth) {
    if (depth > kMaxSplitterDepth) return {};
    return create(model, line, nullptr, depth);
}

PreviewResult PreviewFactory::create(const DesignModel& model, const DesignLine& line, QWidget* host, int depth) {
    PreviewResult result;
    const PreviewMaker make = previewMakerFor(line.kind);
    if (!make) return result;
    QWidget* parent = host ? host : parentOf(model, line);
    if (!parent) return result;

    PreviewRequest request{model, line, parent, *this, result, depth};
    QWidget* widget = make(request);
    if (!widget) return result;
    widget->setGeometry(previewGeometry(line, *widget));
    makeInert(widget);
    result.widget = m_registry.add(widget);
    if (!line.fontName.empty())
        applyPreviewFont(model, result.widget, line.kind, line.fontName, line.fontSize, line.fontStyle);
    // A child made for a parent that is already on screen stays hidden
    // unless shown; one made before its parent is shown appears with it.
    if (parent->isVisible()) widget->show();
    sweepPolishRequests();
    return result;
}

void PreviewFactory::sweepPolishRequests() {
    // Every new widget posts itself a request to be polished, and whenever
    // a widget with an event pending posts another (a scroll area laying
    // out its bars does), the whole queue of posted events is searched for
    // one to merge with. Making a project's previews in one go, that queue
    // holds a request for every widget made so far, and each preview costs
    // more than the one before. The requests are not needed: showing a
    // widget polishes it and everything inside it.
    if (++m_madeSinceSweep < kPreviewsPerSweep) return;
    m_madeSinceSweep = 0;
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

QRect previewGeometry(const DesignLine& line, const QWidget& widget) {
    int height = std::max<int>(0, line.height);
    // A combo box's height holds its drop-down list; closed, it is as high
    // as the toolkit draws it.
    if (const KindInfo* info = findKind(line.kind); info && info->minimumHeight > 0)
        height = std::min(height, widget.sizeHint().height());
    return QRect(line.relX, line.relY, std::max<int>(0, line.width), height);
}

bool PreviewFactory::removePreview(int32_t widget) { return m_registry.remove(widget); }

void PreviewFactory::applyPreviewFont(const DesignModel& model, int32_t widget, GadgetKind kind,
                                      const std::string& fontName, int32_t fontSize, uint32_t fontStyle) {
    QWidget* w = m_registry.widget(widget);
    if (!w || !takesFont(kind)) return;
    if (fontName.empty()) {
        w->setFont(QFont());
        return;
    }
    const FontEntry* entry = findFont(model, fontName, fontSize, fontStyle);
    if (!entry) return;
    QFont font = qtFont(*entry);
    // A link is always drawn underlined, whatever its font.
    if (kind == K::HyperLink) font.setUnderline(true);
    w->setFont(font);
}

void PreviewFactory::resizeTabPages(int32_t panelWidget, int width, int height) {
    auto* panel = dynamic_cast<PanelPreview*>(m_registry.widget(panelWidget));
    if (!panel) return;
    const QSize inner = panel->innerSize(QSize(width, height));
    for (int i = 0; i < panel->count(); ++i)
        for (PreviewHost* host : panel->widget(i)->findChildren<PreviewHost*>(Qt::FindDirectChildrenOnly))
            host->resize(inner);
}

}  // namespace fw::gui
