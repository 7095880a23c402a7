// The one dispatcher of the main window's commands: every menu item, key,
// toolbar and toolbox click arrives here as a command id. It also builds the
// main menu and the popup menu, which show the same decisions (what is
// enabled, what carries a mark) that the dispatcher acts on.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <map>
#include <memory>

#include "core/model/gadget_kind.h"
#include "gui/workbench/command_table.h"

class QAction;
class QMenu;

namespace fw {
enum class LaunchText;
}

namespace fw::gui {

class ArrangeCommands;

class Designer;
class DesignShortcuts;
class EditCommands;

enum class DispatchResult { Done = 0, EndProgram = 1, QuitCancelled = 2 };

class CommandDispatch : public QObject {
    Q_OBJECT
public:
    // Builds the main menu and the shortcuts, and takes over the main
    // window's close box (it asks the quit question).
    explicit CommandDispatch(Designer& designer);
    ~CommandDispatch() override;

    DispatchResult dispatchCommand(Command id);
    // A toolbar or toolbox button was clicked: a toolbox button (its kind's
    // code) arms its kind, any other gives its command.
    DispatchResult toolClicked(int id);

    // The one place that decides whether a command can be given now.
    // Undo and Redo need a step to play, Cut and Copy a selection, Paste
    // something on the clipboard; the Objects viewer's own window exists
    // only in the MDI layout.
    bool isCommandEnabled(Command id) const;

    // The main menu, plain or with pictures ("UseOfficeMenu"); built again
    // whenever what it shows changes (recent files, language, grid sizes).
    void buildMainMenu();
    void markItemsWhenShown(QMenu* menu);
    // The popup menu, built anew with its states, and shown at the point.
    QMenu* buildPopupMenu();
    void showPopupMenu(const QPoint& globalPosition);

    // The action of a command in the main menu or in the last popup menu;
    // nullptr when it has none there.
    QAction* mainMenuAction(Command id) const;
    QAction* popupMenuAction(Command id) const;
    QMenu* popupMenu() const { return m_popup.get(); }

    DesignShortcuts& shortcuts() { return *m_shortcuts; }
    EditCommands& edit() { return *m_edit; }
    ArrangeCommands& arrangeCommands() { return *m_arrange; }
    // The Undo, Redo, Cut, Copy and Paste items and buttons follow what can act now.
    void refreshEditItems();
    // The dialog open now (About, Project options or Preferences), or nullptr.
    QDialog* openDialog() const { return m_dialog; }
    // True once the quit question let the program end.
    bool hasEnded() const { return m_ended; }
    // Whether the Objects viewer is in a window of its own; the items'
    // marks follow the viewer itself, however it moved (its close box too).
    bool isObjectsViewerDetached() const;
    void objectsViewerMoved(bool detached);
    // Writes the settings with what the windows look like now.
    void writeSettings();

    // Puts the texts of the language now loaded on the menus and the furniture.
    void applyTexts();
    // The grid items' texts, marks and the canvases after the grid changed.
    void refreshGridItems();

signals:
    // The program is about to end (settings written when asked for).
    void programEnding();
    // The Objects viewer goes into its own window (true) or back (false).
    void objectsViewerDetachRequested(bool detached);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void newWindow();
    void armKind(GadgetKind kind);
    void nudge(Command id);
    void run(bool inEditor);
    void openHelp();
    // Says in the status bar why Run, Korvex Editor or Help showed nothing.
    void tellNothingShows(LaunchText why, const QString& file);
    void setGridStep(int item);
    void showAbout();
    void showProjectOptions();
    void showPreferences();
    void showDialog(QDialog* dialog);
    void dialogClosed();
    DispatchResult quit();
    void setGridMarks(const std::map<Command, QAction*>& actions);
    QAction* addItem(QMenu* menu, Command id, std::map<Command, QAction*>& actions, bool withPicture);
    // Undo's and Redo's texts name the step they would play.
    QString historyItemText(Command id) const;
    void addGridMenu(QMenu* parent, std::map<Command, QAction*>& actions);
    bool hasSelection() const;

    Designer& m_designer;
    std::unique_ptr<DesignShortcuts> m_shortcuts;
    std::unique_ptr<EditCommands> m_edit;
    std::unique_ptr<ArrangeCommands> m_arrange;
    std::map<Command, QAction*> m_mainActions;
    std::map<Command, QAction*> m_popupActions;
    std::unique_ptr<QMenu> m_popup;
    QPointer<QDialog> m_dialog;
    QPoint m_nextWindowPosition{5, 5};
    bool m_ended = false;

    friend class Designer;
    // Every window a project brings moves the next window's place on.
    void windowsLoaded(int count);
};

}  // namespace fw::gui
