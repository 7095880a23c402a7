// Lists: the kinds that show items, each with the fixed sample items.
//
// The Explorer kinds show a couple of sample entries instead of the file
// system: a view over the real disk costs far too much per preview and
// would show the designer's machine, not the user's.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

#include "core/model/kind_table.h"
#include "core/files/language_text.h"
#include "gui/design/deferred_preview.h"
#include "gui/design/preview_kinds.h"
#include "gui/ui_text.h"

namespace fw::gui {

namespace {

using K = GadgetKind;

constexpr uint32_t kTreeNoButtons = builtInFlag(GadgetKind::Tree, "#KX_Tree_NoButtons");
constexpr uint32_t kTreeCheckBoxes = builtInFlag(GadgetKind::Tree, "#KX_Tree_CheckBoxes");
constexpr uint32_t kListViewMultiSelect = builtInFlag(GadgetKind::ListView, "#KX_ListView_Multiselect");
constexpr uint32_t kListIconCheckBoxes = builtInFlag(GadgetKind::ListIcon, "#KX_ListIcon_CheckBoxes");
constexpr uint32_t kListIconMultiSelect = builtInFlag(GadgetKind::ListIcon, "#KX_ListIcon_MultiSelect");
constexpr uint32_t kListIconHeaderDragDrop = builtInFlag(GadgetKind::ListIcon, "#KX_ListIcon_HeaderDragDrop");
constexpr uint32_t kComboEditable = builtInFlag(GadgetKind::ComboBox, "#KX_ComboBox_Editable");
constexpr uint32_t kExplorerComboEditable = builtInFlag(GadgetKind::ExplorerCombo, "#KX_Explorer_Editable");

// An item's state values: 1 selected, 2 expanded.
constexpr int kStateSelected = 1;
constexpr int kStateExpanded = 2;
// Both bits, 1 + 2: applyState selects the item and expands it.
constexpr int kFirstTreeItemState = 3;
constexpr int kSecondListIconRowState = 1;

// Tests that all bits of the flag are set, so a flag of two bits does not match on one of them:
// flags 2 against flag 6 give 2, not 6, and the answer is no.
bool has(uint32_t flags, uint32_t flag) { return (flags & flag) == flag; }

struct SampleItems {
    QString first, second;
};

// The texts are copied out while the request is at hand. The deferred builders capture this copy,
// not the request, which is a local of PreviewFactory::create.
SampleItems samples(const PreviewRequest& r) {
    return {uiText(r.factory.texts(), TextId::TestItem1), uiText(r.factory.texts(), TextId::TestItem2)};
}

// The static is made on the first call, which must come after the QApplication exists because it
// asks its style; later calls return the same shared icon.
QIcon folderIcon() {
    static const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    return icon;
}

// The item must already belong to the tree, since both calls act through the view. The bits are
// tested apart: state 3 does both, state 1 only makes the item current, which also selects it
// here.
void applyState(QTreeWidget* tree, QTreeWidgetItem* item, int state) {
    if (state & kStateSelected) tree->setCurrentItem(item);
    if (state & kStateExpanded) item->setExpanded(true);
}

}  // namespace

QWidget* makeTree(PreviewRequest& r) {
    const uint32_t flags = r.line.flagBits;
    return new DeferredPreview(r.parent, [flags, s = samples(r)](QWidget* parent) {
        auto* tree = new QTreeWidget(parent);
        tree->setHeaderHidden(true);
        if (has(flags, kTreeNoButtons)) tree->setRootIsDecorated(false);
        auto* first = new QTreeWidgetItem(tree, QStringList{s.first});
        auto* second = new QTreeWidgetItem(tree, QStringList{s.second});
        // Setting a check state is what makes the tree draw a box; without the call an item has
        // none.
        if (has(flags, kTreeCheckBoxes)) {
            first->setCheckState(0, Qt::Unchecked);
            second->setCheckState(0, Qt::Unchecked);
        }
        applyState(tree, first, kFirstTreeItemState);
        return tree;
    });
}

QWidget* makeListView(PreviewRequest& r) {
    const uint32_t flags = r.line.flagBits;
    return new DeferredPreview(r.parent, [flags, s = samples(r)](QWidget* parent) {
        auto* list = new QListWidget(parent);
        if (has(flags, kListViewMultiSelect)) list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->addItem(s.first);
        list->addItem(s.second);
        return list;
    });
}

QWidget* makeListIcon(PreviewRequest& r) {
    // The first column is the one the ListIcon's own call holds, known by
    // its mark; the others follow by their numbers, in list order where two
    // carry the same: a program written by hand numbers its second column
    // 1, like the first.
    const DesignLine* first = nullptr;
    std::vector<const DesignLine*> others;
    // Keeps the first marked line as the first column and passes over a further marked one;
    // unmarked lines are collected for sorting.
    auto take = [&](const DesignLine* line) {
        if (!line->firstColumn) others.push_back(line);
        else if (!first) first = line;
    };
    // With id 0 no columns are looked up. With an index only the container's children are walked;
    // without one the whole model is scanned, with the parent tested too. Both ways demand the
    // same window number.
    if (r.line.containerId != 0 && r.factory.index()) {
        for (const DesignLine* line : r.factory.index()->children(r.line.containerId))
            if (line->kind == K::ListIconColumn && line->windowNumber == r.line.windowNumber) take(line);
    } else if (r.line.containerId != 0) {
        for (const DesignLine& line : r.model.lines)
            if (line.kind == K::ListIconColumn && line.parentId == r.line.containerId &&
                line.windowNumber == r.line.windowNumber)
                take(&line);
    }
    // A column's number is in x. Columns A, B and C with x 2, 1 and 1 come out as B, C, A; a plain
    // sort could swap B and C.
    std::stable_sort(others.begin(), others.end(),
                     [](const DesignLine* a, const DesignLine* b) { return a->x < b->x; });

    QStringList titles;
    std::vector<int> widths;
    // Without a marked line the ListIcon's own caption and the default width make the first
    // column, so there is always at least one. Titles and widths grow together, one entry each per
    // column.
    titles << qtText(first ? first->caption : r.line.caption);
    widths.push_back(first ? first->width : kFirstColumnWidth);
    for (const DesignLine* column : others) {
        titles << qtText(column->caption);
        widths.push_back(column->width);
    }

    const uint32_t flags = r.line.flagBits;
    return new DeferredPreview(r.parent, [flags, titles, widths, s = samples(r)](QWidget* parent) {
        auto* view = new QTreeWidget(parent);
        view->setRootIsDecorated(false);
        view->setColumnCount(int(titles.size()));
        view->setHeaderLabels(titles);
        for (std::size_t i = 0; i < widths.size(); ++i) view->setColumnWidth(int(i), widths[i]);
        if (has(flags, kListIconMultiSelect)) view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        if (has(flags, kListIconHeaderDragDrop)) view->header()->setSectionsMovable(true);
        else view->header()->setSectionsMovable(false);

        // One copy of the sample text per column: three titles give a row of three equal cells.
        auto* row1 = new QTreeWidgetItem(view, QStringList(QList<QString>(titles.size(), s.first)));
        auto* row2 = new QTreeWidgetItem(view, QStringList(QList<QString>(titles.size(), s.second)));
        if (has(flags, kListIconCheckBoxes)) {
            row1->setCheckState(0, Qt::Unchecked);
            row2->setCheckState(0, Qt::Unchecked);
        }
        applyState(view, row2, kSecondListIconRowState);
        return view;
    });
}

// A real QComboBox from the start, so its sizeHint is there when previewGeometry caps the height
// of kinds with a table minimum. One item is enough, as the closed box shows only the current one.
QWidget* makeComboBox(PreviewRequest& r) {
    auto* combo = new QComboBox(r.parent);
    if (has(r.line.flagBits, kComboEditable)) combo->setEditable(true);
    combo->addItem(samples(r).first);
    combo->setCurrentIndex(0);
    return combo;
}

QWidget* makeExplorerTree(PreviewRequest& r) {
    return new DeferredPreview(r.parent, [caption = qtText(r.line.caption), s = samples(r)](QWidget* parent) {
        auto* tree = new QTreeWidget(parent);
        tree->setHeaderHidden(true);
        auto* root = new QTreeWidgetItem(tree, QStringList{caption});
        root->setIcon(0, folderIcon());
        for (const QString& name : {s.first, s.second})
            (new QTreeWidgetItem(root, QStringList{name}))->setIcon(0, folderIcon());
        // A collapsed root would hide the two sample folders below it.
        root->setExpanded(true);
        return tree;
    });
}

QWidget* makeExplorerList(PreviewRequest& r) {
    return new DeferredPreview(r.parent, [s = samples(r)](QWidget* parent) {
        auto* list = new QListWidget(parent);
        for (const QString& name : {s.first, s.second}) list->addItem(new QListWidgetItem(folderIcon(), name));
        return list;
    });
}

// Only the caption is shown, as the single current entry; when editable, it appears in the line
// edit.
QWidget* makeExplorerCombo(PreviewRequest& r) {
    auto* combo = new QComboBox(r.parent);
    if (has(r.line.flagBits, kExplorerComboEditable)) combo->setEditable(true);
    combo->addItem(folderIcon(), qtText(r.line.caption));
    combo->setCurrentIndex(0);
    return combo;
}

}  // namespace fw::gui
