// The main window's keys: one shortcut per key of the command table, each
// giving its command id. In the MDI layout the keys a text field needs
// (Del, Left, Right, Ctrl+X, Ctrl+C, Ctrl+V) step aside while the user types
// in the properties panel or reads in the Code Viewer, and come back after.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

#include "gui/workbench/command_table.h"

class QShortcut;
class QWidget;

namespace fw::gui {

class MainWindow;

class DesignShortcuts : public QObject {
    Q_OBJECT
public:
    DesignShortcuts(MainWindow& window, std::function<void(Command)> dispatch);

    // Whether the keys that yield to typing are active now.
    bool areEditingKeysActive() const { return m_editingActive; }
    // Looks where the keyboard focus is and suspends or restores the keys
    // that yield to typing (MDI layout only).
    void suspendWhileTyping();
    // Del, Left and Right are active again.
    void restoreEditingShortcuts();
    // True when the key sequence gives a command now.
    bool isKeyActive(Command id) const;

private:
    bool isTyping() const;

    MainWindow& m_window;
    struct Key {
        QShortcut* shortcut;
        Command id;
        bool yields;
    };
    std::vector<Key> m_keys;
    bool m_editingActive = true;
};

}  // namespace fw::gui
