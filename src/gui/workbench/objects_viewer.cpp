#include "gui/workbench/objects_viewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "core/design/change_record.h"
#include "core/design/project.h"
#include "core/project/settings.h"
#include "gui/shell/designer.h"
#include "gui/text_convert.h"
#include "gui/workbench/art.h"
#include "gui/workbench/gadget_toolbox.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/properties_panel.h"

namespace fw::gui {

namespace {

constexpr int kObjectsTitle = 439;
constexpr uint8_t kExpanded = 2;
constexpr uint8_t kSelected = 1;

}  // namespace

ObjectsViewerWindow::ObjectsViewerWindow(ObjectsViewer& viewer) : m_viewer(viewer) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void ObjectsViewerWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_viewer.dock();
}

ObjectsViewer::ObjectsViewer(Designer& designer, PropertiesPanel& panel)
    : QObject(&panel), m_designer(designer), m_panel(panel) {
    m_tree = new QTreeWidget;
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setIconSize(QSize(24, 17));
    auto* layout = new QVBoxLayout(panel.objectsPage());
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!m_quiet && item) activateEntry(indexOfItem(item));
    });
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (!m_quiet && item) activateEntry(indexOfItem(item));
    });
    // Asking the view whether an item is open costs a lookup of its own, and
    // the states of all of them are read before every rebuild.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { m_expanded.insert(item); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { m_expanded.erase(item); });
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* item = m_tree->itemAt(at);
        if (!item) return;
        // The popup acts on what was right-clicked: the entry's window or
        // object becomes the current one first, as a left click makes it.
        activateEntry(indexOfItem(item));
        emit popupRequested(m_tree->viewport()->mapToGlobal(at));
    });
}

ObjectsViewer::~ObjectsViewer() {
    // The tree lives in the Objects tab or in window 3; either takes it.
    m_designer.toolkit().setObjectsViewer(nullptr);
}

QIcon ObjectsViewer::iconOf(GadgetKind kind) {
    auto known = m_icons.find(int(code(kind)));
    if (known != m_icons.end()) return known->second;
    QString art;
    QString set = QStringLiteral("toolbox");
    if (kind == GadgetKind::Window) {
        set = QStringLiteral("toolbar");
        art = QStringLiteral("new-window");
    } else if (kind == GadgetKind::PanelTab) {
        art = QStringLiteral("panel");
    } else if (kind == GadgetKind::ListIconColumn) {
        art = QStringLiteral("listicon");
    } else {
        for (const ToolboxEntry& e : toolboxEntries())
            if (e.kind == kind) art = QString::fromLatin1(e.art);
    }
    QIcon icon;
    if (!art.isEmpty())
        icon = QIcon(inPaletteColours(
            artPixmap(QStringLiteral(":/art/%1/%2-normal").arg(set, art), m_tree->devicePixelRatioF()), m_tree->palette()));
    m_icons.emplace(int(code(kind)), icon);
    return icon;
}

uint8_t ObjectsViewer::itemState(int treeIndex) const {
    const QTreeWidgetItem* item = entry(treeIndex);
    if (!item) return 0;
    return uint8_t((m_expanded.count(item) ? kExpanded : 0) | (item->isSelected() ? kSelected : 0));
}

QTreeWidgetItem* ObjectsViewer::entry(int treeIndex) const {
    return treeIndex >= 0 && std::size_t(treeIndex) < m_items.size() ? m_items[std::size_t(treeIndex)] : nullptr;
}

bool ObjectsViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tree && event->type() == QEvent::Show && m_stale) rebuild();
    return QObject::eventFilter(watched, event);
}

void ObjectsViewer::applyRecord(const ChangeRecord& record) {
    const DesignModel& model = m_designer.project().model();
    bool structure = !record.windowsAdded.empty();
    for (const DesignLine* line : record.linesRemoved) structure = structure || m_objectLines.count(line);
    for (const ChangeRecord::Insertion& in : record.linesInserted) structure = structure || in.line->isObject;
    const bool names = record.objectNames || record.windowTitles || !record.linesRewritten.empty() ||
                       !record.objectsRemade.empty();
    if (!structure && !names) return;
    if (structure) {
        // Hidden, the tree follows the model once, when it is shown.
        if (m_stale || !m_tree->isVisible())
            m_stale = true;
        else
            rebuild();
        return;
    }
    // Entries the tree will make anew need no texts now.
    if (m_stale) return;
    // The same entries in the same places: only texts can differ; renaming
    // the few named costs less than remembering them.
    bool renamed = false;
    auto rename = [&](int treeIndex, const std::string& text) {
        QTreeWidgetItem* item = entry(treeIndex);
        if (!item || std::size_t(treeIndex) >= m_entries.size() || m_entries[std::size_t(treeIndex)].text == text) return;
        m_entries[std::size_t(treeIndex)].text = text;
        item->setText(0, toQString(text));
        renamed = true;
    };
    for (const auto* lines : {&record.linesRewritten, &record.objectsRemade})
        for (const DesignLine* line : *lines)
            if (line->isObject && line->windowNumber != kWindowLeftOutOfTree && m_objectLines.count(line))
                rename(line->treeIndex, treeEntryText(*line));
    if (record.windowTitles)
        for (const DesignWindow& w : model.windows)
            if (w.number != kWindowLeftOutOfTree) rename(w.treeIndex, w.title);
    if (renamed) followSelection();
}

void ObjectsViewer::rebuild(bool whole) {
    m_stale = false;
    std::vector<TreeEntry> entries = m_designer.project().objectTree();
    // Windows seen for the first time open with their objects in view.
    const DesignModel& model = m_designer.project().model();
    std::set<int32_t> windows;
    for (const DesignWindow& w : model.windows) {
        windows.insert(w.number);
        if (!m_windowsShown.count(w.number) && w.treeIndex >= 0 && std::size_t(w.treeIndex) < entries.size() &&
            entries[std::size_t(w.treeIndex)].depth == 0)
            entries[std::size_t(w.treeIndex)].expanded = true;
    }
    m_windowsShown = std::move(windows);
    m_objectLines.clear();
    for (const DesignLine& l : model.lines)
        if (l.isObject) m_objectLines.insert(&l);

    if (whole || m_items.empty() || entries.empty() || !updateTree(entries)) buildTree(entries);
    m_entries = std::move(entries);
}

int ObjectsViewer::indexOfItem(const QTreeWidgetItem* item) const {
    if (!item) return -1;
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? -1 : int(found - m_items.begin());
}

bool ObjectsViewer::updateTree(const std::vector<TreeEntry>& entries) {
    // An entry's expanded state is the tree's own: it is read back from the
    // items before every rebuild, so it is no reason to remake one.
    auto same = [](const TreeEntry& a, const TreeEntry& b) {
        return a.depth == b.depth && a.kind == b.kind && a.text == b.text;
    };
    const std::vector<TreeEntry>& old = m_entries;
    const std::size_t oldSize = old.size(), newSize = entries.size();
    if (m_items.size() != oldSize) return false;
    // Entries come depth first, each at most one level below the one before.
    if (entries.front().depth != 0) return false;
    for (std::size_t i = 1; i < newSize; ++i)
        if (entries[i].depth < 0 || entries[i].depth > entries[i - 1].depth + 1) return false;

    std::size_t head = 0;
    while (head < oldSize && head < newSize && same(old[head], entries[head])) ++head;
    std::size_t tail = 0;
    while (tail < oldSize - head && tail < newSize - head &&
           same(old[oldSize - 1 - tail], entries[newSize - 1 - tail]))
        ++tail;
    const std::size_t oldEnd = oldSize - tail, newEnd = newSize - tail;

    // The same entries in the same places, only texts differ: rewrite them.
    if (oldEnd - head == newEnd - head) {
        bool retitle = true;
        for (std::size_t i = head; retitle && i < oldEnd; ++i)
            retitle = old[i].depth == entries[i].depth && old[i].kind == entries[i].kind;
        if (retitle) {
            for (std::size_t i = head; i < oldEnd; ++i) m_items[i]->setText(0, toQString(entries[i].text));
            followSelection();
            return true;
        }
    }

    // The changed run is widened to whole branches: everything after it
    // then hangs from the same parent as before.
    int shallowest = std::numeric_limits<int>::max();
    for (std::size_t i = head; i < oldEnd; ++i) shallowest = std::min(shallowest, old[i].depth);
    for (std::size_t i = head; i < newEnd; ++i) shallowest = std::min(shallowest, entries[i].depth);
    std::size_t removeEnd = oldEnd, addEnd = newEnd;
    while (removeEnd < oldSize && old[removeEnd].depth > shallowest) ++removeEnd, ++addEnd;

    ++m_quiet;
    // Gone: the tops of the removed branches (an item takes its children along).
    int least = std::numeric_limits<int>::max();
    std::vector<QTreeWidgetItem*> doomed;
    for (std::size_t i = head; i < removeEnd; ++i) {
        if (old[i].depth <= least) doomed.push_back(m_items[i]);
        least = std::min(least, old[i].depth);
    }
    for (std::size_t i = head; i < removeEnd; ++i) m_expanded.erase(m_items[i]);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) delete *it;

    // The parent and previous sibling of the first new entry come from the
    // entries before the run, which are kept.
    std::vector<QTreeWidgetItem*> items;
    items.reserve(newSize);
    items.insert(items.end(), m_items.begin(), m_items.begin() + std::ptrdiff_t(head));
    // By depth: the last entry at that depth since the last shallower one,
    // and whether this update made it.
    struct Last {
        QTreeWidgetItem* item = nullptr;
        bool made = false;
    };
    std::vector<Last> lastAt;
    if (head < addEnd) {
        int want = entries[head].depth;
        lastAt.assign(std::size_t(want) + 1, {});
        for (std::size_t i = head; i-- > 0 && want >= 0;) {
            const int depth = entries[i].depth;
            if (depth > want) continue;
            want = depth;  // levels skipped over have nothing before the run
            lastAt[std::size_t(want)] = {items[i], false};
            --want;
        }
    }
    // New branches are made apart from the tree and put in once each.
    struct Placed {
        QTreeWidgetItem* item;
        QTreeWidgetItem* parent;  // nullptr: a window's entry
        QTreeWidgetItem* after;   // the sibling before it, or nullptr
    };
    std::vector<Placed> tops;
    std::vector<std::size_t> opened;
    for (std::size_t i = head; i < addEnd; ++i) {
        const TreeEntry& e = entries[i];
        auto* item = new QTreeWidgetItem;
        item->setText(0, toQString(e.text));
        item->setIcon(0, iconOf(e.kind));
        const std::size_t depth = std::size_t(e.depth);
        lastAt.resize(depth + 1);
        const Last parent = depth > 0 ? lastAt[depth - 1] : Last{};
        if (parent.made)
            parent.item->addChild(item);
        else
            tops.push_back({item, parent.item, lastAt[depth].item});
        lastAt[depth] = {item, true};
        items.push_back(item);
        if (e.expanded) opened.push_back(i);
    }
    for (const Placed& p : tops) {
        if (p.parent) {
            p.parent->insertChild(p.after ? p.parent->indexOfChild(p.after) + 1 : 0, p.item);
        } else {
            m_tree->insertTopLevelItem(p.after ? m_tree->indexOfTopLevelItem(p.after) + 1 : 0, p.item);
        }
    }
    items.insert(items.end(), m_items.begin() + std::ptrdiff_t(removeEnd), m_items.end());
    m_items = std::move(items);
    for (std::size_t i : opened) m_items[i]->setExpanded(true);
    --m_quiet;
    followSelection();
    return true;
}

void ObjectsViewer::buildTree(const std::vector<TreeEntry>& entries) {
    ++m_quiet;
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    m_expanded.clear();
    m_items.assign(entries.size(), nullptr);
    QList<QTreeWidgetItem*> top;
    std::vector<QTreeWidgetItem*> parents;  // by depth
    for (const TreeEntry& e : entries) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, toQString(e.text));
        item->setIcon(0, iconOf(e.kind));
        if (e.depth == 0 || parents.empty()) {
            top.append(item);
            parents.assign(1, item);
        } else {
            const std::size_t depth = std::min<std::size_t>(std::size_t(e.depth), parents.size());
            parents[depth - 1]->addChild(item);
            parents.resize(depth);
            parents.push_back(item);
        }
        if (e.treeIndex >= 0 && std::size_t(e.treeIndex) < m_items.size()) m_items[std::size_t(e.treeIndex)] = item;
    }
    m_tree->addTopLevelItems(top);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].expanded && m_items[i]) m_items[i]->setExpanded(true);
    m_tree->setUpdatesEnabled(true);
    --m_quiet;
    followSelection();
}

void ObjectsViewer::clearTreeMarks() {
    // Only the selection: the branches the user opened stay open, whatever
    // entry is clicked next.
    ++m_quiet;
    m_tree->clearSelection();
    --m_quiet;
}

void ObjectsViewer::selectEntry(int treeIndex) {
    QTreeWidgetItem* item = entry(treeIndex);
    if (!item) return;
    ++m_quiet;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
    m_tree->setCurrentItem(item);
    item->setSelected(true);
    m_tree->scrollToItem(item);
    --m_quiet;
}

void ObjectsViewer::followSelection() {
    const DesignModel& model = m_designer.project().model();
    int index = -1;
    if (model.lines.hasCurrent() && model.lines.current()->isObject && model.lines.current()->selected &&
        model.lines.current()->windowNumber == model.currentWindowNumber)
        index = model.lines.current()->treeIndex;
    else
        for (const DesignWindow& w : model.windows)
            if (w.number == model.currentWindowNumber) index = w.treeIndex;
    QTreeWidgetItem* item = entry(index);
    if (!item || item->isSelected()) return;
    ++m_quiet;
    m_tree->clearSelection();
    m_tree->setCurrentItem(item);
    item->setSelected(true);
    --m_quiet;
}

int ObjectsViewer::selectWindow(int number) {
    Designer& d = m_designer;
    Project& project = d.project();
    const DesignModel& model = project.model();
    const DesignWindow* window = nullptr;
    for (const DesignWindow& w : model.windows)
        if (w.number == number) window = &w;
    project.deselectAll();
    if (!window) return 0;
    DesignArea* area = d.mainWindow().designArea();
    const QWidget* frame = area->windowFrame(number);
    const bool restored = frame && frame->isMinimized();
    project.setCurrentWindow(number);
    area->showWindow(number);
    // The tree mirrors the windows: a window shown again opens its entry.
    if (restored)
        if (QTreeWidgetItem* item = entry(window->treeIndex)) item->setExpanded(true);
    if (auto* mdi = qobject_cast<MdiDesignArea*>(area)) {
        // The record takes the child's live place first.
        const QRect live = mdi->clientGeometry(number);
        if (!live.isEmpty() && !area->windowFrame(number)->isMinimized())
            project.setWindowGeometry(number, int16_t(live.x()), int16_t(live.y()), int16_t(live.width()),
                                      int16_t(live.height()));
    }
    m_panel.showSubject();
    for (const DesignWindow& w : model.windows)
        if (w.number == number) selectEntry(w.treeIndex);
    return number;
}

int ObjectsViewer::selectOtherWindow() {
    const DesignModel& model = m_designer.project().model();
    for (const DesignWindow& w : model.windows)
        if (w.number != model.currentWindowNumber) return selectWindow(w.number);
    return 0;
}

void ObjectsViewer::windowClosed(int number) {
    const DesignModel& model = m_designer.project().model();
    for (const DesignWindow& w : model.windows)
        if (w.number == number)
            if (QTreeWidgetItem* item = entry(w.treeIndex)) item->setExpanded(false);
    if (model.currentWindowNumber == number) selectOtherWindow();
}

void ObjectsViewer::activateEntry(int treeIndex) {
    if (treeIndex < 0) return;
    Designer& d = m_designer;
    Project& project = d.project();
    const DesignModel& model = project.model();
    project.deselectAll();
    clearTreeMarks();
    for (auto it = model.lines.begin(); it != model.lines.end(); ++it) {
        if (!it->isObject || it->treeIndex != treeIndex) continue;
        if (it->windowNumber != model.currentWindowNumber) selectWindow(it->windowNumber);
        clearTreeMarks();
        if (it->kind == GadgetKind::PanelTab) d.state().dropTarget = it->containerId;
        // Every Panel around it shows the page that holds it.
        project.revealObject(it);
        project.select(it);
        if (d.state().layout == DesignLayout::Mdi) d.mainWindow().activateWindow();
        selectEntry(treeIndex);
        m_panel.showSubject();
        return;
    }
    for (const DesignWindow& w : model.windows) {
        if (w.treeIndex != treeIndex) continue;
        if (w.number != model.currentWindowNumber) selectWindow(w.number);
        clearTreeMarks();
        m_panel.showSubject();
        selectEntry(treeIndex);
        return;
    }
}

void ObjectsViewer::detach() {
    Designer& d = m_designer;
    auto* mdi = qobject_cast<MdiDesignArea*>(d.mainWindow().designArea());
    if (!mdi || m_window) return;
    m_window = new ObjectsViewerWindow(*this);
    // A palette: a click on an entry activates the entry's design window,
    // which would otherwise come up over the tree that was clicked.
    m_window->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_window->setWindowTitle(toQString(d.state().texts()[kObjectsTitle]));
    m_window->setWidget(m_tree);
    m_panel.removeObjectsTab();
    mdi->mdiArea()->addSubWindow(m_window);
    const WindowRect& stored = d.state().settings().objectViewerWindow;
    m_window->resize(stored.width > 0 ? stored.width : 200, stored.height > 0 ? stored.height : 300);
    if (stored.x != kUnsetPosition && stored.y != kUnsetPosition) m_window->move(stored.x, stored.y);
    m_window->show();
    if (!d.project().model().windows.empty()) rebuild();
    emit detachedChanged(true);
}

void ObjectsViewer::dock() {
    if (!m_window) return;
    Designer& d = m_designer;
    WindowRect& stored = d.state().settings().objectViewerWindow;
    if (!m_window->isMinimized() && !m_window->isMaximized())
        stored = {m_window->x(), m_window->y(), m_window->width(), m_window->height()};
    ObjectsViewerWindow* window = m_window;
    m_window = nullptr;
    m_tree->setParent(m_panel.objectsPage());
    m_panel.objectsPage()->layout()->addWidget(m_tree);
    m_tree->show();
    if (auto* mdi = qobject_cast<MdiDesignArea*>(d.mainWindow().designArea())) mdi->mdiArea()->removeSubWindow(window);
    window->hide();
    window->deleteLater();
    m_panel.insertObjectsTab();
    rebuild();
    emit detachedChanged(false);
}

}  // namespace fw::gui
