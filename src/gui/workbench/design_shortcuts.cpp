/*
 * Turns each key sequence of the command table into a window-wide shortcut that hands its command
 * id to the dispatcher. In the MDI layout, focus changes and child window activations both lead to
 * suspendWhileTyping, which asks isTyping where the user is and switches the yielding keys only
 * when the answer has changed. The design area must exist before the constructor runs, since its
 * layout decides whether those signals are connected.
 */
#include "gui/workbench/design_shortcuts.h"

#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QShortcut>

#include "gui/workbench/command_table.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/properties_panel.h"

namespace fw::gui {

DesignShortcuts::DesignShortcuts(MainWindow& window, std::function<void(Command)> dispatch) : m_window(window) {
    for (const CommandEntry& entry : commandTable())
        for (const char* keys : entry.keys) {
            if (!keys) continue;
            // A command with two key sequences gets two shortcuts and so two records in m_keys.
            // The window is their parent and owns them; m_keys only points to them.
            auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), &window);
            // The MDI child windows are inside the main window, so one set
            // of keys serves them all.
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setAutoRepeat(true);
            const Command id = entry.id;
            connect(shortcut, &QShortcut::activated, this, [dispatch, id] { dispatch(id); });
            m_keys.push_back({shortcut, entry.id, entry.yieldsToTyping});
        }
    if (window.designArea()->layout() == DesignLayout::Mdi) {
        // Both signals are needed: isTyping reads the focus widget and the active child window,
        // and either can change without the other.
        connect(qApp, &QApplication::focusChanged, this, [this] { suspendWhileTyping(); });
        if (auto* mdi = qobject_cast<MdiDesignArea*>(window.designArea()))
            connect(mdi->mdiArea(), &QMdiArea::subWindowActivated, this, [this] { suspendWhileTyping(); });
    }
}

bool DesignShortcuts::isTyping() const {
    QWidget* focus = QApplication::focusWidget();
    QWidget* panel = m_window.propertiesPanelHost();
    // The Objects tab shares the panel but holds no text to edit: with its
    // tree in the focus, Del deletes the object picked there.
    const auto* properties = panel ? panel->findChild<PropertiesPanel*>() : nullptr;
    const bool inObjectsTab = focus && properties && properties->objectsPage()->isAncestorOf(focus);
    if (focus && panel && panel->isAncestorOf(focus) && !inObjectsTab) return true;
    auto* mdi = qobject_cast<MdiDesignArea*>(m_window.designArea());
    if (!mdi) return false;
    // The active child window decides here, not the focus widget.
    const QMdiSubWindow* active = mdi->mdiArea()->activeSubWindow();
    QWidget* viewer = mdi->codeViewer();
    return active && viewer && active->isAncestorOf(viewer);
}

void DesignShortcuts::suspendWhileTyping() {
    if (m_window.designArea()->layout() != DesignLayout::Mdi) return;
    const bool typing = isTyping();
    // The two flags are opposites: typing true with m_editingActive false means this state was
    // applied before, so no shortcut is touched.
    if (typing == !m_editingActive) return;
    m_editingActive = !typing;
    for (Key& key : m_keys)
        if (key.yields) key.shortcut->setEnabled(m_editingActive);
}

void DesignShortcuts::restoreEditingShortcuts() {
    for (Key& key : m_keys)
        if (key.id == Command::Delete || key.id == Command::MoveLeft || key.id == Command::MoveRight)
            key.shortcut->setEnabled(true);
}

bool DesignShortcuts::isKeyActive(Command id) const {
    // A command's first key answers for it; an id without keys gives false.
    for (const Key& key : m_keys)
        if (key.id == id) return key.shortcut->isEnabled();
    return false;
}

}  // namespace fw::gui
