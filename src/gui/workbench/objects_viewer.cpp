/*
 * Mirrors the design model in a tree widget and turns clicks in that tree into changes of the
 * current window or object. Each change record goes to applyRecord: a visible tree is edited entry
 * by entry through applyLines, a hidden one gathers the net effect until catchUp. Wherever an edit
 * cannot be done that way, rebuild makes the tree from the model, so a half-applied step does no
 * harm. The maps are keyed by the addresses of line records and items and must change together
 * with the tree. While m_quiet is above zero, clicks and activations are ignored.
 */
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
#include "core/files/settings.h"
#include "gui/shell/designer.h"
#include "gui/text_convert.h"
#include "gui/workbench/art.h"
#include "gui/workbench/gadget_toolbox.h"
#include "gui/workbench/main_window.h"
#include "gui/workbench/mdi_design_area.h"
#include "gui/workbench/properties_panel.h"

namespace fw::gui {

namespace {

// These are separate bits, so that itemState can combine them: an entry both open and selected
// gives 2 | 1 = 3.
constexpr uint8_t kExpanded = 2;
constexpr uint8_t kSelected = 1;

}  // namespace

ObjectsViewerWindow::ObjectsViewerWindow(ObjectsViewer& viewer) : m_viewer(viewer) {
    // dock() disposes of the window itself, after it has moved the tree out. Deletion on close
    // would compete with that.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void ObjectsViewerWindow::closeEvent(QCloseEvent* event) {
    // The close is refused because dock() hides the window and deletes it later. Deletion has to
    // wait until this handler, which runs on that very window, has returned.
    event->ignore();
    m_viewer.dock();
}

// The panel is the QObject parent, so the viewer goes when the panel goes. A click and an
// activation by keyboard take the same path through activateEntry, and both are ignored while the
// program itself is changing the tree.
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
        if (!m_quiet && item) activateEntry(item);
    });
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (!m_quiet && item) activateEntry(item);
    });
    // Asking the view whether an item is open costs a lookup of its own, and
    // the states of all of them are read before every rebuild.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { m_expanded.insert(item); });
    // Together with the handler above this keeps m_expanded true to the view, and m_quiet does not
    // hold it back: branches opened by the program count too. Deleted items send no such signal,
    // so forget() and rebuild() remove them from the set themselves.
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { m_expanded.erase(item); });
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* item = m_tree->itemAt(at);
        if (!item) return;
        // The popup acts on what was right-clicked: the entry's window or
        // object becomes the current one first, as a left click makes it.
        activateEntry(item);
        // The position arrives in viewport coordinates, hence the mapping through the viewport and
        // not the tree. The item is not used any more at this point, since activating it may have
        // made the entries anew.
        emit popupRequested(m_tree->viewport()->mapToGlobal(at));
    });
}

ObjectsViewer::~ObjectsViewer() {
    // The tree lives in the Objects tab or in window 3; either takes it.
    m_designer.toolkit().setObjectsViewer(nullptr);
}

// Icons are kept by the code of the kind. A kind for which no art is found gets an empty icon, and
// that is kept as well, so the toolbox entries are searched once for each kind.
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
            if (e.kind == kind) art = e.art;
    }
    QIcon icon;
    if (!art.isEmpty())
        icon = QIcon(inPaletteColours(
            artPixmap(QStringLiteral(":/art/%1/%2-normal").arg(set, art), m_tree->devicePixelRatioF()), m_tree->palette()));
    m_icons.emplace(int(code(kind)), icon);
    return icon;
}

// Gives 0 for an index out of range and for an entry taken out since the last whole build, whose
// slot forget() has set to null. Entries put in by later steps have no index and cannot be asked
// for here.
uint8_t ObjectsViewer::itemState(int treeIndex) const {
    const QTreeWidgetItem* item =
        treeIndex >= 0 && std::size_t(treeIndex) < m_built.size() ? m_built[std::size_t(treeIndex)] : nullptr;
    if (!item) return 0;
    return uint8_t((m_expanded.count(item) ? kExpanded : 0) | (item->isSelected() ? kSelected : 0));
}

QTreeWidgetItem* ObjectsViewer::entryOf(const DesignLine& line) const {
    const auto found = m_listed.find(&line);
    return found == m_listed.end() ? nullptr : found->second.item;
}

QTreeWidgetItem* ObjectsViewer::windowEntry(int32_t number) const {
    const auto found = m_windowEntries.find(number);
    return found == m_windowEntries.end() ? nullptr : found->second;
}

bool ObjectsViewer::eventFilter(QObject* watched, QEvent* event) {
    // Showing the tree is the moment when missed steps are due. The event is passed on, so the
    // tree still handles it as usual.
    if (watched == m_tree && event->type() == QEvent::Show) catchUp();
    return QObject::eventFilter(watched, event);
}

// The new item belongs to no tree yet; the caller has to insert it, which also hands over its
// ownership.
QTreeWidgetItem* ObjectsViewer::makeItem(const std::string& text, GadgetKind kind) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, toQString(text));
    item->setIcon(0, iconOf(kind));
    return item;
}

void ObjectsViewer::applyRecord(const ChangeRecord& record) {
    // Objects that were remade are treated like rewritten lines: the entry stays if its place is
    // the same, and otherwise applyLines asks for a whole build.
    std::vector<const DesignLine*> rewritten = record.linesRewritten;
    rewritten.insert(rewritten.end(), record.objectsRemade.begin(), record.objectsRemade.end());
    if (!m_tree->isVisible()) {
        // Kept for when the tree is shown: only the net effect of the steps,
        // so an object that came and went meanwhile costs nothing.
        if (m_pendingWhole) return;
        // Removed lines serve only as addresses here and in takeOut, so their records are not
        // read. A line that came and went while the tree was hidden leaves m_pendingNew and is
        // done with. One the tree already knows goes to m_pendingGone, even if a new line later
        // turns up at the same address.
        for (const DesignLine* line : record.linesRemoved) {
            m_pendingText.erase(line);
            if (m_pendingNew.erase(line)) continue;
            if (m_listed.count(line) || m_unlisted.count(line)) m_pendingGone.insert(line);
        }
        for (const ChangeRecord::Insertion& in : record.linesInserted)
            if (in.line->isObject) m_pendingNew.emplace(&*in.line, in.line);
        // A line that turned into an object in place is one the tree must look at too.
        for (const DesignLine* line : rewritten)
            if (!m_pendingNew.count(line) && (line->isObject || m_listed.count(line) || m_unlisted.count(line)))
                m_pendingText.insert(line);
        m_pendingWindows.insert(m_pendingWindows.end(), record.windowsAdded.begin(), record.windowsAdded.end());
        m_pendingTitles = m_pendingTitles || record.windowTitles;
        // Past a quarter of the entries, one build is less work than the steps.
        if (m_pendingGone.size() + m_pendingNew.size() + m_pendingText.size() > m_listed.size() / 4 + 64)
            m_pendingWhole = true;
        // With 400 listed objects the limit is 400 / 4 + 64 = 164, so 165 waiting lines ask for a
        // whole build. From then on further records are dropped at the top, because rebuild reads
        // the model as it stands.
        return;
    }
    // Older steps have to be in the tree before this one: its lines may hang under entries that
    // are still waiting to be made.
    catchUp();
    std::vector<LineIter> came;
    came.reserve(record.linesInserted.size());
    for (const ChangeRecord::Insertion& in : record.linesInserted) came.push_back(in.line);
    if (!applyLines(record.linesRemoved, came, rewritten, record.windowsAdded, record.windowTitles)) rebuild();
}

void ObjectsViewer::catchUp() {
    if (m_pendingWhole) {
        rebuild();
        return;
    }
    if (!isStale()) return;
    const std::vector<const DesignLine*> gone(m_pendingGone.begin(), m_pendingGone.end());
    std::vector<LineIter> came;
    came.reserve(m_pendingNew.size());
    // A hash map gives the lines in no particular order, so an object may come before its
    // container. applyLines copes with that by trying again.
    for (const auto& [line, at] : m_pendingNew) came.push_back(at);
    const std::vector<const DesignLine*> rewritten(m_pendingText.begin(), m_pendingText.end());
    const std::vector<int32_t> windows = std::move(m_pendingWindows);
    const bool titles = m_pendingTitles;
    // All waiting steps are cleared before they are applied, so a catchUp reached in the meantime
    // finds nothing to apply twice.
    m_pendingGone.clear(), m_pendingNew.clear(), m_pendingText.clear(), m_pendingWindows.clear();
    m_pendingTitles = false;
    if (!applyLines(gone, came, rewritten, windows, titles)) rebuild();
}

bool ObjectsViewer::applyLines(const std::vector<const DesignLine*>& gone, const std::vector<LineIter>& came,
                               const std::vector<const DesignLine*>& rewritten,
                               const std::vector<int32_t>& windowsAdded, bool titles) {
    const DesignModel& model = m_designer.project().model();
    bool structure = false;
    // The guard below lowers the depth again on every way out, including the early returns that
    // lead to a rebuild.
    ++m_quiet;
    struct Quiet {
        int& depth;
        ~Quiet() { --depth; }
    } quiet{m_quiet};
    std::vector<QTreeWidgetItem*> opened;
    for (int32_t number : windowsAdded)
        for (const DesignWindow& w : model.windows)
            if (w.number == number && !windowEntry(number) && w.number != kWindowLeftOutOfTree) {
                if (!addWindowEntry(w)) return false;
                opened.push_back(windowEntry(number));
                structure = true;
            }
    // Lines go before others come. A replacement may reuse the address or the container number of
    // what it replaces, and putIn would take a number still held for a second container and ask
    // for a whole build.
    for (const DesignLine* line : gone) {
        structure = true;
        takeOut(line);
    }
    // These lines are not entered in m_unlisted until the retries are over. putIn gives up on a
    // new container that already has unlisted children, so entering them early would force a
    // rebuild for a list that merely has its children first.
    std::vector<LineIter> waiting;
    bool whole = false;
    for (LineIter at : came) {
        if (!at->isObject) continue;
        structure = true;
        if (!putIn(at, whole)) waiting.push_back(at);
        if (whole) return false;
    }
    // Objects whose container came after them in the list given: again,
    // while any of them finds its parent.
    for (bool placed = true; placed && !waiting.empty();) {
        // Each round places at least one object or is the last. If the list is gadget, inner
        // container, outer container, the first pass places only the outer one, the next round the
        // inner one, and the round after that the gadget.
        placed = false;
        std::vector<LineIter> still;
        for (LineIter at : waiting) {
            if (putIn(at, whole))
                placed = true;
            else
                still.push_back(at);
            if (whole) return false;
        }
        waiting.swap(still);
    }
    // Under no container with an entry: a fresh build lists them nowhere either.
    for (LineIter at : waiting) unlist(&*at, placeOf(*at));
    for (const DesignLine* line : rewritten) {
        if (const auto listed = m_listed.find(line); listed != m_listed.end()) {
            // Elsewhere in the tree, or no object any more: the entry would
            // have to move with everything under it.
            if (!line->isObject || placeOf(*line) != listed->second.place) return false;
            // The place includes the kind, so an equal place means that parent and icon still fit
            // and the text alone has to change.
            listed->second.item->setText(0, toQString(treeEntryText(*line)));
        } else if (const auto unlisted = m_unlisted.find(line); unlisted != m_unlisted.end()) {
            if (!line->isObject || placeOf(*line) != unlisted->second) return false;
        } else if (line->isObject) {
            return false;
        }
    }
    if (titles)
        for (const DesignWindow& w : model.windows)
            if (QTreeWidgetItem* item = windowEntry(w.number)) item->setText(0, toQString(w.title));
    // New windows open last, with their objects already under them. The view's signal then records
    // them in m_expanded.
    for (QTreeWidgetItem* item : opened) item->setExpanded(true);
    if (structure || !rewritten.empty() || titles) followSelection();
    return true;
}

bool ObjectsViewer::addWindowEntry(const DesignWindow& window) {
    // Objects already waiting for this window would have to be gathered.
    const auto waiting = m_unlistedUnder.lower_bound({window.number, std::numeric_limits<int32_t>::min()});
    // Keys sort by window first, so the lower bound is the first parent with waiting objects in
    // this window, or else a key of a later window. The refusal comes before anything has been
    // changed.
    if (waiting != m_unlistedUnder.end() && waiting->first.first == window.number) return false;
    // The index counts the windows before this one that have an entry. With windows 1, 2 and 3 in
    // the model and no entry for 2, window 3 goes in at index 1.
    int index = 0;
    for (const DesignWindow& w : m_designer.project().model().windows) {
        if (w.number == window.number) break;
        if (windowEntry(w.number)) ++index;
    }
    QTreeWidgetItem* item = makeItem(window.title, GadgetKind::Window);
    m_tree->insertTopLevelItem(index, item);
    m_windowEntries[window.number] = item;
    m_lineOf.emplace(item, nullptr);
    // A window noted here is not opened by the next rebuild merely for being new, so one the user
    // has closed stays closed.
    m_windowsShown.insert(window.number);
    return true;
}

QTreeWidgetItem* ObjectsViewer::parentEntry(const DesignLine& line) const {
    if (line.parentId == 0) return windowEntry(line.windowNumber);
    const auto container = m_containers.find({line.windowNumber, line.parentId});
    // A line in m_containers must also be in m_listed, or at() throws. putIn, takeOut and rebuild
    // change the two maps together for this reason.
    return container == m_containers.end() ? nullptr : m_listed.at(container->second).item;
}

// There are three outcomes: false means that the parent has no entry yet, true with whole set
// means that nothing was inserted and the tree must be rebuilt, and plain true means that the
// entry is in. Callers have to look at whole even when the result is true.
bool ObjectsViewer::putIn(LineIter at, bool& whole) {
    const DesignLine& line = *at;
    QTreeWidgetItem* parent = parentEntry(line);
    if (!parent) return false;
    const bool holds = ownsContainerNumber(line.kind);
    const Key own{line.windowNumber, line.containerId};
    if (holds && (m_containers.count(own) || m_unlistedUnder.count(own))) {
        // A second container of that number, or one whose children stood
        // before it: which entries go under which is the whole tree's question.
        whole = true;
        return true;
    }
    // After the nearest line above it with an entry under the same parent:
    // entries stand in list order. Children follow their container, and a
    // window's objects its open line, so the walk ends there at the latest.
    const DesignLine* parentLine = nullptr;
    if (line.parentId != 0) parentLine = m_containers.at({line.windowNumber, line.parentId});
    const CurrentList<DesignLine>& lines = m_designer.project().model().lines;
    // Without a sibling above it the entry becomes the first child. The order of arrival does not
    // matter: with A listed, C goes in at 1 after A, and B, standing between them in the list,
    // later also finds A and goes in at 1, which pushes C to 2.
    int index = 0;
    for (LineIter above = at; above != lines.begin();) {
        --above;
        const DesignLine& l = *above;
        if (&l == parentLine) break;
        if (line.parentId == 0 && l.kind == GadgetKind::Window && l.windowLine != 0 &&
            int32_t(l.windowLine) == line.windowNumber)
            break;
        if (!l.isObject || l.windowNumber != line.windowNumber || l.parentId != line.parentId) continue;
        const auto sibling = m_listed.find(&l);
        if (sibling == m_listed.end() || sibling->second.item->parent() != parent) continue;
        index = parent->indexOfChild(sibling->second.item) + 1;
        break;
    }
    QTreeWidgetItem* item = makeItem(treeEntryText(line), line.kind);
    parent->insertChild(index, item);
    // The place is stored as it is now. takeOut needs the old keys after the line has gone, and
    // applyLines compares them to notice a line that has moved.
    m_listed.emplace(&line, Listed{item, at, placeOf(line)});
    m_lineOf.emplace(item, &line);
    if (holds) m_containers.emplace(own, &line);
    return true;
}

// The line must not be in m_unlisted already. The map would still hold it once while the count
// rose twice, and takeOut lowers the count by one.
void ObjectsViewer::unlist(const DesignLine* line, const Place& place) {
    m_unlisted[line] = place;
    ++m_unlistedUnder[{place.window, place.parent}];
}

// To be called before the item is deleted. A new item may get the same address, and an entry left
// in m_expanded would make it look open. The item's line in m_listed is left to the caller.
void ObjectsViewer::forget(QTreeWidgetItem* item) {
    const QVariant built = item->data(0, Qt::UserRole);
    if (built.isValid() && built.toInt() >= 0 && std::size_t(built.toInt()) < m_built.size())
        m_built[std::size_t(built.toInt())] = nullptr;
    m_expanded.erase(item);
    m_lineOf.erase(item);
}

void ObjectsViewer::takeOut(const DesignLine* line) {
    if (const auto unlisted = m_unlisted.find(line); unlisted != m_unlisted.end()) {
        const Key under{unlisted->second.window, unlisted->second.parent};
        if (--m_unlistedUnder[under] <= 0) m_unlistedUnder.erase(under);
        m_unlisted.erase(unlisted);
        return;
    }
    const auto listed = m_listed.find(line);
    if (listed == m_listed.end()) return;
    QTreeWidgetItem* item = listed->second.item;
    // A container number is released only by the line that holds it. After a rebuild two lines may
    // share a number, of which the first is kept, and removing the second must not cut the first
    // off from its children.
    auto dropContainer = [&](const DesignLine* owner, const Place& place) {
        const auto held = m_containers.find({place.window, place.container});
        if (held != m_containers.end() && held->second == owner) m_containers.erase(held);
    };
    // The entries below go with it. Their lines go in the same step as a
    // rule; one that stays has no container with an entry any more, and is
    // listed nowhere, as a fresh build would list it.
    std::vector<QTreeWidgetItem*> below;
    for (int i = 0; i < item->childCount(); ++i) below.push_back(item->child(i));
    while (!below.empty()) {
        QTreeWidgetItem* child = below.back();
        below.pop_back();
        for (int i = 0; i < child->childCount(); ++i) below.push_back(child->child(i));
        const DesignLine* childLine = m_lineOf.at(child);
        const auto entry = m_listed.find(childLine);
        const Place place = entry->second.place;
        dropContainer(childLine, place);
        m_listed.erase(entry);
        forget(child);
        // If the step removes a container first and its child afterwards, the child is found in
        // m_unlisted when its turn comes and is struck off there. Its item is by then deleted
        // along with the container's.
        unlist(childLine, place);
    }
    dropContainer(line, listed->second.place);
    m_listed.erase(listed);
    forget(item);
    // Deleting the item takes it out of the tree and deletes its children, which is why every map
    // had to let go of them first.
    delete item;
}

void ObjectsViewer::rebuild() {
    // Which branches were open survives the build.
    std::unordered_set<const DesignLine*> openLines;
    // Open branches are remembered by line and by window number, since the items themselves are
    // deleted by the clear below.
    std::set<int32_t> openWindows;
    for (const QTreeWidgetItem* item : m_expanded)
        if (const auto of = m_lineOf.find(item); of != m_lineOf.end() && of->second) openLines.insert(of->second);
    for (const auto& [number, item] : m_windowEntries)
        if (m_expanded.count(item)) openWindows.insert(number);
    m_pendingGone.clear(), m_pendingNew.clear(), m_pendingText.clear(), m_pendingWindows.clear();
    m_pendingTitles = m_pendingWhole = false;

    const std::vector<TreeEntry> entries = m_designer.project().objectTree(true);
    const DesignModel& model = m_designer.project().model();
    ++m_quiet;
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    m_expanded.clear(), m_listed.clear(), m_windowEntries.clear(), m_lineOf.clear();
    m_containers.clear(), m_unlisted.clear(), m_unlistedUnder.clear();
    m_built.assign(entries.size(), nullptr);
    std::set<int32_t> windows;
    QList<QTreeWidgetItem*> top;
    std::vector<QTreeWidgetItem*> parents;  // by depth
    std::vector<QTreeWidgetItem*> opened;
    for (const TreeEntry& e : entries) {
        QTreeWidgetItem* item = makeItem(e.text, e.kind);
        if (e.depth == 0 || parents.empty()) {
            top.append(item);
            parents.assign(1, item);
        } else {
            // The parent is the last item one level up. For depths 0, 1, 2, 1 the second item goes
            // under the first, the third under the second, and the fourth finds parents cut back
            // to one and goes under the first again. A depth that skips levels is clamped to the
            // deepest item there is.
            const std::size_t depth = std::min<std::size_t>(std::size_t(e.depth), parents.size());
            parents[depth - 1]->addChild(item);
            parents.resize(depth);
            parents.push_back(item);
        }
        if (e.treeIndex >= 0 && std::size_t(e.treeIndex) < m_built.size()) {
            m_built[std::size_t(e.treeIndex)] = item;
            item->setData(0, Qt::UserRole, e.treeIndex);
        }
        m_lineOf.emplace(item, e.line);
        if (e.line) {
            // The place in the list is filled in below.
            m_listed.emplace(e.line, Listed{item, model.lines.end(), placeOf(*e.line)});
            if (ownsContainerNumber(e.line->kind)) m_containers.emplace(Key{e.window, e.line->containerId}, e.line);
            if (e.expanded || openLines.count(e.line)) opened.push_back(item);
        } else {
            m_windowEntries[e.window] = item;
            windows.insert(e.window);
            // Windows seen for the first time open with their objects in view.
            if (e.expanded || openWindows.count(e.window) || !m_windowsShown.count(e.window)) opened.push_back(item);
        }
    }
    // Replaced only after the loop, which still asks the old set which windows are new. A window
    // that has gone drops out, so its number opens again if it comes back.
    m_windowsShown = std::move(windows);
    // The second pass gives each listed object its position in the model's list, which putIn and
    // activateEntry rely on, and enters every object the tree left out as unlisted.
    for (auto at = model.lines.begin(); at != model.lines.end(); ++at) {
        if (!at->isObject) continue;
        if (const auto listed = m_listed.find(&*at); listed != m_listed.end())
            listed->second.line = at;
        else
            unlist(&*at, placeOf(*at));
    }
    m_tree->addTopLevelItems(top);
    // An item can be expanded only once it is in a tree, so the branches to open were gathered and
    // are opened after the top-level items are added.
    for (QTreeWidgetItem* item : opened) item->setExpanded(true);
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

void ObjectsViewer::selectEntry(QTreeWidgetItem* item) {
    if (!item) return;
    ++m_quiet;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
    m_tree->setCurrentItem(item);
    item->setSelected(true);
    m_tree->scrollToItem(item);
    --m_quiet;
}

// The selected object's entry is marked only if the object lies in the current window; otherwise
// the window's own entry is. If there is no such entry, the marks stay as they are.
void ObjectsViewer::followSelection() {
    const DesignModel& model = m_designer.project().model();
    QTreeWidgetItem* item = nullptr;
    if (model.lines.hasCurrent() && model.lines.current()->isObject && model.lines.current()->selected &&
        model.lines.current()->windowNumber == model.currentWindowNumber)
        item = entryOf(*model.lines.current());
    else
        item = windowEntry(model.currentWindowNumber);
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
    // The selection is dropped even when no window has the number. activateEntry therefore has to
    // select its object after calling this.
    project.deselectAll();
    if (!window) return 0;
    DesignArea* area = d.mainWindow().designArea();
    const QWidget* frame = area->windowFrame(number);
    // Read before the window is shown, because afterwards it may no longer be minimized.
    const bool restored = frame && frame->isMinimized();
    project.setCurrentWindow(number);
    area->showWindow(number);
    // The tree mirrors the windows: a window shown again opens its entry.
    if (restored) {
        catchUp();
        if (QTreeWidgetItem* item = windowEntry(number)) item->setExpanded(true);
    }
    if (auto* mdi = qobject_cast<MdiDesignArea*>(area)) {
        // The record takes the child's live place first.
        const QRect live = mdi->clientGeometry(number);
        // A minimized child's frame says nothing about the designed size, and an empty rectangle
        // gives no place at all, so in both cases the record keeps what it has.
        if (!live.isEmpty() && !area->windowFrame(number)->isMinimized())
            project.setWindowGeometry(number, int16_t(live.x()), int16_t(live.y()), int16_t(live.width()),
                                      int16_t(live.height()));
    }
    m_panel.showSubject();
    selectEntry(windowEntry(number));
    return number;
}

// Takes the first match in the model's order. When there is no other window, the current one and
// the selection stay untouched.
int ObjectsViewer::selectOtherWindow() {
    const DesignModel& model = m_designer.project().model();
    for (const DesignWindow& w : model.windows)
        if (w.number != model.currentWindowNumber) return selectWindow(w.number);
    return 0;
}

void ObjectsViewer::windowClosed(int number) {
    const DesignModel& model = m_designer.project().model();
    // The entry's state is the user's doing, not the model's: a tree out of
    // sight takes the steps it missed first, or the entry would open again
    // when it is made.
    catchUp();
    if (QTreeWidgetItem* item = windowEntry(number)) item->setExpanded(false);
    if (model.currentWindowNumber == number) selectOtherWindow();
}

void ObjectsViewer::activateEntry(QTreeWidgetItem* item) {
    const auto of = item ? m_lineOf.find(item) : m_lineOf.end();
    if (of == m_lineOf.end()) return;
    Designer& d = m_designer;
    Project& project = d.project();
    const DesignModel& model = project.model();
    // What the entry stands for is taken now: what follows may make entries anew.
    const DesignLine* line = of->second;
    // The iterator is copied out of the map, so it outlives the entry: selectWindow may rebuild
    // the tree and leave both the item and its Listed record gone.
    const LineIter it = line ? m_listed.at(line).line : model.lines.end();
    int32_t window = 0;
    if (!line)
        for (const auto& [number, entry] : m_windowEntries)
            if (entry == item) window = number;
    project.deselectAll();
    clearTreeMarks();
    if (line) {
        // The window has to change before the object is selected, since selectWindow deselects
        // everything. It also marks the window's entry, hence the second clearing of the marks.
        if (it->windowNumber != model.currentWindowNumber) selectWindow(it->windowNumber);
        clearTreeMarks();
        if (it->kind == GadgetKind::PanelTab) d.state().dropTarget = it->containerId;
        // Every Panel around it shows the page that holds it.
        project.revealObject(it);
        project.select(it);
        if (d.state().layout == DesignLayout::Mdi) d.mainWindow().activateWindow();
        // The entry is looked up again by its line, as the clicked item may have been replaced on
        // the way.
        selectEntry(entryOf(*it));
        m_panel.showSubject();
        return;
    }
    if (window != model.currentWindowNumber) selectWindow(window);
    clearTreeMarks();
    m_panel.showSubject();
    selectEntry(windowEntry(window));
}

void ObjectsViewer::detach() {
    Designer& d = m_designer;
    auto* mdi = qobject_cast<MdiDesignArea*>(d.mainWindow().designArea());
    // The viewer detaches only into an MDI area, and only once; in any other case the call does
    // nothing.
    if (!mdi || m_window) return;
    m_window = new ObjectsViewerWindow(*this);
    // A palette: a click on an entry activates the entry's design window,
    // which would otherwise come up over the tree that was clicked.
    m_window->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_window->setWindowTitle(toQString(d.state().texts()[TextId::ObjectsTab]));
    m_window->setWidget(m_tree);
    m_panel.removeObjectsTab();
    mdi->mdiArea()->addSubWindow(m_window);
    const WindowRect& stored = d.state().settings().objectViewerWindow;
    // Width and height fall back separately, to 200 and 300, while the position is used only if
    // both coordinates were stored. Otherwise the area places the window.
    m_window->resize(stored.width > 0 ? stored.width : 200, stored.height > 0 ? stored.height : 300);
    if (stored.x != kUnsetPosition && stored.y != kUnsetPosition) m_window->move(stored.x, stored.y);
    m_window->show();
    // The entries moved with the tree; only steps it missed are left.
    catchUp();
    emit detachedChanged(true);
}

void ObjectsViewer::dock() {
    if (!m_window) return;
    Designer& d = m_designer;
    WindowRect& stored = d.state().settings().objectViewerWindow;
    // The size of a minimized or maximized window is not the one to come back to, so the last
    // stored rectangle is kept then.
    if (!m_window->isMinimized() && !m_window->isMaximized())
        stored = {m_window->x(), m_window->y(), m_window->width(), m_window->height()};
    ObjectsViewerWindow* window = m_window;
    // Cleared first, so that isDetached() already says no and a second call to dock() during the
    // steps below returns at once.
    m_window = nullptr;
    // The tree has to leave the window before the window is deleted, or it would be deleted as its
    // child. A change of parent hides a widget, so it is shown again explicitly.
    m_tree->setParent(m_panel.objectsPage());
    m_panel.objectsPage()->layout()->addWidget(m_tree);
    m_tree->show();
    if (auto* mdi = qobject_cast<MdiDesignArea*>(d.mainWindow().designArea())) mdi->mdiArea()->removeSubWindow(window);
    // Taken out of the area, the window has no parent, so it is hidden and deleted here. The
    // deletion is put off because the call may come from the window's own closeEvent.
    window->hide();
    window->deleteLater();
    m_panel.insertObjectsTab();
    catchUp();
    emit detachedChanged(false);
}

}  // namespace fw::gui
