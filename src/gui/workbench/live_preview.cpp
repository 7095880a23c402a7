/*
 * Builds a working dialog from a private copy of the design model. The constructor clears the
 * copied widget numbers, registers the dialog as the window's canvas, then asks the factory for
 * the previews object by object and writes the resulting numbers back into the copy, where later
 * objects can find their parents. Each preview made is then opened to the mouse and, by its widget
 * type, to the focus.
 */
#include "gui/workbench/live_preview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>
#include <unordered_map>

#include "gui/design/preview_factory.h"
#include "gui/design/preview_registry.h"
#include "gui/shell/designer.h"
#include "gui/text_convert.h"

namespace fw::gui {

namespace {

Qt::FocusPolicy focusOf(QWidget* w) {
    // A scroll bar is also a QAbstractSlider, so it must be tested first or it would take the
    // focus.
    if (qobject_cast<QScrollBar*>(w)) return Qt::NoFocus;
    if (qobject_cast<QTabBar*>(w)) return Qt::TabFocus;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractItemView*>(w) ||
        qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return Qt::StrongFocus;
    return Qt::NoFocus;
}

void makeOneLive(QWidget* w) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    w->setFocusPolicy(focusOf(w));
}

}  // namespace

void makeLive(QWidget* widget) {
    makeOneLive(widget);
    for (QWidget* inside : widget->findChildren<QWidget*>()) makeOneLive(inside);
}

LivePreview::LivePreview(Designer& designer, int32_t windowNumber, QWidget* parent)
    : QDialog(parent),
      m_model(designer.project().model()),
      m_registry(std::make_unique<PreviewRegistry>()),
      m_factory(std::make_unique<PreviewFactory>(*m_registry, designer.toolkit(), designer.state().texts())) {
    // The dialog deletes itself when closed, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("live-preview"));
    // The copy's widget numbers are the designer's: they are given anew as
    // this window's previews are made, so that parents and a Splitter's two
    // objects are found among these widgets.
    for (DesignLine& l : m_model.lines) l.widget = 0, l.hostWidget = 0, l.splitFirstWidget = 0, l.splitSecondWidget = 0;
    DesignWindow* window = nullptr;
    for (DesignWindow& w : m_model.windows)
        if (w.number == windowNumber) window = &w;
    // An unknown number leaves an empty dialog with an object count of 0.
    if (!window) return;
    setWindowTitle(toQString(window->title));
    resize(std::max<int>(window->width, 1), std::max<int>(window->height, 1));
    window->canvas = m_registry->add(this);

    // The lines of the copy by their address, as the factory hands them back.
    std::unordered_map<const DesignLine*, DesignLine*> ours;
    // The factory hands back const lines; the map gives the writable line at the same address, and
    // lines of other windows are not in it.
    for (DesignLine& l : m_model.lines)
        if (l.windowNumber == windowNumber) ours.emplace(&l, &l);
    // Takes itself as a parameter because a lambda held in an auto variable cannot name itself; it
    // recurses for the objects made along with a Splitter.
    auto record = [&](auto& self, const DesignLine& made, const PreviewResult& result) -> void {
        const auto it = ours.find(&made);
        if (it == ours.end()) return;
        DesignLine& l = *it->second;
        l.widget = result.widget, l.hostWidget = result.hostWidget;
        l.splitFirstWidget = result.splitFirstWidget, l.splitSecondWidget = result.splitSecondWidget;
        // A panel's pages come with the panel, so each tab line gets its page's number here and
        // the loop below passes over it.
        for (const TabPagePreview& page : result.tabPages)
            if (const auto tab = ours.find(page.tab); tab != ours.end()) tab->second->hostWidget = page.hostWidget;
        for (const SplitChildPreview& child : result.splitChildren)
            if (child.line) self(self, *child.line, child.preview);
        if (QWidget* widget = m_registry->widget(result.widget)) {
            makeLive(widget);
            ++m_made;
        }
    };
    const LinesHeld held(*m_factory);
    for (const DesignLine& line : m_model.lines) {
        if (!line.isObject || line.windowNumber != windowNumber || line.kind == GadgetKind::PanelTab ||
            line.kind == GadgetKind::ListIconColumn)
            continue;
        if (m_registry->widget(line.widget)) continue;  // made with its Splitter
        record(record, line, m_factory->createPreview(m_model, line));
    }
}

// Defined here, where the registry and factory types are complete, as the unique_ptr members need.
LivePreview::~LivePreview() = default;

}  // namespace fw::gui
