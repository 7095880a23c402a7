#include "gui/workbench/objects_viewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QTreeWidget>
#include <QVBoxLayout>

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

// The index an entry stands for.
constexpr int kIndexRole = Qt::UserRole + 1;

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
        if (!m_quiet && item) activateEntry(item->data(0, kIndexRole).toInt());
    });
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (!m_quiet && item) activateEntry(item->data(0, kIndexRole).toInt());
    });
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* item = m_tree->itemAt(at);
        if (!item) return;
        clearTreeMarks();
        selectEntry(item->data(0, kIndexRole).toInt());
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
    if (!art.isEmpty()) icon = QIcon(artPixmap(QStringLiteral(":/art/%1/%2-normal").arg(set, art), m_tree->devicePixelRatioF()));
    m_icons.emplace(int(code(kind)), icon);
    return icon;
}

uint8_t ObjectsViewer::itemState(int treeIndex) const {
    const QTreeWidgetItem* item = entry(treeIndex);
    if (!item) return 0;
    return uint8_t((item->isExpanded() ? kExpanded : 0) | (item->isSelected() ? kSelected : 0));
}

QTreeWidgetItem* ObjectsViewer::entry(int treeIndex) const {
    return treeIndex >= 0 && std::size_t(treeIndex) < m_items.size() ? m_items[std::size_t(treeIndex)] : nullptr;
}

void ObjectsViewer::rebuild(bool whole) {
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

    // Only the texts changed: rewrite those entries and keep the rest.
    bool sameShape = !whole && entries.size() == m_entries.size();
    for (std::size_t i = 0; sameShape && i < entries.size(); ++i)
        sameShape = entries[i].depth == m_entries[i].depth && entries[i].kind == m_entries[i].kind &&
                    entries[i].expanded == m_entries[i].expanded;
    if (sameShape) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].text != m_entries[i].text) m_items[i]->setText(0, toQString(entries[i].text));
        m_entries = std::move(entries);
        return;
    }
    buildTree(entries);
    m_entries = std::move(entries);
}

void ObjectsViewer::buildTree(const std::vector<TreeEntry>& entries) {
    ++m_quiet;
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    m_items.assign(entries.size(), nullptr);
    QList<QTreeWidgetItem*> top;
    std::vector<QTreeWidgetItem*> parents;  // by depth
    for (const TreeEntry& e : entries) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, toQString(e.text));
        item->setIcon(0, iconOf(e.kind));
        item->setData(0, kIndexRole, int(e.treeIndex));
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
    ++m_quiet;
    m_tree->clearSelection();
    m_tree->collapseAll();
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
    project.setCurrentWindow(number);
    DesignArea* area = d.mainWindow().designArea();
    area->showWindow(number);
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
