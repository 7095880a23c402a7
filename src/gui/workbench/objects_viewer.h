// The Objects viewer: a tree of the design windows and their objects, in
// the properties panel's Objects tab or, in the MDI layout, in a child
// window of its own ("Objects") that docks back when closed.
//
// Clicking an entry makes its window or object the current one, switching
// the design window and every Panel around the object so that it shows; a
// right click selects the entry and asks for the popup menu. Entries are
// kept by the line records they stand for: each step puts in, takes out or
// rewrites the entries of the lines its record names, and the tree is made
// anew only for another project.
#pragma once

#include <QIcon>
#include <QMdiSubWindow>
#include <QObject>
#include <QPoint>

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/model/current_list.h"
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

    // Makes every entry anew from the model, keeping which windows and
    // objects were open.
    void rebuild();
    // Applies one step: the entries of the objects that went are taken
    // out, those of the objects that came put in under their parent after
    // the sibling before them, those of the lines rewritten take their new
    // texts. Hidden, the tree keeps the net effect of the steps and applies
    // it when it is shown.
    void applyRecord(const ChangeRecord& record);
    // Whether the tree waits to be shown to follow the model.
    bool isStale() const { return m_pendingWhole || !m_pendingGone.empty() || !m_pendingNew.empty() || !m_pendingText.empty() || m_pendingTitles; }
    // Applies what it waits for now, as showing the tree does.
    void catchUp();
    // The state of the entry a whole build gave that tree index (see
    // rebuildObjectTree): 2 expanded, 1 selected.
    uint8_t itemState(int treeIndex) const;
    // The entry of an object line, or of a design window; nullptr for none.
    QTreeWidgetItem* entryOf(const DesignLine& line) const;
    QTreeWidgetItem* windowEntry(int32_t number) const;
    QTreeWidgetItem* entryOf(const DesignWindow& window) const { return windowEntry(window.number); }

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
    void activateEntry(QTreeWidgetItem* item);
    // Marks the current object's (or window's) entry as the selected one.
    void followSelection();

signals:
    // A right click on an entry: the popup menu goes at this global point.
    void popupRequested(const QPoint& globalPosition);
    void detachedChanged(bool detached);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using LineIter = CurrentList<DesignLine>::const_iterator;
    // Where an object's entry hangs: what the tree is built from. A line
    // whose key changes in place takes its entry elsewhere.
    struct Place {
        int32_t window = 0, parent = 0, container = 0;
        GadgetKind kind = GadgetKind::Plain;
        bool operator==(const Place&) const = default;
    };
    static Place placeOf(const DesignLine& line) {
        return {line.windowNumber, line.parentId, line.containerId, line.kind};
    }
    struct Listed {
        QTreeWidgetItem* item;
        LineIter line;
        Place place;
    };
    using Key = std::pair<int32_t, int32_t>;  // (window, container number)

    // False when the step cannot be applied entry by entry (and then
    // nothing is to be trusted: the caller builds the tree anew).
    bool applyLines(const std::vector<const DesignLine*>& gone, const std::vector<LineIter>& came,
                    const std::vector<const DesignLine*>& rewritten, const std::vector<int32_t>& windowsAdded,
                    bool titles);
    void takeOut(const DesignLine* line);
    // Puts in the entry of a new object line; false when its parent has no
    // entry (yet).
    bool putIn(LineIter line, bool& whole);
    bool addWindowEntry(const DesignWindow& window);
    QTreeWidgetItem* makeItem(const std::string& text, GadgetKind kind);
    QTreeWidgetItem* parentEntry(const DesignLine& line) const;
    void forget(QTreeWidgetItem* item);
    void unlist(const DesignLine* line, const Place& place);
    void selectEntry(QTreeWidgetItem* item);
    void placeDocked();
    QIcon iconOf(GadgetKind kind);

    Designer& m_designer;
    PropertiesPanel& m_panel;
    QTreeWidget* m_tree = nullptr;
    ObjectsViewerWindow* m_window = nullptr;
    // What each entry stands for, both ways.
    std::unordered_map<const DesignLine*, Listed> m_listed;
    std::map<int32_t, QTreeWidgetItem*> m_windowEntries;  // by window number
    std::unordered_map<const QTreeWidgetItem*, const DesignLine*> m_lineOf;  // nullptr: a window's entry
    // The objects with an entry that hold others, by what their children name.
    std::map<Key, const DesignLine*> m_containers;
    // Object lines without an entry (on window 9, or under no container
    // with one), and how many wait under each (window, parent).
    std::unordered_map<const DesignLine*, Place> m_unlisted;
    std::map<Key, int> m_unlistedUnder;
    std::vector<QTreeWidgetItem*> m_built;  // by tree index, as the last whole build gave them
    std::set<int32_t> m_windowsShown;     // windows whose entries were made
    std::map<int, QIcon> m_icons;
    std::unordered_set<const QTreeWidgetItem*> m_expanded;  // the open items, as the view reported them
    int m_quiet = 0;
    // The net effect of the steps missed while hidden.
    std::unordered_set<const DesignLine*> m_pendingGone;
    std::unordered_map<const DesignLine*, LineIter> m_pendingNew;
    std::unordered_set<const DesignLine*> m_pendingText;
    std::vector<int32_t> m_pendingWindows;
    bool m_pendingTitles = false;
    bool m_pendingWhole = false;
};

}  // namespace fw::gui
