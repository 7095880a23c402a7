// The Arrange menu, its items on the popup menu and a toolbar of the same:
// aligning, sizing, spacing and centring the selection through the door.
//
// The items' states are worked out when a menu opens or, while the toolbar
// shows, once after the selection changed; the keys always reach the door,
// which leaves a selection it cannot arrange alone.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

#include "core/design/arrange.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace fw::gui {

class Designer;

class ArrangeCommands : public QObject {
    Q_OBJECT
public:
    explicit ArrangeCommands(Designer& designer);
    ~ArrangeCommands() override;

    // Adds the Arrange menu to the bar, its title marked with a letter not
    // yet in `takenInBar`.
    QMenu* addMenu(QMenuBar* bar, QString& takenInBar);
    // The same items as a submenu of the popup menu.
    void addSubmenu(QMenu* popup);
    // Hidden until the user shows it from the menu.
    QToolBar* toolBar() const { return m_toolBar; }
    // The texts anew, after a change of language.
    void retranslate();

    // The tab-order mode's item.
    QAction* tabOrderAction() const { return m_tabOrder; }

    // What the items do.
    void arrange(Arrange op);
    // Shows the current design window working (Ctrl+R); the one shown last.
    void showLivePreview();
    QWidget* livePreview() const;

    // The keys, as the menu shows them; none for the rest.
    static QString keysOf(Arrange op);

private:
    QString textOf(Arrange op) const;
    QAction* addItem(QMenu* menu, Arrange op);
    void fill(QMenu* menu);
    void refreshToolBar();

    Designer& m_designer;
    QToolBar* m_toolBar = nullptr;
    QAction* m_showToolBar = nullptr;
    QAction* m_smartGuides = nullptr;
    QAction* m_tabOrder = nullptr;
    QAction* m_live = nullptr;
    QPointer<QWidget> m_liveWindow;
    std::vector<QAction*> m_toolActions;
    bool m_refreshPending = false;
};

}  // namespace fw::gui
