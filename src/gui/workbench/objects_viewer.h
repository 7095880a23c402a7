// The Objects viewer: a tree of the design windows and their objects, in
// the properties panel's Objects tab or, in the MDI layout, in a child
// window of its own ("Objects") that docks back when closed.
//
// Clicking an entry makes its window or object the current one, switching
// the design window and every Panel around the object so that it shows; a
// right click selects the entry and asks for the popup menu. A change puts
// in, takes out or rewrites only the entries that differ; the tree is made
// anew only for another project (or when asked to).
#pragma once

#include <QIcon>
#include <QMdiSubWindow>
#include <QObject>
#include <QPoint>

#include <cstdint>
#include <map>
#include <set>
#include <unordered_set>
#include <vector>

#include "core/model/object_tree.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace fw {
struct ChangeRecord;
}

namespace fw::gui {

class Designer;
class PropertiesPanel;
class ObjectsViewer;

// Window 3: the viewer's own child window in the MDI layout. Its close box
// docks the viewer.
class ObjectsViewerWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit ObjectsViewerWindow(ObjectsViewer& viewer);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ObjectsViewer& m_viewer;
};

class ObjectsViewer : public QObject {
    Q_OBJECT
public:
    ObjectsViewer(Designer& designer, PropertiesPanel& panel);
    ~ObjectsViewer() override;

    QTreeWidget* tree() const { return m_tree; }
    // Window 3 while the viewer is detached, else nullptr.
    ObjectsViewerWindow* window() const { return m_window; }
    bool isDetached() const { return m_window != nullptr; }

    // Brings the tree up to the model; `whole` makes every entry anew even
    // when only texts changed.
    void rebuild(bool whole = false);
    // Applies one step: the entries of the objects it rewrote or made again
    // take their new texts; objects or windows that came or went make the
    // tree follow the model. Hidden, the tree does nothing until it is
    // shown, and then follows the model once.
    void applyRecord(const ChangeRecord& record);
    // Whether the tree waits to be shown to follow the model.
    bool isStale() const { return m_stale; }
    // Follows the model now if it waits, as showing the tree does.
    void catchUp() {
        if (m_stale) rebuild();
    }
    // The state the core keeps across a rebuild: 2 expanded, 1 selected.
    uint8_t itemState(int treeIndex) const;
    // The entry with that index, or nullptr.
    QTreeWidgetItem* entry(int treeIndex) const;

    void detach();
    void dock();

    // Makes a design window current, as a click on its entry does; returns
    // its number (0 when no window has it).
    int selectWindow(int number);
    // The first window other than the current one; 0 when there is none.
    int selectOtherWindow();
    // A design window was minimized by its close box: its entry closes, and
    // when it was the current window another one becomes current.
    void windowClosed(int number);
    // Every entry loses its selected state; open branches stay open.
    void clearTreeMarks();
    // What a click on the entry does.
    void activateEntry(int treeIndex);
    // Marks the current object's (or window's) entry as the selected one.
    void followSelection();

signals:
    // A right click on an entry: the popup menu goes at this global point.
    void popupRequested(const QPoint& globalPosition);
    void detachedChanged(bool detached);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTree(const std::vector<TreeEntry>& entries);
    // Brings the items shown for m_entries to `entries` by changing only the
    // run of entries that differs; false when it cannot, and nothing changed.
    bool updateTree(const std::vector<TreeEntry>& entries);
    // The index of the entry the item shows, -1 for none.
    int indexOfItem(const QTreeWidgetItem* item) const;
    void selectEntry(int treeIndex);
    void placeDocked();
    QIcon iconOf(GadgetKind kind);

    Designer& m_designer;
    PropertiesPanel& m_panel;
    QTreeWidget* m_tree = nullptr;
    ObjectsViewerWindow* m_window = nullptr;
    std::vector<TreeEntry> m_entries;     // what the tree shows, by index
    std::vector<QTreeWidgetItem*> m_items;
    std::set<int32_t> m_windowsShown;     // windows whose entries were made
    std::map<int, QIcon> m_icons;
    std::unordered_set<const QTreeWidgetItem*> m_expanded;  // the open items, as the view reported them
    int m_quiet = 0;
    // The object lines the tree shows, to tell whether a line that went was one.
    std::unordered_set<const DesignLine*> m_objectLines;
    bool m_stale = false;
};

}  // namespace fw::gui
