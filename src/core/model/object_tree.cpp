#include "core/model/object_tree.h"

#include <map>
#include <utility>

#include "core/model/kind_table.h"
#include "core/toolkit.h"

namespace fw {

namespace {

constexpr uint8_t kExpandedState = 2;

struct TreeBuilder {
    // Object lines by (window, parent), in list order, so that each level is
    // found without walking the whole list again.
    std::map<std::pair<int32_t, int32_t>, std::vector<DesignLine*>> children;
    std::vector<TreeEntry> entries;
    int16_t counter = 0;

    void addObjects(int32_t window, int32_t parent, int depth) {
        auto found = children.find({window, parent});
        if (found == children.end()) return;
        for (DesignLine* line : found->second) {
            if (line->visited) continue;
            line->visited = 1;
            line->treeIndex = counter++;
            TreeEntry e;
            e.depth = depth;
            const KindInfo* info = findKind(line->kind);
            const bool captionNamesIt = !info || info->captionNamesIt;
            e.text = (line->caption.empty() || !captionNamesIt) ? line->constant : line->caption;
            e.kind = line->kind;
            e.treeIndex = line->treeIndex;
            e.expanded = (line->treeState & kExpandedState) != 0;
            entries.push_back(std::move(e));
            if (ownsContainerNumber(line->kind)) addObjects(window, line->containerId, depth + 1);
        }
    }
};

}  // namespace

std::vector<TreeEntry> rebuildObjectTree(DesignModel& model, ToolkitServices& toolkit, bool keepStates) {
    if (model.lines.empty()) return {};
    if (!keepStates) {
        for (DesignWindow& w : model.windows) w.treeState = toolkit.objectTreeItemState(w.treeIndex);
        for (DesignLine& l : model.lines)
            if (l.isObject) l.treeState = toolkit.objectTreeItemState(l.treeIndex);
    }
    TreeBuilder builder;
    for (DesignLine& l : model.lines) {
        l.visited = 0;
        if (l.isObject) builder.children[{l.windowNumber, l.parentId}].push_back(&l);
    }
    for (DesignWindow& w : model.windows) {
        if (w.number == kWindowLeftOutOfTree) continue;
        w.treeIndex = builder.counter++;
        TreeEntry e;
        e.depth = 0;
        e.text = w.title;
        e.kind = GadgetKind::Window;
        e.treeIndex = w.treeIndex;
        e.expanded = (w.treeState & kExpandedState) != 0;
        builder.entries.push_back(std::move(e));
        builder.addObjects(w.number, 0, 1);
    }
    return std::move(builder.entries);
}

}  // namespace fw
